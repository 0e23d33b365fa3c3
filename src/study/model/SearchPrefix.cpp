#include "src/study/model/SearchPrefix.h"

#include "src/language/KanjiControl.h"
#include "src/language/WhiteSpace.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace zorvane {

namespace {

using Field = SearchPrefix::Field;

constexpr std::pair<std::string_view, Field> forms[] = {
    {"index:", Field::INDEX},         {"grade:", Field::GRADE},
    {"jlpt:", Field::JLPT},           {"strokecount:", Field::STROKE_COUNT},
    {"frequency:", Field::FREQUENCY}, {"rank:", Field::RANK},
};

// Every occurrence removed in one pass, as a replace by the empty text does.
std::string WithoutEvery(std::string_view text, std::string_view form) {
    std::string rest;
    size_t at = 0;
    for (size_t found; (found = text.find(form, at)) != std::string_view::npos;
         at = found + form.size()) {
        rest.append(text.substr(at, found - at));
    }
    rest.append(text.substr(at));
    return rest;
}

std::optional<int> ReadInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

std::optional<SearchPrefix> SearchPrefix::Parse(std::string_view folded, bool withRank) {
    for (const auto& [form, field] : forms) {
        if ((field != Field::RANK || withRank) && folded.starts_with(form)) {
            return SearchPrefix{field, ReadInteger(WhiteSpace::Trim(WithoutEvery(folded, form)))};
        }
    }
    return std::nullopt;
}

bool SearchPrefix::Matches(int kanjiIndex) const {
    if (!n || field == Field::RANK) {
        return false;
    }
    if (field == Field::INDEX) {
        return kanjiIndex == *n;
    }
    const KanjiControl::KanjiData* found = KanjiControl::kanjiDataDic.Find(kanjiIndex);
    const KanjiControl::KanjiData data = found ? *found : KanjiControl::KanjiData();
    switch (field) {
        case Field::GRADE:
            return data.grade == *n;
        case Field::JLPT:
            return data.jlpt == *n;
        case Field::STROKE_COUNT:
            return data.strokeCount == *n;
        default:
            return data.frequency == *n;
    }
}

}  // namespace zorvane
