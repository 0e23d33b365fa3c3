/*
 * Checks small pieces of shell behaviour that need few frames or none: loading progress, scene
 * persistence, the colour table, two game states, the title's frame rate and the stored volume.
 * Most tests drive the fixture's ready-made scene through its runner and read static state such as
 * Prefs, Time and Managers. The volume test builds its own runner, because its preference has to
 * be stored before the scene is made.
 */
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenEngine.h"
#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shell/CameraManager.h"
#include "src/shell/ColorManager.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MenuState.h"
#include "src/shell/PersistInAllScenes.h"
#include "src/shell/PopUp.h"
#include "src/shell/SceneLoader.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/SpawnManager.h"
#include "src/shell/TitleFrameRate.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace zorvane;

// Adds nothing to the fixture; it gives these tests their own suite name.
class FrameParts : public zvtest::MainSceneFixture {};

TEST_F(FrameParts, TheLoadingDisplayShowsAWholePercentageAndFillsTheBar) {
    SceneLoader::SetLoadingDisplay(0.5f);  // neither widget: nothing happens
    engine::Node& node = runner.scene().CreateNode("Loading");
    engine::Text& text = node.AddComponent<engine::Text>();
    engine::Image& bar = node.AddComponent<engine::Image>();
    SceneLoader::loadingDisplay = text;
    SceneLoader::loadingBar = bar;
    // 0.456 is 45.6 percent, so "46%" needs rounding; cutting off the decimals would give 45.
    SceneLoader::SetLoadingDisplay(0.456f);
    EXPECT_EQ(text.text, "46%");
    SceneLoader::SetLoadingDisplay(1);
    EXPECT_EQ(text.text, "100%");
    EXPECT_EQ(bar.fillAmount, 1);
}

TEST_F(FrameParts, AnObjectAlreadyMarkedCreatedDestroysItself) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it has to be reset before the test
    // returns.
    engine::Log::SetSink([&](engine::Log::Level, std::string_view, std::string_view message) {
        lines.emplace_back(message);
    });
    runner.scene().Build([](engine::Scene& scene) {
        scene.CreateNode("Kept").AddComponent<PersistInAllScenes>();
        // The flag is set before the frame below runs, which makes this object count as a
        // duplicate while Kept has the default.
        scene.CreateNode("Copy").AddComponent<PersistInAllScenes>().created = true;
    });
    runner.Wait();
    engine::Log::SetSink(nullptr);
    EXPECT_TRUE(runner.scene().Find("Kept")->IsKeptAcrossLoads());
    EXPECT_EQ(runner.scene().Find("Copy"), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"Destroying Copy"});
}

TEST_F(FrameParts, GramColoursWrapAroundTheTable) {
    const auto& table = ColorManager::gramColor;
    ASSERT_GE(table.size(), 6u);
    ASSERT_GE(ColorManager::PastelColours().size(), 6u);
    // With six colours, index 6 gives entry 0 and index -1 gives entry 5.
    EXPECT_EQ(ColorManager::GetGramColor(static_cast<int>(table.size())), table[0]);
    EXPECT_EQ(ColorManager::GetGramColor(-1), table.back());
    // Each call moves a stored position on by one, so these two lines depend on their order and on
    // the position starting at 0.
    EXPECT_EQ(ColorManager::GetNextGramColor(), table[0]);
    EXPECT_EQ(ColorManager::GetNextGramColor(), table[1]);
}

TEST_F(FrameParts, GameOverKeepsTheBetterOfTheStoredAndTheRunningScore) {
    engine::Prefs::SetInt("highScore", 500);
    // The running 200 is below the stored 500, so 500 must survive. No frame runs before the
    // checks: entering the state has to do the work itself.
    Managers::Score()->currentScore = 200;
    Game().SetState<GameOverState>();
    EXPECT_EQ(Game().stats.highScore, 500);
    EXPECT_FALSE(Game().isGameActive);
    EXPECT_TRUE(UI().popUps->Find("gameOverPopUp")->activeSelf());
    EXPECT_NE(Event("GameOverPopup"), nullptr);
}

TEST_F(FrameParts, PlayAtTheInGameSizeStartsTheRoundAtOnceEvenWhenOneIsActive) {
    // With the camera already at its target size there is no zoom to wait for, so the spawn is
    // expected before any frame runs.
    Managers::Cam()->main->orthographicSize = Managers::Cam()->inGameSize();
    Game().isGameActive = true;
    Game().SetState<GamePlayState>();
    EXPECT_EQ(Managers::Spawner()->spawnCount(), 1);
}

// The idle title lowers the frame rate; input, a tween or play bring the full rate back.
TEST_F(FrameParts, TheIdleTitleLowersTheFrameRateUntilInputATweenOrPlay) {
    const auto rate = [] { return engine::Time::targetFrameRate; };
    runner.WaitSeconds(TitleFrameRate::IDLE_AFTER + 0.5);
    ASSERT_TRUE(Game().IsIn<MenuState>());
    EXPECT_EQ(rate(), TitleFrameRate::IDLE_FRAME_RATE);
    runner.MoveTo({200, 300});
    EXPECT_EQ(rate(), TitleFrameRate::FRAME_RATE) << "the mouse moved";
    // Goes idle again, so the full rate seen next can come from the tween alone.
    runner.WaitSeconds(TitleFrameRate::IDLE_AFTER + 0.5);
    EXPECT_EQ(rate(), TitleFrameRate::IDLE_FRAME_RATE);
    float value = 0;
    engine::Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 5);
    runner.Wait();
    EXPECT_EQ(rate(), TitleFrameRate::FRAME_RATE) << "a tween runs";
    // Ends the test's own tween, which would otherwise be another reason for the full rate during
    // play.
    engine::TweenEngine::KillAll();
    runner.Tap(zvtest::CONTINUE);
    runner.Run(360);  // the zoom into the grid and more: a tutorial page may hold game time
    ASSERT_TRUE(Game().IsIn<GamePlayState>());
    EXPECT_EQ(rate(), TitleFrameRate::FRAME_RATE) << "in play";
}

TEST(FramePartsVolume, TheFirstFrameSetsTheStoredListenerVolumeWhenItIsANumber) {
    for (const float stored : {0.25f, std::nanf("")}) {
        zvtest::TestHome home;
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        engine::Prefs::SetFloat("volume", stored);
        // 0.75 differs from both stored values, so it shows whether the scene set the volume: 0.25
        // replaces it, while NaN leaves it. The expectation uses isnan because NaN never equals
        // itself.
        engine::AudioListener::SetVolume(0.75f);
        // eSpeak NG starts once per process: the scene's speech goes into a recording.
        engine::SpeechService::Install(std::make_unique<engine::RecordingSpeech>());
        engine::HeadlessRunner runner;
        runner.Build(BuildStartScene);
        runner.Wait(2);
        EXPECT_EQ(engine::AudioListener::Volume(), std::isnan(stored) ? 0.75f : stored);
        // The scene is shut down while its preferences are still open; the next pass then opens a
        // new file.
        runner.Shutdown();
        engine::Prefs::Close();
    }
}

}  // namespace
