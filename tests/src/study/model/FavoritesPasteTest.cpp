#include "src/study/model/FavoritesPaste.h"

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zorvane {
namespace {

using Mode = FavoritesPaste::Mode;

// The built-in tables with the learning list and the models wired as start-up wires them.
class FavoritesPasteTest : public GridModelTest {
  protected:
    FavoritesPasteTest() : GridModelTest(LanguageModelScene::Words::Loaded) {
        LearningList::LoadLearningList();
    }

    // Reads the whole text as the paste box does, a frame's slice at a time.
    static std::string Paste(const std::string& text, Mode mode, bool replacing) {
        FavoritesPaste paste(text, mode);
        while (!paste.Step()) {
        }
        paste.Apply(replacing);
        return paste.ClosingMessage();
    }

    int changes = 0;
    engine::Subscription counted{Favorites::OnFavoritesChanged, [this] { ++changes; }};
};

TEST_F(FavoritesPasteTest, KanjiAreTakenFromAnyTextAndWordsLineByLine) {
    EXPECT_EQ(Paste("日日本", Mode::KANJI, false), "Added 3 kanji to Favorites!");
    EXPECT_EQ(engine::Prefs::GetString("favorites"), "12\n224");
    EXPECT_EQ(Paste("Anki: 本, 木 and 𠮷 (ひらがな)", Mode::KANJI, false),
              "Added 2 kanji to Favorites!");
    EXPECT_EQ(engine::Prefs::GetString("favorites"),
              "12\n224\n" + std::to_string(Kanji("木").Index()));
    EXPECT_EQ(Paste("日本\r\n明明明\n  明日 \n\n", Mode::WORDS, false),
              "Added 2 words to Favorites!");
    EXPECT_EQ(changes, 3);  // one change per paste

    Favorites::FillFavoritesFromPrefs();  // a restart keeps them all
    EXPECT_EQ(Favorites::ToArray()->size(), 5u);
    EXPECT_EQ(Paste("", Mode::KANJI, true), "Added 0 kanji to Favorites!");
    EXPECT_EQ(Favorites::ToArray(), std::nullopt);
}

// The replace is one change: the favorites never stand half cleared, so under the favorites as
// the learning list's source the list follows the new set and keeps its source.
TEST_F(FavoritesPasteTest, AReplaceUnderTheFavoritesSourceKeepsThatSource) {
    Paste("一二三四五六", Mode::KANJI, false);
    LearningList::SetFavoritesList(true);
    LearningList::UpdateFromTextbookJLPT();
    ASSERT_TRUE(LearningList::AreFavoritesSelected());
    int rebuilds = 0;
    engine::Subscription rebuilt(LearningList::OnLearningListChange, [&] { ++rebuilds; });
    LearningList::UpdateFromTextbookJLPT();
    const int perRebuild = std::exchange(rebuilds, 0);
    changes = 0;

    FavoritesPaste paste("日月火水木金土", Mode::KANJI);
    paste.Step(3);
    EXPECT_EQ(Favorites::ToArray()->size(), 6u);  // nothing changes while the text is read
    paste.Step();
    paste.Apply(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rebuilds, perRebuild);  // the learning list rebuilt once
    EXPECT_TRUE(LearningList::AreFavoritesSelected());
    EXPECT_TRUE(LearningList::IsIncluded(Kanji("土")));
    EXPECT_FALSE(LearningList::IsIncluded(Kanji("六")));
}

TEST_F(FavoritesPasteTest, PlaceholdersCarryTheLimitInTheInterfaceLanguage) {
    const std::string english = FavoritesPaste::PlaceholderText("en", Mode::WORDS, 5000);
    EXPECT_EQ(english, std::string(FavoritesPaste::wordPlaceholder) + "\n[Character limit: 5000]");
    EXPECT_EQ(FavoritesPaste::PlaceholderText("sp", Mode::KANJI, 20),
              std::string(FavoritesPaste::kanjiPlaceholder) + "\n[Límite de caracteres: 20]");
    EXPECT_EQ(FavoritesPaste::PlaceholderText("mn", Mode::WORDS, 5000), english);
}

}  // namespace
}  // namespace zorvane
