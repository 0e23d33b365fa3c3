/*
 * Checks that the statistics pop-up shows what the preference store holds, that its clear button
 * resets part of it, and that it draws in a real window. BuildStatsScene serves both routes: the
 * fixture's runner builds it for the text checks, and SdlSceneRunner builds it over the streaks
 * for the screenshot. The stored figures are written before the scene is built, so that the pop-up
 * finds them when it becomes active.
 */
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/core/Node.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Theme.h"
#include "src/shell/BackgroundAnimController.h"
#include "src/shell/StatsUI.h"
#include "tests/src/shell/ShellFixture.h"

#include <cstdlib>
#include <filesystem>

namespace zorvane {
namespace {

using engine::Prefs;

// A camera, an event system and a canvas holding the statistics pop-up.
StatsUI* BuildStatsScene(engine::Scene& scene) {
    engine::Node& camera = scene.CreateNode("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>().backgroundColor =
        engine::Theme::Light().colors.background;
    scene.CreateNode("EventSystem").AddComponent<engine::EventSystem>();
    engine::Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    // The template must be registered under this name, because the result of Find is dereferenced
    // at once. The returned pointer refers to a component inside the scene and is of use only
    // while that scene lives.
    return engine::Instantiate(*engine::TemplateRegistry::Find("playerStatsPopUp"), canvas)
        .GetComponent<StatsUI>();
}

class StatsUITest : public zvtest::ShellFixture {
  protected:
    void Open() {
        // The build callback fills in stats, which stays null until Open has run.
        runner.Build([this](engine::Scene& scene) { stats = BuildStatsScene(scene); });
        runner.Run(1);
    }
    void Reopen() {
        // Going through inactive gives the pop-up a fresh activation, the moment at which the
        // stored figures are expected to be read again.
        stats->node().SetActive(false);
        stats->node().SetActive(true);
    }
    StatsUI* stats = nullptr;
};

TEST_F(StatsUITest, ShowsTheStoredFiguresEachTimeItOpens) {
    Prefs::SetInt("highScore", 1200);
    Prefs::SetInt("totalScore", 98765);
    Prefs::SetInt("biggestCombo", 4);
    Prefs::SetInt("timeSpent", 3725);
    Prefs::SetInt("numberOfGames", 12);
    Open();
    EXPECT_EQ(stats->highScore->text, "1200");
    EXPECT_EQ(stats->totalScore->text, "98765");
    EXPECT_EQ(stats->biggestCombo->text, "4");
    EXPECT_EQ(stats->unlockedKanji->text, "50/2200");
    // 3725 s is 3600 + 120 + 5, so one hour, two minutes and five seconds.
    EXPECT_EQ(stats->timeSpent->text, "01:02:05");
    EXPECT_EQ(stats->numberOfGames->text, "12");
    // 90000 s is 25 hours, which makes 26 with the hour already there. A clock that wrapped at
    // midnight would show 02:02:05.
    Prefs::SetInt("timeSpent", 90000 + 3725);
    Reopen();
    EXPECT_EQ(stats->timeSpent->text, "26:02:05") << "whole days stay in the hours";
}

TEST_F(StatsUITest, TheClearButtonKeepsTheTotalAndTheBiggestCombo) {
    for (const char* key :
         {"highScore", "totalScore", "biggestCombo", "timeSpent", "numberOfGames"}) {
        Prefs::SetInt(key, 77);
    }
    PlayerStats record{77, 77, 77, 77};
    Open();
    // The record is a local handed over by address, so the tap has to come before this test
    // returns.
    stats->stats = &record;
    runner.Tap("Canvas/StatsPopUp/ClearButton");
    EXPECT_EQ(stats->highScore->text, "0");
    EXPECT_EQ(stats->timeSpent->text, "00:00:00");
    EXPECT_EQ(stats->numberOfGames->text, "0");
    EXPECT_EQ(stats->totalScore->text, "77");
    EXPECT_EQ(stats->biggestCombo->text, "77");
    // Each of the three starts at 77, so one that was not cleared would keep the sum from reaching
    // 0.
    EXPECT_EQ(record.highScore + record.timeSpent + record.numberOfGames, 0);
    EXPECT_EQ(Prefs::GetInt("highScore"), 0);
}

// The window's scene must be the only one: no headless runner beside it.
using WindowStatsPopUp = PrefsFixture;

TEST_F(WindowStatsPopUp, ScreenshotShowsTheFiguresOverTheStreaks) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    Prefs::SetInt("highScore", 4520);
    Prefs::SetInt("totalScore", 183400);
    Prefs::SetInt("biggestCombo", 6);
    Prefs::SetInt("timeSpent", 3725);
    Prefs::SetInt("numberOfGames", 31);
    const std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / "stats-popup.png";
    std::filesystem::create_directories(png.parent_path());
    // A picture left by an earlier run would satisfy the size check below. With it gone, file_size
    // throws if this run wrote nothing, and the test fails.
    std::filesystem::remove(png);
    engine::SceneRunOptions options;
    options.frames.frames = 5;
    options.frames.screenshot = png;
    auto build = [](engine::Scene& scene) {
        engine::Instantiate(BackgroundStreaksTemplate, scene.RootParent());
        BuildStatsScene(scene);
    };
    EXPECT_EQ(engine::SdlSceneRunner::Run(build, options), 0);
    // The size only rules out an empty or stunted file; the picture's content is not compared.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
}  // namespace zorvane
