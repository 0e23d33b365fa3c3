/*
 * Tests the favorites list and its stored text form, which has one entry per line: an index for a
 * kanji and the literal for a word. The tests change the list through the static Favorites calls,
 * then compare the stored preference, the derived lists and the number of change events, which the
 * fixture counts through a subscription. The list is static state, so a restart is imitated by
 * emptying it and calling Init.
 */
#include "src/grid/model/Favorites.h"

#include "engine/store/Prefs.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using engine::Prefs;

class FavoritesTest : public GridModelTest {
  protected:
    FavoritesTest() : GridModelTest(LanguageModelScene::Words::Loaded) {}

    static JapaneseLexigram Word(const char* literal) {
        auto word = JapaneseWordControl::CreateNewJapaneseWord(literal);
        EXPECT_TRUE(word) << literal;
        return JapaneseLexigram(word);
    }

    int changes = 0;
    engine::Subscription counter{Favorites::OnFavoritesChanged, [this] { ++changes; }};
};

TEST_F(FavoritesTest, StoredInTheOrderAddedAndReadBackAfterARestart) {
    Favorites::Add(JapaneseLexigram(Kanji("日")));
    Favorites::Add(Word("日本"));
    Favorites::Add(JapaneseLexigram(Kanji(-5)));
    Favorites::Add(JapaneseLexigram(Kanji("日")));  // again: nothing stored, still announced
    EXPECT_EQ(changes, 4);
    const std::string stored = Prefs::GetString("favorites");
    EXPECT_EQ(stored, std::to_string(Kanji("日").Index()) + "\n日本\n-5");

    // Empties the list in memory but leaves the preference alone, so what Init brings back can
    // only come from the store.
    Favorites::FillFavoritesFromString("");
    Favorites::Init();  // a restart
    EXPECT_TRUE(Favorites::IsFavorite(Word("日本")));
    Favorites::Add(JapaneseLexigram(Kanji("月")));
    EXPECT_TRUE(Prefs::GetString("favorites").starts_with(stored + "\n"));

    Favorites::Remove(Word("日本"));
    EXPECT_FALSE(Favorites::IsFavorite(Word("日本")));
    EXPECT_EQ(Favorites::ToArray()->size(), 3u);
}

TEST_F(FavoritesTest, KanjiListIsDistinctInStoredOrderWithTheKanjiOfWords) {
    // The text mixes padding, a CRLF line end, a blank line, an unknown word, and 本 both as a
    // literal and as an index. 本 therefore appears once, 日本 adds only 日, and then 月 and 火 follow.
    Favorites::FillFavoritesFromString(" 本 \r\n\n" + std::to_string(Kanji("本").Index()) +
                                       "\n日本\nnot a word\n" +
                                       std::to_string(Kanji("月").Index()));
    Favorites::Add(JapaneseLexigram(Kanji("火")));  // stores the set read above
    std::vector<std::string> literals;
    for (const Kanji& kanji : Favorites::ToKanjiList()) {
        literals.push_back(kanji.Literal());
    }
    EXPECT_EQ(literals, (std::vector<std::string>{"本", "日", "月", "火"}));
    const auto words = Favorites::ExtractWords();  // a literal line is a word favorite
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]->Literal(), "本");
    EXPECT_EQ(words[1]->Literal(), "日本");
}

TEST_F(FavoritesTest, NoFavoritesGiveEmptyTextNullArraysAndAnEmptyList) {
    Favorites::Add(JapaneseLexigram(Kanji(3)));
    Favorites::Add(JapaneseLexigram(Kanji(4)));
    changes = 0;
    Favorites::ClearFavorites();
    EXPECT_EQ(changes, 2);  // one per removal
    // The default "x" tells a stored empty text from a missing key.
    EXPECT_EQ(Prefs::GetString("favorites", "x"), "");
    EXPECT_FALSE(Favorites::ToArray());
    EXPECT_FALSE(Favorites::ToLexigramArray());
    EXPECT_TRUE(Favorites::ToKanjiList().empty());
}

}  // namespace
}  // namespace zorvane
