/*
 * Opens web and mail addresses through xdg-open and builds mailto addresses. OpenUrl checks the
 * address, spawns the program and returns; a detached thread then waits for the child and posts
 * the outcome to the main thread.
 */
#include "engine/sys/Shell.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PercentEncoding.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

std::string SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return scheme;
}

// Only web pages and mail: a file path or another scheme could run or open anything.
bool Openable(std::string_view url, const std::string& scheme) {
    const bool web =
        (scheme == "http" || scheme == "https") && url.substr(scheme.size(), 3) == "://";
    const bool control =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return (web || scheme == "mailto") && !control;
}

// The unreserved characters of addresses besides letters and digits.
constexpr std::string_view kUnreserved = "-._~";

std::string WithCrLf(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A line feed that already follows a carriage return is left alone, so "a\nb\r\nc" becomes
        // "a\r\nb\r\nc" with no doubled CR.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += '\r';
        }
        out += text[i];
    }
    return out;
}

}  // namespace

bool Shell::OpenUrl(const std::string& url, ExitCallback onExit) {
    const std::string scheme = SchemeOf(url);
    if (!Openable(url, scheme)) {
        LOG_WARNING(Shell, "refused to open an address of scheme \"{}\"", scheme);
        return false;
    }
    std::array<char*, 3> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()),
                              nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        LOG_WARNING(Shell, "cannot start xdg-open: {}", std::strerror(error));
        return false;
    }
    // Everything is captured by value because OpenUrl has returned by the time the thread
    // finishes. Waiting also reaps the child, which would otherwise stay a zombie.
    std::thread([child, scheme, onExit = std::move(onExit)] {
        int status = 0;
        pid_t waited = 0;
        // A signal can interrupt waitpid before the child ends, so EINTR means waiting again.
        do {
            waited = waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        // If waitpid fails, status is still 0 and would read as a clean exit, hence the comparison
        // with child.
        const bool opened = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened) {
            LOG_WARNING(Shell, "xdg-open could not open the {} address (status {})", scheme,
                        status);
        }
        if (onExit) {
            MainThread::Post([onExit, opened] { onExit(opened); });
        }
    }).detach();
    return true;
}

std::string Shell::MailtoUrl(std::string_view address, std::string_view subject,
                             std::string_view body) {
    // The address keeps "@" and "+" readable. In the subject and body "&" becomes "%26", so text
    // cannot start a new field.
    return "mailto:" + PercentEncoding::Encode(address, "-._~@+") +
           "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(WithCrLf(body));
}

std::string Shell::PercentEncode(std::string_view text) {
    return PercentEncoding::Encode(text, kUnreserved);
}

}  // namespace engine
