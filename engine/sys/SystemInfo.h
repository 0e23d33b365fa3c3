#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the game reports about the machine and itself.
class SystemInfo {
  public:
    // The kernel and the distribution, such as
    // "Linux 6.1.0-13-amd64 x86_64 / Debian GNU/Linux 12 (bookworm)".
    static std::string OperatingSystem();
    // The same from its parts; the distribution comes from the text of an os-release file.
    static std::string Describe(std::string_view kernel, std::string_view release,
                                std::string_view machine, std::string_view osRelease);
    // PRETTY_NAME of an os-release text, unquoted; empty when it has none.
    static std::string PrettyName(std::string_view osRelease);
    // The project's version, such as "0.1.0".
    static std::string AppVersion();
};

}  // namespace engine
