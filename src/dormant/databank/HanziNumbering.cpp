/*
 * Counts in how many dictionary lines each hanzi occurs, ranks them by that count and keeps the
 * rank as the number. The whole table is built in the constructor; the lookups only read it.
 */
#include "src/dormant/databank/HanziNumbering.h"

#include "engine/core/Utf.h"
#include "src/dormant/language/ChineseCharacter.h"

#include <algorithm>
#include <unordered_set>

namespace zorvane::DataBank {

HanziNumbering::HanziNumbering(const std::vector<CedictReader::Line>& lines) {
    std::unordered_map<char32_t, int> counts;
    std::unordered_set<char32_t> inLine;
    for (const CedictReader::Line& line : lines) {
        inLine.clear();
        for (const std::string* form : {&line.trad, &line.simp}) {
            for (char32_t c : engine::Utf::CodePoints(*form)) {
                // The set is emptied per line, so a character found in both forms, or twice in
                // one, adds 1 to its count.
                if (ChineseCharacter::IsHanzi(c) && inLine.insert(c).second) {
                    ++counts[c];
                }
            }
        }
    }
    std::vector<std::pair<char32_t, int>> ranked(counts.begin(), counts.end());
    // The tie rule makes the order total; without it, equal counts would follow the hash map's
    // arbitrary order and numbers could differ between builds.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (size_t i = 0; i < ranked.size(); ++i) {
        // Counts of 9, 5 and 5 give 1, 2 and 3, which leaves 0 free to mean unnumbered.
        index.emplace(ranked[i].first, static_cast<int>(i) + 1);
    }
}

int HanziNumbering::Index(char32_t hanzi) const {
    const auto found = index.find(hanzi);
    return found == index.end() ? 0 : found->second;
}

int HanziNumbering::HighestIndex(std::string_view text) const {
    int highest = 0;
    for (char32_t c : engine::Utf::CodePoints(text)) {
        highest = std::max(highest, Index(c));
    }
    return highest;
}

}  // namespace zorvane::DataBank
