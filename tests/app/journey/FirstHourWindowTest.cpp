#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/ModelWiring.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/shell/MainScene.h"
#include "src/shell/SceneLoader.h"
#include "src/shell/ThemeManager.h"
#include "tests/app/journey/GameThread.h"
#include "tests/app/journey/Journey.h"
#include "tests/app/journey/Player.h"
#include "tests/server/DataServerProcess.h"
#include "tests/support/TestHome.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace {

using engine::Key;
using zvtest::Journey;
using zvtest::Look;
using zvtest::Player;
using zvtest::StepFailed;

constexpr const char* POPUPS = "Canvas/PopUps/";
constexpr const char* FLAGS = "LocalizationPopUpParent/LocalizationPopUp/Flags/";
constexpr const char* SLOW = "SpeedPopUpParent/SpeedPopUp/Slow";
constexpr const char* MENU = "GameOverPopUpParent/GameOverPopUp/MenuButton";
constexpr const char* CONTINUE = "Canvas/MainMenu/MenuButtons/ContinueButton";
constexpr const char* SETTINGS = "Canvas/MainMenu/UpperMenuButtons/SettingsButton";
constexpr const char* STATISTICS = "Canvas/MainMenu/UpperMenuButtons/PlayerStatsButton";
constexpr const char* HELP = "Canvas/MainMenu/MiddleMenuButtons/HelpButton";
constexpr const char* BACK = "Canvas/InGameUI/BackButton";
constexpr const char* PAGES = "Tutorial/TutorialCanvas/";

// A game the tests start and restart in one process as the program does: class state as at
// launch, the models wired, the preferences of one home, speech into a recording (eSpeak NG
// starts once per process), the data server as the program's.
class Home {
  public:
    Home() { server.PointGameHere(); }
    ~Home() {
        zvtest::DataServerProcess::UnsetGameAddresses();
        engine::Prefs::Close();
        engine::Paths::Configure(std::nullopt);
    }
    // As a new process would find it.
    void Launch() {
        engine::Prefs::Close();
        wiring.reset();
        engine::ClassState::ResetAll();
        wiring.emplace();
        engine::TtfFontBackend::InstallShared();
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        if (Journey::Chosen().dark) {
            engine::Prefs::SetInt("theme", zorvane::ThemeManager::DARK);
        }
        engine::Analytics::SetSink(std::make_shared<engine::RecordingAnalyticsSink>());
        engine::SpeechService::Install(std::make_unique<engine::RecordingSpeech>());
        engine::Random::InitState(22);
    }

  private:
    zvtest::TestHome home;
    zvtest::DataServerProcess server;
    std::optional<zorvane::ModelWiring> wiring;
};

// Ends the run a little after the driver is through, should the game not have quit itself.
class EndAfterDriver : public engine::Behaviour {
  public:
    std::atomic<bool>* driverDone = nullptr;
    bool* endedByUs = nullptr;
    int framesAfter = 0;
    void LateUpdate() override {
        framesAfter = *driverDone ? framesAfter + 1 : 0;
        if (framesAfter == 120) {
            *endedByUs = true;
            engine::FrameLoop::Quit();
        }
    }
};

// One start of the program in the window. The steps run on a driver thread from the moment the
// main scene is built; a step that fails ends the run with its message.
struct Start {
    Start(std::string name, std::function<void(Player&)> steps)
        : name(std::move(name)), steps(std::move(steps)) {}
    std::string name;
    std::function<void(Player&)> steps;
    std::string failure;
    bool endedByUs = false;
    int shots = 0;
};

std::filesystem::path Shots() {
    return zvtest::BinaryDir() / "screenshots" / ("journey" + Journey::Chosen().suffix);
}

