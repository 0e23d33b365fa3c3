#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Hands addresses to the desktop: the browser for web pages, the mail program for mailto.
class Shell {
  public:
    // Called on the main thread with whether xdg-open ended successfully.
    using ExitCallback = std::function<void(bool opened)>;

    // Opens an http, https or mailto address with xdg-open, given to it as one argument (no
    // shell). False, and a log line, when the address has another form or xdg-open cannot be
    // started. xdg-open may run for a while, so its exit is awaited on a thread: a non-zero exit
    // is logged and reported to onExit.
    static bool OpenUrl(const std::string& url, ExitCallback onExit = {});
    // "mailto:" + address + "?subject=" + subject + "&body=" + body, each percent-encoded; lone
    // line feeds in the body become CR LF, as mail wants.
    static std::string MailtoUrl(std::string_view address, std::string_view subject,
                                 std::string_view body);
    // Percent-encodes every byte but the unreserved characters (letters, digits, "-._~").
    static std::string PercentEncode(std::string_view text);
};

}  // namespace engine
