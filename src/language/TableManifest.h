#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace zorvane {

// What the table generator wrote: for each built-in table its row count and the SHA-256 of its
// text (of the deciphered text for an enciphered table, so that a wrong table password shows).
// The text form is the table "tables/manifest": one line per table, "name TAB rows TAB digest".
// Without it a damaged table, or one deciphered under a wrong key, would load as an empty one.
class TableManifest {
  public:
    static constexpr std::string_view assetName = "tables/manifest";

    // Lines that are not three fields with a row count are left out.
    static TableManifest Parse(std::string_view text);
    std::string ToText() const;
    bool Empty() const { return entries.empty(); }

    void Set(const std::string& table, std::string_view text);
    // Empty when the text is the one listed for the table; otherwise what differs.
    std::string Mismatch(const std::string& table, std::string_view text) const;

    // Lines of the text: none for an empty text, else one more than its line feeds.
    static size_t Rows(std::string_view text);

  private:
    struct Entry {
        size_t rows = 0;
        std::string digest;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace zorvane
