/*
 * Checks that the glossary's bonus page lists the words the round holds at the moment the page
 * comes up. The test writes the words straight into WordBonusController::current; Rows waits for
 * the list to load and reads the literals from its row components, while Expected derives them
 * from the same controller through BonusWordRows.
 */
#include "src/grid/controller/WordBonusController.h"
#include "src/language/KanjiControl.h"
#include "src/shell/GlossaryController.h"
#include "src/study/BonusWordScrollerController.h"
#include "src/study/GlossaryRow.h"
#include "src/study/model/BonusWordRows.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zorvane;

constexpr const char* DECK = "Canvas/PopUps/GlossaryPopUpParent/GlossaryPopUp/Tabs/Deck/DeckTabs";

class BonusWordsListTest : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);  // the language chain has built the tables
        // Without readable tables there would be no rows to compare, so the test stops here.
        ASSERT_TRUE(KanjiControl::CanCreateKanji(1));
    }
    BonusWordScrollerController& List() {
        return *runner.NodeAt(std::string(DECK) + "/Bonus")
                    .GetComponent<BonusWordScrollerController>();
    }
    // The literals of the rows on screen (the first ones), once the list has built.
    std::vector<std::string> Rows() {
        // EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // After a timeout the callers' own check for empty rows stops them.
        EXPECT_TRUE(zvtest::RunUntil(runner, [this] { return List().HasLoaded(); }));
        runner.Wait();
        std::vector<std::string> literals;
        for (const GlossaryRow* row : List().node().GetComponentsInChildren<GlossaryRow>()) {
            literals.push_back(row->literal->text);
        }
        return literals;
    }
    static std::vector<std::string> Expected() {
        const WordBonusController& bonus = *WordBonusController::current;
        std::vector<std::string> literals;
        // The rows depend on the number of concurrent words as well as on the words themselves.
        for (const auto& row : BonusWordRows::Of(bonus.bonusWords, bonus.numConcurrentBonusWords)) {
            literals.push_back(row.lexigram.ToLiteralString());
        }
        return literals;
    }
};

// The round changes its bonus words without telling the list: the page rebuilds each time it
// shows.
TEST_F(BonusWordsListTest, ThePageListsTheRoundsBonusWordsAsTheyAreWhenItShows) {
    WordBonusController& bonus = *WordBonusController::current;
    bonus.bonusWords = {"学生"};
    UI().glossaryController->OpenBonusWordsList();
    std::vector<std::string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // Only the first row is compared by text, as the screen may hold fewer rows than the list; the
    // total is checked through NumberOfRows.
    EXPECT_EQ(rows.front(), Expected().front());
    EXPECT_EQ(List().NumberOfRows(), static_cast<int>(Expected().size()));

    // Leaving the page first makes the tap on its tab a new showing, and the words change while it
    // is hidden.
    runner.Tap(std::string_view(std::string(DECK) + "/ListTab"));
    bonus.bonusWords = {"日本"};
    runner.Tap(std::string_view(std::string(DECK) + "/BonusTab"));
    rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), Expected().front());
    EXPECT_EQ(List().NumberOfRows(), static_cast<int>(Expected().size()));
    // Expected follows the controller, so this fixed literal is the independent proof that the old
    // word has gone from the front.
    EXPECT_NE(rows.front(), "学生");
}

}  // namespace