void RunStart(Start& start, int firstShot) {
    std::atomic<bool> driverDone = false;
    std::thread driver;
    const auto drive = [&] {
        try {
            zvtest::XSession window("journey_window_tests");
            Player player(window, Shots(), firstShot);
            try {
                start.steps(player);
            } catch (const std::exception& failed) {
                start.failure = failed.what();
                player.ShotNow("stopped");
            }
            start.shots = player.ShotsTaken();
        } catch (const std::exception& failed) {
            start.failure += std::string(start.failure.empty() ? "" : "; then ") + failed.what();
        }
        if (!start.failure.empty()) {
            engine::MainThread::Post(engine::FrameLoop::Quit);
        }
        driverDone = true;
    };
    engine::SceneRunOptions options;
    options.frames.frames = 200000;  // a stop should everything else hang
    options.window.width = Journey::Chosen().width;
    options.window.height = Journey::Chosen().height;
    options.record = Shots() / (start.name + ".input");
    options.frames.frameTimes = Shots() / (start.name + "-frames.tsv");
    const auto build = [&](engine::Scene& scene) {
        zorvane::BuildStartScene(scene);
        zorvane::SceneLoader::mainGame = [&](engine::Scene& main) {
            zorvane::BuildMainScene(main);
            EndAfterDriver& end = main.CreateNode("EndAfterDriver").AddComponent<EndAfterDriver>();
            end.driverDone = &driverDone;
            end.endedByUs = &start.endedByUs;
            driver = std::thread(drive);
        };
    };
    EXPECT_EQ(engine::SdlSceneRunner::Run(build, options), 0);
    if (driver.joinable()) {
        driver.join();
    }
}

// ---- what a player does ----

bool OnTitle(const Look& look) {
    return look.state == "MenuState" && look.popUp.empty() && !look.Asking();
}

// Answers a question the game asks on its own (the speed check-in, the rating, a tip) as a
// player content with the game would; false when the open pop-up is none of them.
bool AnswerQuestion(Player& player, const Look& look) {
    static const std::pair<const char*, const char*> answers[] = {
        {"Check-inPopUp", "FirstPage/Keep"},
        {"RatePopUp", "Later"},
        {"Your deckPopUp", "CloseButton"}};
    for (const auto& [popUp, answer] : answers) {
        if (look.popUp == popUp) {
            player.Shot(fmt::format("question-{}", popUp));
            player.Tap(fmt::format("{}{}Parent/{}/{}", POPUPS, popUp, popUp, answer));
            player.Await([popUp = popUp](const Look& now) { return now.popUp != popUp; },
                         Player::ANSWER_SECONDS, fmt::format("{} answered", popUp));
            return true;
        }
    }
    return false;
}

// A tap that a question the game asks meanwhile may hold up: the question is answered first.
void Tap(Player& player, const std::string& path) {
    for (int questions = 0;; ++questions) {
        try {
            player.Tap(path);
            return;
        } catch (const StepFailed&) {
            if (questions == 3 || !AnswerQuestion(player, player.See())) {
                throw;
            }
        }
    }
}

void Open(Player& player, const std::string& button, const std::string& popUp,
          const std::string& shot) {
    Tap(player, button);
    player.Await([&](const Look& look) { return look.popUp == popUp; }, Player::ANSWER_SECONDS,
                 "the pop-up " + popUp + " after a tap on " + button);
    player.Shot(shot);
}

// Its close button, by the pop-up's path under the pop-up holder.
void Close(Player& player, const std::string& popUp) {
    player.Tap(std::string(POPUPS) + popUp + "/CloseButton");
    player.Await(OnTitle, Player::ANSWER_SECONDS, popUp + " closed over the title");
}

// The column a player steers the falling block to: the nearest where it makes a kanji or a
// word, else the lowest; once the round has shown both, where it falls (the tower ends the
// round). -1 without a falling block.
int ChooseColumn(bool seek) {
    return zvtest::GameThread::Call([seek] {
        const zorvane::BlockGridController* round = zorvane::BlockGridController::current.Get();
        const zorvane::KanjiBlockPtr block = round ? round->ControlledBlock() : nullptr;
        if (!block) {
            return -1;
        }
        const zorvane::BlockGridModel& model = round->Model();
        const int from = block->gridPosition.x;
        if (!seek) {
            return from;
        }
        int lowest = from;
        int lowestHeight = model.VerticalSize() + 1;
        for (int d = 0; d < model.HorizontalSize(); ++d) {
            for (const int column : {from - d, from + d}) {
                if (column < 0 || column >= model.HorizontalSize()) {
                    continue;
                }
                if (model.AreWordsOrKanjiAtPosition(block->kanji, column, block)) {
                    return column;
                }
                int height = 0;
                while (height < model.VerticalSize() && model.GetBlock(column, height) &&
                       model.GetBlock(column, height) != block) {
                    ++height;
                }
                if (height < lowestHeight) {
                    lowest = column;
                    lowestHeight = height;
                }
            }
        }
        return lowest;
    });
}

