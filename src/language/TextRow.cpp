#include "src/language/TextRow.h"

#include "src/language/TextSplit.h"

namespace zorvane {

// A word line has a few tabs in some 80 bytes, so one counting pass beats a search per tab.
size_t TextRow::size() const {
    return TextSplit::Count(line, '\t') + 1;
}

std::string_view TextRow::operator[](size_t column) const {
    size_t start = 0;
    for (; column > 0; --column) {
        start = line.find('\t', start);
        if (start == std::string_view::npos) {
            return {};
        }
        ++start;
    }
    const size_t end = line.find('\t', start);
    return line.substr(start, end == std::string_view::npos ? end : end - start);
}

}  // namespace zorvane
