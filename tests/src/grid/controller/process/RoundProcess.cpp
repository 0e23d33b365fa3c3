// The game's main scene in a process of its own, for the tests that kill it and start it again
// on the same home:
//   RoundProcess play HOME     a round to a falling block with 休 on the grid; once the round is
//                              saved and stored, prints "SAVED <summary>" and waits to be killed
//   RoundProcess resume HOME   prints "RESTORED <summary>", Continue, then "FELL <row>" once the
//                              falling block has moved down
//   RoundProcess bombs HOME    the round earns three bombs (its limit break's reward); once
//                              they are stored, prints "BOMBS <held>" and waits to be killed
//   RoundProcess coins HOME    the game's start; prints "SHOWING <message>" while a coins pop-up
//                              stands on screen and waits to be killed, or "NONE" and ends when
//                              none shows
//   RoundProcess bot HOME SEED prints "READ <hash> <FRESH|OK|DAMAGED> <store>", then plays random
//                              moves for ever, printing "STORED <hash>" after every stored save
//                              and "OVER" before each restart after a game over
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/round/SavedRound.h"
#include "src/grid/model/HeldBombs.h"
#include "src/grid/model/ModelWiring.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/language/DBManager.h"
#include "src/language/KanjiControl.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MainMenu.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/UIManager.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/src/shell/RunUntil.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace {

using namespace zorvane;
using State = BlockGridController::GAMEPLAY_STATE;

BlockGridController& Round() {
    return *BlockGridController::current;
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string Hash(const std::string& text) {
    return text.empty() ? "none" : std::to_string(std::hash<std::string>{}(text));
}

// What the second run must show again.
std::string Summary() {
    BlockGridController& round = Round();
    std::string dump = round.Model().ToString();
    std::replace(dump.begin(), dump.end(), '\n', '/');
    const std::vector<int> queue = round.GetKanjiQueue()->ToIndexList();
    const JSONNode tree = round.SaveToJSON();
    std::string line = "dump=" + dump;
    line += " score=" + std::to_string(Managers::Score()->currentScore);
    line += " head=" + std::to_string(queue.empty() ? 0 : queue.front());
    line += " meter=" + std::to_string(tree["data"]["limitMeter"]["limitMeterHeight"].AsInt());
    line += " state=" + std::to_string(static_cast<int>(round.State()));
    const auto& views = dynamic_cast<const zorvane::RoundPresenter&>(round.Events());
    if (KanjiBlockController* falling = views.ObjectOf(round.ControlledBlock())) {
        const GridPosition at = falling->GetKanjiBlock()->gridPosition;
        const engine::Node& callout = falling->View().Callout();
        line += " falling=" + at.ToString() + (falling->IsBlockMoving() ? " moving" : " still") +
                (callout.activeSelf() && callout.localScale.x > 0 ? " callout" : " closed");
    } else {
        line += " falling=none";
    }
    return line;
}

bool WaitFor(engine::HeadlessRunner& runner, const std::function<bool()>& done, double seconds) {
    return runner.RunUntil(done, static_cast<int>(seconds * 120));
}

void StartScene(engine::HeadlessRunner& runner) {
    zvtest::PrepareQuietRound(true);
    runner.Build(BuildStartScene);
    // The offline language start reads on worker threads: bounded in real time, not frames.
    if (!zvtest::RunUntil(runner,
                          [] { return BlockGridController::current && Round().HasInitRun(); })) {
        Say("NO-INIT");
        std::exit(3);
    }
}

void Continue(engine::HeadlessRunner& runner) {
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::CONTINUE_BUTTON);
    runner.Wait(1);
}

int Index(const char* literal) {
    return KanjiControl::CreateKanji(literal).value().Index();
}

int Play(engine::HeadlessRunner& runner) {
    StartScene(runner);
    Round().SpawnKanjiBlock(Index("休"), {0, 0});
    Round().GetKanjiQueue()->SetIndexList(
        {Index("日"), Index("木"), Index("月"), Index("林"), Index("森"), Index("日")});
    Continue(runner);
    if (!WaitFor(
            runner, [] { return Round().State() == State::CONTROLLED_FALL; }, 3)) {
        return 4;
    }
    // Two fast steps score, so the score comes back too.
    if (!WaitFor(
            runner, [] { return Round().inputManager->isActive; }, 2)) {
        return 4;
    }
    runner.NextInput().keys.push_back({engine::Key::Down, true});
    runner.WaitSeconds(0.12);
    runner.NextInput().keys.push_back({engine::Key::Down, false});
    runner.Wait(2);
    // Held still for the save, so what is printed is what was stored.
    BlockGridController::isRunning = false;
    const std::string before = engine::Prefs::GetString("gameData");
    Round().SaveGameState();
    if (!WaitFor(
            runner, [&] { return engine::Prefs::GetString("gameData") != before; }, 1)) {
        return 5;
    }
    runner.Wait(1);
    engine::Prefs::Save();  // what is said to be saved is in the file
    Say("SAVED " + Summary());
    for (;;) {
        pause();
    }
}