// Each tutorial part answered as its text asks; true when one was up.
bool AnswerTutorial(Player& player, const Look& look) {
    static const std::pair<const char*, const char*> buttons[] = {
        {"Instructions0a", "Card/Next"},     {"Instructions0b", "Card/Next"},
        {"Instructions0c", "Card/Next"},     {"Instructions0d", "Card/Go"},
        {"SecondInstructions", "Card/Next"}, {"ThirdInstructions", "Card/Play"}};
    static const std::pair<const char*, Key> keys[] = {
        {"LeftTap", Key::Left}, {"RightTap", Key::Right}, {"DownTap", Key::Down}};
    for (const auto& [page, button] : buttons) {
        if (look.Showing(page)) {
            player.Shot(fmt::format("tutorial-{}", page));
            player.Tap(fmt::format("{}{}/{}", PAGES, page, button));
            player.Await([page = page](const Look& now) { return !now.Showing(page); },
                         Player::ANSWER_SECONDS, fmt::format("the page after {}", page));
            return true;
        }
    }
    for (const auto& [page, key] : keys) {
        if (look.Showing(page)) {
            player.Shot(fmt::format("tutorial-{}", page));
            const auto gone = [page = page](const Look& now) { return !now.Showing(page); };
            player.Hold(key, gone, fmt::format("the guide {}", page));
            return true;
        }
    }
    if (look.Showing("UIExplanation")) {
        player.Shot(fmt::format("tutorial-explained-{}", look.explained));
        player.Tap(std::string(PAGES) + "UIExplanation/MaskObjects");
        player.Await([&](const Look& now) { return now.explained != look.explained; },
                     Player::ANSWER_SECONDS, "the next part of the explanation");
        return true;
    }
    return false;
}

// A quiz or the bonus over the round is answered as one who knows the answers: each page's
// picture the first time it shows, then the next press; true when one was up.
bool AnswerQuiz(Player& player, const Look& look) {
    if (look.quiz.empty()) {
        return false;
    }
    static std::set<std::string> pictured;
    const std::string name = fmt::format("quiz-{}-{}", look.quiz, look.quizPage);
    if (!look.quizPress.empty() && pictured.insert(name).second) {
        player.Shot(name);
    }
    if (look.quizBoard) {
        static int turn = 0;
        static constexpr Key ARROWS[] = {Key::Left, Key::Up, Key::Right, Key::Down};
        player.Press(ARROWS[turn++ % 4]);
        return true;
    }
    if (!look.quizPress.empty()) {
        player.Tap(look.quizPress);
    }
    player.Await(
        [&](const Look& now) {
            return now.quiz != look.quiz || now.quizPage != look.quizPage ||
                   now.quizPress != look.quizPress || now.Asking();
        },
        Player::ANSWER_SECONDS, "the quiz to answer");
    return true;
}

// Steers the falling block one column towards the one chosen, or drops it there.
void PlayBlock(Player& player, const Look& look, bool seek) {
    const int column = ChooseColumn(seek);
    if (column >= 0 && column != look.fallingColumn) {
        player.Press(column < look.fallingColumn ? Key::Left : Key::Right);
        player.Await(
            [&](const Look& now) {
                return now.fallingColumn != look.fallingColumn ||
                       now.fallingBlock != look.fallingBlock || !now.InPlay() || now.Asking() ||
                       !now.quiz.empty();
            },
            Player::ANSWER_SECONDS, "the block to move");
        return;
    }
    player.Hold(
        Key::Down,
        [&](const Look& now) {
            return now.fallingBlock != look.fallingBlock || !now.InPlay() || now.Asking() ||
                   !now.quiz.empty();
        },
        "the block to land");
}

