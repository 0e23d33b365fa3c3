/*
 * Describes the running system in one line and reports the application's version. OperatingSystem
 * gathers the kernel's names and the os-release text, then hands them to Describe, which works on
 * its arguments alone and takes the distribution from PrettyName.
 */
#include "engine/sys/SystemInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

// A file that cannot be opened reads as empty, which is what triggers the second path in
// OperatingSystem.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An os-release value: bare, or in single quotes (taken as is), or in double quotes (where a
// backslash escapes the next character).
std::string Unquote(std::string_view value) {
    if (value.empty() || (value.front() != '"' && value.front() != '\'')) {
        return std::string(value);
    }
    const char quote = value.front();
    std::string out;
    // Stops at the closing quote and ignores what follows it. In double quotes, a\"b yields a"b,
    // because the escaped quote is stepped over before the loop tests it.
    for (size_t i = 1; i < value.size() && value[i] != quote; ++i) {
        if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) {
            ++i;
        }
        out += value[i];
    }
    return out;
}

}  // namespace

std::string SystemInfo::OperatingSystem() {
    // Zeroed first, so the fields are empty strings if uname fails.
    utsname names{};
    uname(&names);
    std::string osRelease = ReadFile("/etc/os-release");
    if (osRelease.empty()) {
        osRelease = ReadFile("/usr/lib/os-release");
    }
    return Describe(names.sysname, names.release, names.machine, osRelease);
}

std::string SystemInfo::Describe(std::string_view kernel, std::string_view release,
                                 std::string_view machine, std::string_view osRelease) {
    std::string description =
        std::string(kernel) + " " + std::string(release) + " " + std::string(machine);
    const std::string distribution = PrettyName(osRelease);
    return distribution.empty() ? description : description + " / " + distribution;
}

std::string SystemInfo::PrettyName(std::string_view osRelease) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    while (!osRelease.empty()) {
        const size_t end = osRelease.find('\n');
        const std::string_view line = osRelease.substr(0, end);
        // Matching at the start of the line keeps a commented-out "#PRETTY_NAME=" from counting;
        // the first match wins.
        if (line.starts_with(kKey)) {
            return Unquote(line.substr(kKey.size()));
        }
        // A last line without a line feed empties the view, which ends the loop.
        osRelease = end == std::string_view::npos ? std::string_view() : osRelease.substr(end + 1);
    }
    return {};
}

std::string SystemInfo::AppVersion() {
    return ZV_APP_VERSION;
}

}  // namespace engine
