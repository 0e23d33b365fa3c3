/*
 * Checks the lookups of KanjiControl against a loaded language model: search by word, search by
 * component, lessons and the choice of a first reading. Expected results are either fixed index
 * lists or come from a slow scan through the kanji's own methods, so the search tables are
 * compared with a second source. Cached variants are run beside the plain ones and must give the
 * same indices. Display settings pass through Prefs, which the reading tests both write and read
 * back.
 */
#include "engine/store/Prefs.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using engine::Prefs;
using Return = Kanji::ReadingReturnType;
using Kana = Kanji::ReadingKanaType;

// Reduces records to their indices, keeping order and duplicates. An empty record would come out
// as 0.
std::vector<int> Indices(const std::vector<Kanji>& kanji) {
    std::vector<int> indices;
    for (const Kanji& k : kanji) {
        indices.push_back(k.Index());
    }
    return indices;
}

// The standalone kanji whose prime parts hold every one of parts, by the kanji's own API.
std::vector<int> KanjiContainingAll(const std::vector<Kanji>& parts) {
    std::vector<int> indices;
    // Counting up from 1 leaves out components, whose indices are negative, and yields ascending
    // order, so the comparisons below also fix the order of the search results.
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        const Kanji kanji(index);
        // all_of is true for an empty list, so no parts would select every kanji that is not
        // prime. Callers must pass at least one part; the search itself answers an empty request
        // with an empty hand.
        if (!kanji.IsPrime() && std::all_of(parts.begin(), parts.end(), [&](const Kanji& part) {
                return kanji.ContainsPrimeComponent(part);
            })) {
            indices.push_back(index);
        }
    }
    return indices;
}

// gtest constructs the fixture anew for each test, so each one starts with its own scene.
class KanjiControlQueriesTest : public testing::Test {
  protected:
    LanguageModelScene model;
};

// "large; big" splits into large, "", big and the empty part after "; ": every query word must
// equal a whole part, and a repeated word only ever sets its first copy.
TEST_F(KanjiControlQueriesTest, SearchMatchesWholePartsOfEveryQueryWord) {
    // Case and outer spaces are ignored, and all words must match: "  Big Large " keeps only 112
    // and 920 of the five kanji found by "big". "bi" is merely the start of a part and finds
    // nothing. In "big big" the second copy stays unmatched, so the whole query fails.
    struct Case {
        std::string query;
        bool isMeaning;
        std::vector<int> expected;
    } cases[] = {
        {"  Big Large ", true, {112, 920}},
        {"big", true, {107, 112, 126, 920, 1261}},  // "Big Dipper" too, in lower case
        {"bi", true, {}},
        {"big big", true, {}},
        {"dog", true, {253}},
        {"inu ken", false, {253}},
        {"ichi hitotsu", false, {1}},
    };
    // The cached call runs after the plain one and fills the caches that are inspected after the
    // loop.
    for (const Case& c : cases) {
        EXPECT_EQ(Indices(KanjiControl::SearchKanji(c.query, c.isMeaning)), c.expected) << c.query;
        EXPECT_EQ(Indices(KanjiControl::CachedSearchKanji(c.query, c.isMeaning)), c.expected)
            << c.query;
    }
    // Meanings and readings are cached apart, by the query as given.
    EXPECT_EQ(KanjiControl::meaningLookupCache.count("  Big Large "), 1u);
    // "big" was searched as a meaning only, so it must not turn up among the readings.
    EXPECT_EQ(KanjiControl::readingLookupCache.count("big"), 0u);
}

TEST_F(KanjiControlQueriesTest, ComponentSearchAgreesWithTheKanjiDecompositions) {
    const Kanji mouth("口");
    const Kanji sun("日");
    ASSERT_TRUE(mouth.IsPrime());
    const KanjiHand ofMouth = KanjiControl::FindAllKanjiWithComponents({mouth});
    // Ensures that the comparison below has real content, and that there is a first element to
    // erase.
    ASSERT_GT(ofMouth.Size(), 10);
    EXPECT_EQ(ofMouth.GetKanji(0), mouth);  // the primitive itself leads
    std::vector<int> rest = Indices(ofMouth.GetKanjiList());
    // KanjiContainingAll skips primes, so the leading primitive has to go before the lists can be
    // equal.
    rest.erase(rest.begin());
    EXPECT_EQ(rest, KanjiContainingAll({mouth}));

    const std::vector<Kanji> both = {sun, mouth, mouth};  // duplicates count once
    const KanjiHand ofBoth = KanjiControl::FindAllKanjiWithComponents(both);
    // With two different components asked for, a single primitive no longer satisfies the request
    // and does not lead the result.
    EXPECT_FALSE(ofBoth.Contains(mouth));
    EXPECT_EQ(Indices(ofBoth.GetKanjiList()), KanjiContainingAll({sun, mouth}));
    // The order of the components must not matter to the cached search either: {mouth, sun} gives
    // what {sun, mouth, mouth} gave.
    EXPECT_EQ(Indices(KanjiControl::CachedFindAllKanjiWithComponents({mouth, sun}).GetKanjiList()),
              Indices(ofBoth.GetKanjiList()));

    // The size is taken first to show that an empty request is answered without adding a cache
    // entry.
    const size_t cached = KanjiControl::componentLookupCache.size();
    EXPECT_EQ(KanjiControl::CachedFindAllKanjiWithComponents({}).Size(), 0);
    EXPECT_EQ(KanjiControl::componentLookupCache.size(), cached);
    EXPECT_EQ(KanjiControl::FindAllKanjiWithComponents({}).Size(), 0);
}

