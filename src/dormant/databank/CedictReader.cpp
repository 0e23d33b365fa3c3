/*
 * Splits dictionary text into entries in file order: the wrapper is taken off first, then each
 * line is either parsed, passed over as a comment or blank, or counted as skipped. The entries own
 * their strings, so they outlive the text.
 */
#include "src/dormant/databank/CedictReader.h"

#include <optional>

namespace zorvane::DataBank {

namespace {

constexpr std::string_view MODULE_START = "module.exports = `";

// The text inside the package's template string, or the text itself.
std::string_view Unwrap(std::string_view text) {
    // A text shorter than the prefix simply compares unequal.
    if (text.substr(0, MODULE_START.size()) != MODULE_START) {
        return text;
    }
    text.remove_prefix(MODULE_START.size());
    // The last backtick ends the string, so whatever follows it is dropped.
    const size_t close = text.rfind('`');
    return close == std::string_view::npos ? text : text.substr(0, close);
}

// "中國 中国 [Zhong1 guo2] /China/Middle Kingdom/" gives 中國, 中国, "Zhong1 guo2" and "China/Middle
// Kingdom".
std::optional<CedictReader::Line> Parse(std::string_view line) {
    const size_t firstSpace = line.find(' ');
    const size_t secondSpace = line.find(' ', firstSpace + 1);
    const size_t open = line.find('[', secondSpace);
    const size_t close = line.find(']', open);
    const size_t slash = line.find('/', close);
    // A failed search passes npos on to the later ones, so checking at the end is enough. The
    // bracket must directly follow the second space.
    if (firstSpace == 0 || secondSpace == std::string_view::npos || open != secondSpace + 1 ||
        close == std::string_view::npos || slash == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view meaning = line.substr(slash + 1);
    while (!meaning.empty() && (meaning.back() == '/' || meaning.back() == ' ')) {
        meaning.remove_suffix(1);
    }
    return CedictReader::Line{
        std::string(line.substr(0, firstSpace)),
        std::string(line.substr(firstSpace + 1, secondSpace - firstSpace - 1)),
        std::string(line.substr(open + 1, close - open - 1)), std::string(meaning)};
}

}  // namespace

CedictReader::Result CedictReader::Read(std::string_view text) {
    text = Unwrap(text);
    Result result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a newline.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (std::optional<Line> parsed = Parse(line)) {
            result.lines.push_back(std::move(*parsed));
        } else {
            ++result.skipped;
        }
    }
    return result;
}

}  // namespace zorvane::DataBank
