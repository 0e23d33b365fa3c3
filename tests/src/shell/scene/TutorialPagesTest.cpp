/*
 * Shows the tutorial's pages and guides in a real round and checks how they are laid out in the
 * frames drawn. The fixture attaches a frame recorder to the runner, and the tests play until the
 * first page holds the round. From there they open pages directly or steer to a guide, let frames
 * pass and then examine the latest drawing. Window size and language carry over from one step to
 * the next within a test.
 */
#include "engine/ui/RectTransform.h"
#include "src/language/LocalizationController.h"
#include "src/shell/InGameUI.h"
#include "src/shell/Managers.h"
#include "src/shell/TutorialController.h"
#include "src/shell/UIManager.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/DrawnFrames.h"
#include "tests/support/LayoutCheck.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace {

using namespace zorvane;
using engine::Key;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* PAGES = "Tutorial/TutorialCanvas/";

// A fresh player's first round, drawn as the window draws it.
class TutorialPages : public zvtest::RoundFixture {
  protected:
    TutorialPages() { tutorialDone = false; }
    void SetUp() override {
        RoundFixture::SetUp();
        drawn.emplace(runner);
    }
    void TearDown() override {
        // The recorder was built on the runner, so it is released before the base class takes its
        // own fixture down.
        drawn.reset();
        RoundFixture::TearDown();
    }
    static TutorialController& Tutorial() {
        return *dynamic_cast<TutorialController*>(Round().services.tutorial);
    }
    void PlayToTheFirstPage() {
        Play();
        ASSERT_TRUE(WaitFor([] { return Tutorial().IsAnyPageShown(); }, 3));
        runner.Wait();
    }
    engine::Rect On(const std::string& path) { return runner.ScreenRect(PAGES + path); }
    std::optional<zvtest::DrawnFrames> drawn;
};

TEST_F(TutorialPages, TheScoreHeaderSlidesFullyInWhileAPageHoldsTheRound) {
    PlayToTheFirstPage();
    runner.Run(240);  // two seconds of real time; game time stands still
    const InGameUI& header = *Managers::UI()->inGameUI;
    EXPECT_EQ(engine::RectTransform::Of(header.scoreLabel->node()).anchoredPosition().y,
              header.upperY);
    EXPECT_EQ(engine::RectTransform::Of(header.score->node()).anchoredPosition().y, header.lowerY);
    EXPECT_GE(runner.ScreenRect(header.scoreLabel->node()).y, 0) << "below the window's top edge";
}

// The four first pages and the two after the steering, in English and German, in the portrait
// window and a wide one.
TEST_F(TutorialPages, EveryCardReadsWholeAndItsButtonsStandApart) {
    PlayToTheFirstPage();
    TutorialController& t = Tutorial();
    for (engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1280, 960}}) {
        drawn->Resize(size);
        for (const char* language : {"EN", "DE"}) {
            LocalizationController::SetLanguage(language);
            for (engine::Node* page : {&*t.instructions0aObject, &*t.instructions0bObject,
                                       &*t.instructions0cObject, &*t.instructions0dObject,
                                       &*t.secondInstructionsObject, &*t.thirdInstructionsObject}) {
                // Pages are opened directly, so each can be checked without playing up to it. The
                // frames that follow let the new page, language and size reach the drawing before
                // it is examined.
                t.ShowPage(*page);
                runner.Wait(2);
                SCOPED_TRACE(page->name + " " + language + " " + std::to_string(size.x));
                EXPECT_THAT(drawn->Faults(), IsEmpty());
            }
            t.ShowPage(*t.instructions0cObject);
            runner.Wait(2);
            // Exactly one match means the word was drawn whole and once: none would mean it is
            // missing or broken apart, two that it is drawn twice.
            EXPECT_EQ(
                drawn->renderer.FindTexts(std::string(language) == "DE" ? "morgen" : "tomorrow")
                    .size(),
                1u);
        }
    }
    // The loops above end on German in the 1280 by 960 window, and neither is set back, so the gap
    // between the buttons is measured in that combination.
    t.ShowPage(*t.instructions0aObject);
    runner.Wait(2);
    const engine::Rect settings = On("Instructions0a/Card/Settings");
    const engine::Rect next = On("Instructions0a/Card/Next");
    EXPECT_GE(next.x - settings.Right(), 10) << "the two pills stand apart";
}

// The down guide's words stay readable while the mock block falls and the round's blocks land.
TEST_F(TutorialPages, TheDownGuidesWordsStandClearOfEveryBlock) {
    PlayToTheFirstPage();
    LocalizationController::SetLanguage("DE");
    Tutorial().ActivateInputTutorial();
    WaitForInput();
    runner.Key(Key::Left);
    WaitForInput();
    runner.Key(Key::Right);
    ASSERT_TRUE(runner.NodeAt(std::string(PAGES) + "DownTap").ActiveInHierarchy());
    // Samples the fall 30 times, every 12 frames, so a block that crosses the words only for part
    // of its way is still noticed.
    for (int frame = 0; frame < 360; frame += 12) {
        runner.Wait(12);
        const zvtest::LayoutCheck check(drawn->Last());
        EXPECT_THAT(check.Faults(), IsEmpty()) << frame;
        EXPECT_THAT(check.OverTheWorld(), Not(Contains(HasSubstr("schnell fallen")))) << frame;
        // Guards the check above, which would also pass if the words were not drawn at all.
        ASSERT_EQ(drawn->renderer.FindTexts("schnell fallen").size(), 1u);
    }
}

}  // namespace
