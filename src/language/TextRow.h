#pragma once

#include <cstddef>
#include <string_view>

namespace zorvane {

// One line of a table text as a row of tab-separated columns, viewed in place: the text must
// outlive the row (word tables keep theirs). Columns, and their count, are found on access, so
// making a row reads nothing and allocates nothing: a word table makes one per line, and most
// are never read.
class TextRow {
  public:
    TextRow() = default;
    explicit TextRow(std::string_view line) : line(line) {}

    size_t size() const;
    // The column's text; the empty text past the last column.
    std::string_view operator[](size_t column) const;
    std::string_view Line() const { return line; }

    bool operator==(const TextRow& other) const { return line == other.line; }

  private:
    std::string_view line;
};

}  // namespace zorvane
