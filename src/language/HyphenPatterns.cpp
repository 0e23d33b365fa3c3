/*
 * Parses a pattern file into a map from letters to digits and uses it to find where a word may be
 * broken. Breaks lays each matching pattern over the word, keeps the highest digit at each gap and
 * allows a break where that digit is odd. Syllabify cuts the word at those places. Positions count
 * bytes.
 */
#include "src/language/HyphenPatterns.h"

#include "src/language/TextSplit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace zorvane {
namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

std::optional<HyphenPatterns> HyphenPatterns::Parse(std::string_view dicText) {
    HyphenPatterns result;
    bool first = true;
    TextSplit::ForEach(dicText, '\n', [&](std::string_view raw) {
        const std::string_view line = TrimLine(raw);
        if (std::exchange(first, false) || line.empty() || line[0] == '%' || line[0] == '#') {
            return;  // the first line names the charset
        }
        if (line.starts_with("LEFTHYPHENMIN ") || line.starts_with("RIGHTHYPHENMIN ")) {
            const int value = std::atoi(std::string(line.substr(line.find(' ') + 1)).c_str());
            (line[0] == 'L' ? result.leftMin : result.rightMin) = value;
            return;
        }
        // Tested after the two known keywords, so that they are not skipped here; patterns
        // themselves must not start with an upper-case letter.
        if (std::isupper(static_cast<unsigned char>(line[0]))) {
            return;  // another keyword line
        }
        std::string letters;
        // Holds one digit for each gap, ends included, so it is one longer than letters: ".a2ch4"
        // gives ".ach" and 0, 0, 2, 0, 4.
        std::vector<uint8_t> digits(1, 0);
        for (char ch : line) {
            if (IsDigit(ch)) {
                digits.back() = static_cast<uint8_t>(ch - '0');
            } else {
                letters += ch;
                digits.push_back(0);
            }
        }
        // Must come before letters is moved into the map. Breaks uses longest to bound the pieces
        // it looks up.
        result.longest = std::max(result.longest, letters.size());
        result.patterns.emplace(std::move(letters), std::move(digits));
    });
    if (result.patterns.empty()) {
        return std::nullopt;
    }
    return result;
}

std::vector<int> HyphenPatterns::Breaks(std::string_view word) const {
    const std::string padded = "." + std::string(word) + ".";
    std::vector<uint8_t> values(padded.size() + 1, 0);
    for (size_t i = 0; i < padded.size(); ++i) {
        for (size_t length = 1; length <= longest && i + length <= padded.size(); ++length) {
            const auto found = patterns.find(padded.substr(i, length));
            if (found == patterns.end()) {
                continue;
            }
            // The highest digit wins, so an even digit from one pattern can forbid a break that a
            // lower odd one allows.
            for (size_t k = 0; k < found->second.size(); ++k) {
                values[i + k] = std::max(values[i + k], found->second[k]);
            }
        }
    }
    // A break after letter p lies between padded[p + 1] and padded[p + 2].
    std::vector<int> breaks;
    const int n = static_cast<int>(word.size());
    // Leaves at least leftMin letters before a break and rightMin after it: for 6 letters with 2
    // and 3, p runs from 1 to 2.
    for (int p = leftMin - 1; p < n - rightMin; ++p) {
        if (values[p + 2] % 2 == 1) {
            breaks.push_back(p);
        }
    }
    return breaks;
}

std::string HyphenPatterns::Syllabify(std::string_view word) const {
    std::string out;
    size_t from = 0;
    for (int p : Breaks(word)) {
        out.append(word.substr(from, p + 1 - from)).append(";");
        from = p + 1;
    }
    // Adds the rest after the last break, which is the whole word when there is none.
    return out.append(word.substr(from));
}

}  // namespace zorvane
