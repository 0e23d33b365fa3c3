/*
 * Recognizes a search text that opens with a field name and compares that field's number with a
 * kanji's data. Parse expects text already case folded, since the forms are matched literally in
 * lower case. Matches then needs only the kanji's index.
 */
#include "src/study/model/SearchPrefix.h"

#include "src/language/Format.h"
#include "src/language/KanjiControl.h"
#include "src/language/WhiteSpace.h"

#include <string>
#include <utility>

namespace zorvane {

namespace {

using Field = SearchPrefix::Field;

// No form begins with another one, so their order doesn't affect the result.
constexpr std::pair<std::string_view, Field> forms[] = {
    {"index:", Field::INDEX},         {"grade:", Field::GRADE},
    {"jlpt:", Field::JLPT},           {"strokecount:", Field::STROKE_COUNT},
    {"frequency:", Field::FREQUENCY}, {"rank:", Field::RANK},
};

// Every occurrence removed in one pass, as a replace by the empty text does.
std::string WithoutEvery(std::string_view text, std::string_view form) {
    std::string rest;
    size_t at = 0;
    // Continues behind each find, so "index:index:12" leaves "12", but a form that only arises
    // from joining the remains is not removed.
    for (size_t found; (found = text.find(form, at)) != std::string_view::npos;
         at = found + form.size()) {
        rest.append(text.substr(at, found - at));
    }
    rest.append(text.substr(at));
    return rest;
}

}  // namespace

std::optional<SearchPrefix> SearchPrefix::Parse(std::string_view folded, bool withRank) {
    for (const auto& [form, field] : forms) {
        if ((field != Field::RANK || withRank) && folded.starts_with(form)) {
            // Text without a readable number still gives a prefix, with n empty, and Matches then
            // refuses every kanji.
            return SearchPrefix{field,
                                Format::ParseInt(WhiteSpace::Trim(WithoutEvery(folded, form)))};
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
    // An index without data is compared using the default values of KanjiData.
    const KanjiControl::KanjiData data = found ? *found : KanjiControl::KanjiData();
    switch (field) {
        case Field::GRADE:
            return data.grade == *n;
        case Field::JLPT:
            return data.jlpt == *n;
        case Field::STROKE_COUNT:
            return data.strokeCount == *n;
        // Only FREQUENCY gets here, as RANK and INDEX have returned above; a new field would need
        // its own case.
        default:
            return data.frequency == *n;
    }
}

}  // namespace zorvane