// One move of play (the tutorial answered, or the falling block steered or dropped), then the
// next thing to answer: the round deals the next block within ten seconds.
Look PlayOn(Player& player, const Look& look, bool seek) {
    if (!AnswerTutorial(player, look) && !AnswerQuiz(player, look)) {
        if (look.fallingBlock) {
            PlayBlock(player, look, seek);
        } else if (!look.InPlay()) {
            throw StepFailed("the round left play before its end (state " + look.state + ")");
        }
    }
    return player.Await(
        [](const Look& now) {
            return now.fallingBlock || now.Asking() || !now.quiz.empty() ||
                   now.state != "GamePlayState";
        },
        10, "the next block");
}

// Plays until the game is over, answering the tutorial; it looks for kanji and words until it
// has made both (or tried for a while), then lets the blocks pile up. Pictures of the first
// kanji and word made when `pictures`.
Look PlayToGameOver(Player& player, bool pictures) {
    constexpr int SEEKING_BLOCKS = 20;
    Look look = player.See();
    bool kanjiShown = !pictures, wordShown = !pictures;
    int blocks = 0;
    for (const void* last = nullptr; look.state != "GameOverState";) {
        blocks += look.fallingBlock && look.fallingBlock != last ? 1 : 0;
        last = look.fallingBlock ? look.fallingBlock : last;
        const bool seek = (look.kanjiMade == 0 || look.wordsMade == 0) && blocks < SEEKING_BLOCKS;
        look = PlayOn(player, look, seek);
        if (look.kanjiMade > 0 && !kanjiShown) {
            kanjiShown = true;
            player.Shot("first-kanji");
        }
        if (look.wordsMade > 0 && !wordShown) {
            wordShown = true;
            player.Shot("first-word");
        }
    }
    return look;
}

// ---- the journey ----

// A stage of the journey; its failure names it.
void Stage(const char* name, const std::function<void()>& steps) {
    try {
        steps();
    } catch (const StepFailed& failed) {
        throw StepFailed(fmt::format("{}: {}", name, failed.what()));
    }
}

void FirstStart(Player& player) {
    player.Await([](const Look& look) { return look.popUp == "LocalizationPopUp"; }, 30,
                 "the language pop-up of a first start");
    player.Shot("language");
    Tap(player, fmt::format("{}{}{}Flag", POPUPS, FLAGS, Journey::Chosen().language));
    player.Await([](const Look& look) { return look.popUp == "SpeedPopUp"; }, 30,
                 "the speed question once the language is set up");
    player.Shot("speed");
    Tap(player, std::string(POPUPS) + SLOW);
    player.Await(OnTitle, Player::ANSWER_SECONDS, "the title after the speed");
    player.Shot("title");
}

// A round from the title to its game-over pop-up and back to the title through Menu.
Look RoundToTheEnd(Player& player, bool pictures) {
    Tap(player, CONTINUE);
    player.Await([](const Look& look) { return look.InPlay() || look.Asking(); }, 10,
                 "a round after Continue");
    const Look over = PlayToGameOver(player, pictures);
    player.Await([](const Look& look) { return look.popUp == "GameOverPopUp"; },
                 Player::ANSWER_SECONDS, "the game-over pop-up");
    if (pictures) {
        player.Shot("game-over");
    }
    Tap(player, std::string(POPUPS) + MENU);
    player.Await(OnTitle, Player::ANSWER_SECONDS, "the title after Menu");
    return over;
}

void TutorialAndRound(Player& player) {
    const Look over = RoundToTheEnd(player, true);
    EXPECT_GT(over.kanjiMade, 0) << "a round with merges";
    EXPECT_GT(over.wordsMade, 0) << "a round with words";
    player.Shot("title-after-game-over");
    // A long recorded session (ZV_JOURNEY_MINUTES) plays more rounds before it goes on.
    const char* minutes = std::getenv("ZV_JOURNEY_MINUTES");
    const double end = minutes ? std::atof(minutes) * 60 : 0;
    while (player.See().seconds < end) {
        RoundToTheEnd(player, false);
    }
}

