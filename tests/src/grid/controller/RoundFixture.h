#pragma once

#include "engine/core/Time.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/grid/view/RoundPresenter.h"
#include "src/language/KanjiControl.h"
#include "src/shell/GameManager.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"
#include "tests/src/grid/controller/QuietRound.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/ShellFixture.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zvtest {

using zorvane::BlockGridController;
using State = BlockGridController::GAMEPLAY_STATE;

inline constexpr const char* CONTINUE_BUTTON = "Canvas/MainMenu/MenuButtons/ContinueButton";

// The main scene at 120 frames a second, seeded, with a quiet round; the queue's head is set by
// the test.
class RoundFixture : public ShellFixture {
  protected:
    RoundFixture() : ShellFixture({.step = 1.0 / 120, .seed = 7}) {}

    void SetUp() override {
        ShellFixture::SetUp();
        // No data server: the language check fails at once rather than after a name lookup.
        setenv("ZORVANE_SERVER_DATABASEURL", "", 1);
        // eSpeak NG starts once per process; round tests speak into a recording.
        engine::SpeechService::Install(std::make_unique<engine::RecordingSpeech>());
        quietRound ? PrepareQuietRound(tutorialDone) : PrepareReturningPlayer(tutorialDone);
        runner.Build(zorvane::BuildStartScene);
        // The round initialises once the language chain's offline start has completed, which
        // reads its files on worker threads: the wait is bounded in real time, not frames.
        ASSERT_TRUE(zvtest::RunUntil(
            runner, [] { return BlockGridController::current && Round().HasInitRun(); }));
    }
    void TearDown() override {
        runner.Shutdown();
        ShellFixture::TearDown();
    }

    static BlockGridController& Round() { return *BlockGridController::current; }
    // The scene's views of the round.
    static zorvane::RoundPresenter& Views() {
        return dynamic_cast<zorvane::RoundPresenter&>(Round().Events());
    }
    // The falling block's object, none without one.
    static zorvane::KanjiBlockController* FallingObject() {
        return Views().ObjectOf(Round().ControlledBlock());
    }
    static zorvane::InputManager& Input() { return *Round().inputManager; }
    static int Score() { return zorvane::Managers::Score()->currentScore; }
    static zorvane::Kanji Make(std::string_view literal) {
        const std::optional<zorvane::Kanji> kanji = zorvane::KanjiControl::CreateKanji(literal);
        EXPECT_TRUE(kanji) << literal;
        return kanji.value_or(zorvane::Kanji());
    }
    static int Index(std::string_view literal) { return Make(literal).Index(); }
    void SetQueue(std::initializer_list<std::string_view> literals) {
        std::vector<int> indices;
        for (std::string_view literal : literals) {
            indices.push_back(Index(literal));
        }
        Round().GetKanjiQueue()->SetIndexList(indices);
    }
    // Continue on the title screen; returns once the first play frame has run.
    void Play() {
        runner.WaitSeconds(1.5);
        runner.Tap(CONTINUE_BUTTON);
        runner.Wait(1);
    }
    zorvane::GridPosition Falling() const { return Round().ControlledBlock()->gridPosition; }
    bool WaitFor(const std::function<bool()>& done, double seconds = 10) {
        return runner.RunUntil(done, static_cast<int>(seconds * 120));
    }
    void WaitForInput() {
        ASSERT_TRUE(WaitFor([] { return Input().isActive; }));
    }
    // Points labels stay queued, so a test reads every one it caused, in order.
    void HoldLabels() {
        runner.scene().FindObjectOfType<zorvane::BlockPointsView>()->SetEnabled(false);
    }
    void Hold(engine::Key key, bool down) { runner.NextInput().keys.push_back({key, down}); }
    // Steers the falling block to `column` and drops it; returns once it has landed.
    void DropInto(int column) {
        WaitForInput();
        while (Falling().x != column) {
            runner.Key(Falling().x > column ? engine::Key::Left : engine::Key::Right);
            WaitForInput();
        }
        Hold(engine::Key::Down, true);
        ASSERT_TRUE(WaitFor([] { return Round().State() != State::CONTROLLED_FALL; }, 3));
        Hold(engine::Key::Down, false);
    }
    // The round has settled and the next block falls, `blocks` in all.
    void WaitForSpawn(size_t blocks) {
        ASSERT_TRUE(WaitFor([blocks] {
            return Round().State() == State::CONTROLLED_FALL && Round().BlockCount() == blocks;
        })) << Round().Model().ToString();
    }
    bool tutorialDone = true;
    // Off: the settings of a fresh install, the switches a test sets before SetUp.
    bool quietRound = true;
};

}  // namespace zvtest