// A standalone index refers to itself and a component to the kanji its entry names, as -15 does to
// 87. Without an entry the kanji form gives nullopt and the index form gives 0, which is no valid
// index.
TEST_F(KanjiControlQueriesTest, ComponentsReferToTheirStandaloneKanji) {
    EXPECT_EQ(KanjiControl::GetReferringKanji(300), Kanji(300));
    EXPECT_EQ(KanjiControl::GetReferringKanji(-15), Kanji(87));
    EXPECT_EQ(KanjiControl::GetReferringKanji(-12), std::nullopt);  // no entry
    EXPECT_EQ(KanjiControl::GetReferringKanji(0), std::nullopt);
    EXPECT_EQ(KanjiControl::GetReferringIndex(300), 300);
    EXPECT_EQ(KanjiControl::GetReferringIndex(-15), 87);
    EXPECT_EQ(KanjiControl::GetReferringIndex(-12), 0);
}

// Lessons run from 1 to 56. Numbers outside are moved to the nearer end, so 0 reads as 1 and 99 as
// 56.
TEST_F(KanjiControlQueriesTest, LessonNumbersAreClampedToTheTextbook) {
    const std::vector<int> first = KanjiControl::GetRTKLessonHIs(1);
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(KanjiControl::GetRTKLessonHIs(0), first);
    // Without this, the next comparison would also pass on two empty lists.
    EXPECT_FALSE(KanjiControl::GetRTKLessonHIs(56).empty());
    EXPECT_EQ(KanjiControl::GetRTKLessonHIs(99), KanjiControl::GetRTKLessonHIs(56));
}

// 月 reads つき first; 22 has on-readings only, so a kun preference falls back to them.
TEST_F(KanjiControlQueriesTest, PreferredKanaTypeOrAnyReadingFirst) {
    const Kanji moon("月");
    const Kanji onOnly(22);
    EXPECT_EQ(KanjiControl::GetMessageDisplayYomi(), Kana::DEFAULT);
    EXPECT_EQ(KanjiControl::GetFuriganaYomi(), Kana::DEFAULT);
    EXPECT_EQ(KanjiControl::GetFirstReading_MessageDisplay(moon, Return::KANA), "つき");

    // The two settings are independent, and each setter writes its enum value through to Prefs as
    // an integer.
    KanjiControl::SetMessageDisplayYomi(Kana::ON_YOMI_KATAKANA);
    KanjiControl::SetFuriganaYomi(Kana::KUN_YOMI_HIRAGANA);
    EXPECT_EQ(Prefs::GetInt("messageDisplayYomi"), 1);
    EXPECT_EQ(Prefs::GetInt("furiganaYomi"), 2);
    EXPECT_EQ(KanjiControl::GetFirstReading_MessageDisplay(moon, Return::ROMAJI), "GETSU");
    EXPECT_EQ(KanjiControl::GetFirstReading_Furigana(moon, Return::ROMAJI), "tsuki");
    EXPECT_EQ(KanjiControl::GetFirstReading_Furigana(onOnly, Return::KANA), "ショウ");

    KanjiControl::SetMessageDisplayYomi(Kana::KUN_YOMI_HIRAGANA);
    EXPECT_EQ(KanjiControl::GetFirstReading_MessageDisplay(onOnly, Return::KANA), "ショウ");
    EXPECT_EQ(KanjiControl::GetFirstReading_MessageDisplay(std::nullopt, Return::KANA), "");
    // The fallback needs some reading to fall back to. A component has none, so the result is an
    // empty string, as it is for nullopt.
    EXPECT_EQ(KanjiControl::GetFirstReading_Furigana(Kanji(-15), Return::KANA), "");
}

// When the caller names no return type, the "furiganaState" preference picks it: "none" suppresses
// the text, "kana" gives kana, and an unknown value gives romaji.
TEST_F(KanjiControlQueriesTest, FuriganaFormFollowsTheFuriganaState) {
    const Kanji moon("月");
    struct Case {
        const char* state;
        std::string expected;
    } cases[] = {{"none", ""}, {"kana", "つき"}, {"romaji", "tsuki"}, {"other", "tsuki"}};
    for (const Case& c : cases) {
        Prefs::SetString("furiganaState", c.state);
        EXPECT_EQ(KanjiControl::GetFirstReading_Furigana(moon), c.expected) << c.state;
    }
    // A missing key behaves like an unknown value.
    Prefs::DeleteKey("furiganaState");
    EXPECT_EQ(KanjiControl::GetFirstReading_Furigana(moon), "tsuki");
    EXPECT_EQ(KanjiControl::GetFirstReading_Furigana(std::nullopt), "");
}

}  // namespace
}  // namespace zorvane