int Resume(engine::HeadlessRunner& runner) {
    StartScene(runner);
    runner.WaitSeconds(1.5);
    const bool restart = Managers::UI()->mainMenu->restartButton->activeSelf();
    Say("RESTORED " + Summary() + (restart ? " restart" : " no-restart"));
    const zorvane::KanjiBlockPtr falling = Round().ControlledBlock();
    if (!falling) {
        return 4;
    }
    const int row = falling->gridPosition.y;
    runner.Tap(zvtest::CONTINUE_BUTTON);
    if (!WaitFor(
            runner, [&] { return falling->gridPosition.y < row; }, 3)) {
        return 5;
    }
    Say("FELL " + std::to_string(falling->gridPosition.y));
    return 0;
}

int Bombs(engine::HeadlessRunner& runner) {
    StartScene(runner);
    for (int bomb = 0; bomb < 3; ++bomb) {
        BlockGridController::AddBomb();
    }
    runner.Wait(1);
    engine::Prefs::Save();
    Say("BOMBS " + std::to_string(HeldBombs::Get()));
    for (;;) {
        pause();
    }
}

// The pop-up of the start's awards stands 5 s; a second after the start is well within it.
int Coins(engine::HeadlessRunner& runner) {
    StartScene(runner);
    const auto shows = [] {
        const CoinsEarnedPopupController* popup = CoinsEarnedPopupController::instance.Get();
        return popup && popup->coinsAddedPopup->ActiveInHierarchy();
    };
    if (!WaitFor(runner, shows, 1)) {
        Say("NONE");
        return 0;
    }
    engine::Prefs::Save();  // what the pop-up tells of is in the file, as a frame later
    std::string message = CoinsEarnedPopupController::instance->label->text;
    std::replace(message.begin(), message.end(), '\n', ' ');
    Say("SHOWING " + message);
    for (;;) {
        pause();
    }
}

// How the stored round reads before anything uses it: FRESH, OK or DAMAGED.
std::string StoredRoundReads(const std::string& stored) {
    if (stored.empty()) {
        return "FRESH";
    }
    std::string problem;
    const std::optional<JSONNode> tree =
        SavedRound::Decode(stored, DBManager::CurrentPassword(), problem);
    const auto anyKanji = [](int index) { return index != 0; };
    return tree && SavedRound::FromTree(*tree, anyKanji, problem) ? "OK" : "DAMAGED";
}

// "sound" unless the store was found damaged and moved aside.
std::string StoreState(const std::filesystem::path& home) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            return "damaged";
        }
    }
    return engine::Prefs::Save() ? "sound" : "unwritable";
}

int Bot(engine::HeadlessRunner& runner, const std::filesystem::path& home, uint32_t seed) {
    const std::string stored = engine::Prefs::GetString("gameData");
    Say("READ " + Hash(stored) + " " + StoredRoundReads(stored) + " " + StoreState(home));
    StartScene(runner);
    Continue(runner);
    std::string last = engine::Prefs::GetString("gameData");
    std::minstd_rand moves(seed);  // its own stream, so the moves leave the deals alone
    for (;;) {
        constexpr engine::Key keys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Down};
        const int roll = static_cast<int>(moves() % 24);
        if (roll < 6) {
            runner.NextInput().keys.push_back({keys[roll % 3], roll < 3});
        }
        runner.Wait(1);
        if (Round().State() == State::GAME_OVER) {
            Say("OVER");  // the restart's clear may be stored before the next line
            Managers::Game()->SetState<GamePlayState>();
            BlockGridController::Restart();
        }
        const std::string now = engine::Prefs::GetString("gameData");
        if (now != last) {
            last = now;
            engine::Prefs::Save();  // the store's thread has written it before it is reported
            Say("STORED " + Hash(now));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: RoundProcess play|resume|bombs|coins|bot HOME [SEED]\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const std::filesystem::path home = argv[2];
    engine::Log::SetFile(home / "round-process.log");
    const zorvane::ModelWiring wiring;
    engine::Paths::Configure(home);
    engine::TtfFontBackend::InstallShared();
    const uint32_t seed = argc > 3 ? static_cast<uint32_t>(std::stoul(argv[3])) : 7;
    engine::HeadlessRunner runner(engine::RunnerOptions{.step = 1.0 / 120, .seed = seed});
    if (mode == "play") {
        return Play(runner);
    }
    if (mode == "resume") {
        const int result = Resume(runner);
        runner.Shutdown();
        return result;
    }
    if (mode == "bombs") {
        return Bombs(runner);
    }
    if (mode == "coins") {
        return Coins(runner);
    }
    if (mode == "bot") {
        return Bot(runner, home, seed);
    }
    return 2;
}
