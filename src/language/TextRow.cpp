#include "src/language/TextRow.h"

namespace zorvane {

TextRow::TextRow(std::string_view line) : line(line) {
    for (size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', tab + 1)) {
        ++columns;
    }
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
