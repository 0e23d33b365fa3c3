/*
 * Starts a scene with the table reader and the notice on one node, and collects the texts drawn in
 * its first frame: none when the tables load, one message when the password does not fit.
 * FirstFrameTexts makes its own runner and renderer, so a change to the environment made before
 * the call is in force when the scene is built.
 */
#include "src/shell/TablesNotice.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Screen.h"
#include "src/language/KanjiControl.h"
#include "tests/engine/store/ScopedEnv.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorvane {
namespace {

// The main scene's start: the tables are read, and the notice takes the screen when they are not
// sound.
class TablesNoticeTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running without fonts.
        ASSERT_TRUE(engine::TtfFontBackend::InstallShared());
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }

    // The texts of the first frame.
    std::vector<std::string> FirstFrameTexts() {
        engine::HeadlessRunner runner;
        engine::RecordingRenderer renderer{{540, 960}};
        // The handler has to be added before the frame runs, or nothing is recorded.
        runner.OnAfterFrame.Add([&](int) { renderer.DrawScene(runner.scene()); });
        runner.Build([](engine::Scene& scene) {
            engine::Node& game = scene.CreateNode("Game");
            game.AddComponent<KanjiControl>();
            game.AddComponent<TablesNotice>();
        });
        runner.Run(1);
        std::vector<std::string> texts;
        for (const engine::DrawRecord* record : renderer.FindTexts("")) {
            // The strings are copied out because the renderer holding the records ends with this
            // call.
            texts.push_back(record->text);
        }
        runner.Shutdown();
        return texts;
    }
};

TEST_F(TablesNoticeTest, SoundTablesShowNothing) {
    EXPECT_TRUE(FirstFrameTexts().empty());
    EXPECT_TRUE(KanjiControl::AreTablesSound());
}

TEST_F(TablesNoticeTest, AWrongTablePasswordIsShownOnScreenWithTheTableItNames) {
    zvtest::ScopedEnv password("ZORVANE_TABLES_PASSWORD", "wrongpw1");
    const std::vector<std::string> texts = FirstFrameTexts();
    // Fatal, since the checks below index the first text.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("cannot start"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("primeComponents_enc"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("tables.password"), std::string::npos) << texts[0];
}

}  // namespace
}  // namespace zorvane
