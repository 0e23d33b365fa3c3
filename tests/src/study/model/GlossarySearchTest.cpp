#include "src/study/model/GlossaryBuild.h"
#include "src/study/model/GlossaryList.h"
#include "src/study/model/GlossarySearch.h"

#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseLexigram.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

// 日 (12), 本 (224), the part ㇗ (-5), the words 日本 and 明日 (明: grade 2, JLPT 4, 8 strokes,
// frequency 67), 三 (3, whose equation holds "二(two; two radical (no 7))").
const std::vector<std::string> items = {"12", "224", "-5", "日本", "明日", "3"};

struct Case {
    std::string search;
    std::string matches;  // T or F per item
};

// Every form of the glossary's search over the built-in English tables, each run as a build of
// the favorites list whose search field changes after the first candidate: the build keeps the
// text it started with.
TEST(GlossarySearchTest, EveryFormOverTheBuiltInTables) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    for (const std::string& item : items) {
        Favorites::Add(JapaneseLexigram::FromSaveString(item));
    }
    GlossaryList favorites(GlossaryList::Source::FAVORITES);
    const Case cases[] = {
        // blank
        {"", "TTTTTT"},
        {"   ", "TTTTTT"},
        {"\t\u3000", "TTTTTT"},
        // meaning, reading, literal, upper and lower case
        {"sun", "TFFFFF"},
        {"SUN", "TFFFFF"},
        {"Japan", "TFFTFF"},
        {"nihon", "FFFTFF"},
        {"にほん", "FFFTFF"},
        {"ニホン", "FFFFFF"},  // kana are not folded
        {"日", "TFFTTF"},
        {"stroke", "FFTFFF"},  // a kanji part by its name
        {"tree", "FTFFFF"},    // a kanji by a meaning of its part 木
        // terms
        {"day book", "FFFTFF"},
        {"day  book", "TFFTTF"},  // after two spaces nothing is read
        {"one.", "FFFFFF"},       // full stops are gone from what is searched
        {"(no1)", "TTFFFT"},
        {"zzz", "FFFFFF"},
        // digits are not shaped as Arabic: the parenthesis is not turned round
        {"7)", "FFFFFT"},
        {"\u0645\u0627\u0621", "FFFFFF"},
        // number forms
        {"grade:1", "TTFTTT"},
        {"GRADE:1", "TTFTTT"},
        {"Grade: 1", "TTFTTT"},
        {"grade:1 ", "TTFTTT"},
        {"grade:1grade:", "TTFTTT"},
        {"grade:2", "FFFFTF"},
        {"grade:one", "FFFFFF"},
        {"grade:", "FFFFFF"},
        {"grade:1.0", "FFFFFF"},
        {"grade:1,000", "FFFFFF"},
        {"grade:99999999999", "FFFFFF"},
        {"grade:1 grade:2", "FFFFFF"},
        {" grade:1", "FFFFFF"},  // not at the start: a free-text term
        {"abc grade:1", "FFFFFF"},
        {"index:12", "TFFTTF"},
        {"index:index:12", "TFFTTF"},
        {"INDEX:+012", "TFFTTF"},
        {"index:-5", "FFTFFF"},
        {"jlpt:4", "FFFFTF"},
        {"jlpt:-1", "FFTFFF"},  // no JLPT level
        {"strokecount:3", "FFFFFT"},
        {"frequency:10", "FTFTFF"},
    };
    for (const Case& c : cases) {
        std::string field = c.search;
        GlossaryBuild build(favorites, field);
        build.Step(1);
        field = "zzz";
        while (!build.Step(1)) {
        }
        std::string found(items.size(), 'F');
        for (int row = 0; row < build.NumberOfRows(); ++row) {
            const auto at = std::find(items.begin(), items.end(), build.RowSavedForm(row));
            found[static_cast<size_t>(at - items.begin())] = 'T';
        }
        EXPECT_EQ(found, c.matches) << '"' << c.search << '"';
        const GlossarySearch search(c.search);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(
                search.DoesLexigramMatchSearchCriteria(JapaneseLexigram::FromSaveString(items[i])),
                c.matches[i] == 'T')
                << '"' << c.search << "\" " << items[i];
        }
        EXPECT_EQ(build.Search().SearchButtonIcon(), c.matches == "TTTTTT" && search.IsBlank()
                                                         ? GlossarySearch::searchIcon
                                                         : GlossarySearch::cancelIcon);
    }
}

}  // namespace
}  // namespace zorvane
