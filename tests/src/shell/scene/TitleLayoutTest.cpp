/*
 * Plays the main scene into a round and back to the title, records what is drawn, and puts the
 * latest frame through a layout check for faults and for anything reported over the world, in two
 * window sizes and two languages.
 */
#include "tests/src/shell/scene/MainSceneFixture.h"
#include "tests/support/LayoutCheck.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::IsEmpty;

// The title over a round in progress: blocks in the grid, Continue and Restart both shown.
class TitleLayout : public zvtest::MainSceneFixture {
  protected:
    TitleLayout() { tutorialDone = true; }
    void SetUp() override {
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);
        runner.Tap(zvtest::CONTINUE);
        runner.WaitSeconds(6);  // a few blocks land
        runner.Tap(zvtest::BACK_BUTTON);
        runner.WaitSeconds(1.5);
        RecordDrawing();
    }
};

TEST_F(TitleLayout, NothingCoversTheTitlesTextsAndTheRoundStaysBehindTheCard) {
    ASSERT_TRUE(Shown("Canvas/MainMenu/MenuButtons/RestartButton"));
    for (engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1280, 960}}) {
        drawn->Resize(size);
        for (const char* language : {"EN", "DE"}) {
            SpeakLanguage(language);
            // The check reads the last drawn frame, so frames must pass after a resize or language
            // change; otherwise it would judge the previous layout.
            runner.Wait(2);
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x));
            const zvtest::LayoutCheck check(drawn->Last());
            EXPECT_THAT(check.Faults(), IsEmpty());
            EXPECT_THAT(check.OverTheWorld(), IsEmpty());
        }
    }
}

}  // namespace
