/*
 * Maps a URL path to a regular file in one folder. The constructor settles the prefix and the
 * folder's real path; Resolve then checks each segment as text, joins them and tests where the
 * result lies once links are followed. Both checks count, since a plain name may still be a link
 * leading out.
 */
#include "tools/server/FileMount.h"

#include <algorithm>

namespace zorvane::server {

namespace {

// Compares whole path components, not characters: /srv/data2 is not inside /srv/data, though the
// text begins alike.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const auto [end, unused] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

std::filesystem::path Resolved(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    return error ? folder : resolved;
}

}  // namespace

FileMount::FileMount(std::string prefix, std::filesystem::path folder, bool needsAuth)
    : prefix(std::move(prefix)), folder(Resolved(folder)), needsAuth(needsAuth) {
    // "data" becomes "/data/" and an empty prefix "/". The closing slash keeps "/database" from
    // matching.
    if (this->prefix.empty() || this->prefix.front() != '/') {
        this->prefix.insert(this->prefix.begin(), '/');
    }
    if (this->prefix.back() != '/') {
        this->prefix += '/';
    }
}

bool FileMount::IsPlainName(std::string_view name) {
    const bool allowed = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
    // An empty name fails here too, so a doubled slash in a URL does not resolve.
    return allowed && name.find_first_not_of('.') != std::string_view::npos;
}

std::optional<std::filesystem::path> FileMount::Resolve(std::string_view urlPath) const {
    if (!urlPath.starts_with(prefix)) {
        return std::nullopt;
    }
    std::filesystem::path file = folder;
    std::string_view rest = urlPath.substr(prefix.size());
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (!IsPlainName(segment)) {
            return std::nullopt;
        }
        file /= std::string(segment);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(file, error);
    if (error || resolved == folder || !IsInside(resolved, folder) ||
        !std::filesystem::is_regular_file(resolved, error)) {
        return std::nullopt;
    }
    return resolved;
}

}  // namespace zorvane::server
