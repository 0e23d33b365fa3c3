#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane::server {

// A folder served under a URL prefix. Only paths made of plain names (letters, digits, "._-",
// not only dots) below the prefix resolve, and only to a file that, links followed, lies in
// the folder, so no request reaches outside it.
class FileMount {
  public:
    FileMount(std::string prefix, std::filesystem::path folder, bool needsAuth);

    const std::string& Prefix() const { return prefix; }
    bool NeedsAuth() const { return needsAuth; }
    // The regular file the URL path names, links resolved, when it lies under this mount.
    std::optional<std::filesystem::path> Resolve(std::string_view urlPath) const;

    static bool IsPlainName(std::string_view name);

  private:
    std::string prefix;            // starts and ends with "/"
    std::filesystem::path folder;  // as resolved when the mount was made
    bool needsAuth;
};

}  // namespace zorvane::server