// The landed blocks the round was left with.
std::string NewRoundAndBack(Player& player) {
    Tap(player, CONTINUE);
    const Look fresh = player.Await(
        [](const Look& look) { return look.InPlay() && look.fallingBlock && !look.Asking(); }, 10,
        "a new round after Continue");
    EXPECT_EQ(fresh.score, 0) << "Continue after a game over starts a new round";
    player.Shot("new-round");
    Look look = fresh;
    for (int blocks = 0; blocks < 3;) {
        const Look next = PlayOn(player, look, true);
        blocks += next.fallingBlock && next.fallingBlock != look.fallingBlock ? 1 : 0;
        look = next;
    }
    // The round saves itself once a second of play: two more seconds hold the landed blocks.
    const int played = look.secondsPlayed;
    look = player.Await(
        [&](const Look& now) { return now.secondsPlayed >= played + 2 || !now.InPlay(); }, 10,
        "the round saved");
    player.Shot("mid-round");
    Tap(player, BACK);
    const Look title = player.Await(OnTitle, Player::ANSWER_SECONDS, "the title after Back");
    player.Shot("back-to-menu");
    return title.landed;
}

void MenusAndQuit(Player& player) {
    Open(player, SETTINGS, "SettingsPopUp", "settings");
    Close(player, "SettingsPopUpParent/SettingsPopUp");
    Open(player, STATISTICS, "StatsPopUp", "statistics");
    Close(player, "StatsPopUpParent/StatsPopUp");
    Open(player, HELP, "HelpPopUp", "help");
    Close(player, "HelpPopUpParent/HelpPopUp");
    player.PressToQuit();
}

void SecondStart(Player& player, const std::string& savedGrid) {
    player.Await(OnTitle, 30, "the title of a second start");
    player.Shot("second-start");
    Tap(player, CONTINUE);
    // The saved round's falling block comes back with it, a frame or more after play resumes.
    const Look look = player.Await(
        [](const Look& now) { return now.InPlay() && now.fallingBlock && !now.Asking(); }, 10,
        "the resumed round");
    // The falling block comes back at the top, the landed ones where they lay.
    EXPECT_EQ(look.landed, savedGrid) << "the round left mid-way comes back";
    player.Shot("round-resumed");
    player.Press(Key::Escape);
    player.Await(OnTitle, Player::ANSWER_SECONDS, "the title after Escape in play");
    player.PressToQuit();
}

// A new player's first hour in the window, driven only by input events at points the game's own
// layout gives: first start, language, speed, the whole tutorial, a round with merges and words
// to its end, Menu, Continue (a new round), back to the menu mid-round, settings, statistics,
// the help, and a second start that resumes the round. Each step waits for the screen to answer
// and keeps its picture in <build>/screenshots/journey.
TEST(WindowJourney, APlayersFirstHourAnswersEveryStep) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    ASSERT_EQ(std::system("command -v xdotool import >/dev/null"), 0);
    std::filesystem::remove_all(Shots());
    std::filesystem::create_directories(Shots());
    Home home;
    std::string savedGrid;
    Start first{"first-start", [&](Player& player) {
                    Stage("first start", [&] { FirstStart(player); });
                    Stage("the tutorial and a round to its end", [&] { TutorialAndRound(player); });
                    Stage("Continue, a new round and back",
                          [&] { savedGrid = NewRoundAndBack(player); });
                    Stage("the menus", [&] { MenusAndQuit(player); });
                }};
    Start second{"second-start", [&](Player& player) {
                     Stage("a second start", [&] { SecondStart(player, savedGrid); });
                 }};
    for (Start* start : {&first, &second}) {
        home.Launch();
        RunStart(*start, start == &second ? first.shots : 0);
        ASSERT_EQ(start->failure, "") << start->name;
        EXPECT_FALSE(start->endedByUs) << "Escape on the title quits";
    }
}

}  // namespace
