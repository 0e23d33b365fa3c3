/*
 * Plays the real game in a window and takes one picture per power-up, in each of the player's
 * looks. A test hands ShootWhen two functions: one that fills the grid and usually fires a
 * power-up, and one that says when the round shows what the picture is for. Two behaviours carry
 * them inside the scene: the first stages the grid once the player controls a falling block, the
 * second ends the run when the condition has held. Conditions read the live round and views
 * through their static instances, which may be null while scenes load.
 */
#include "engine/core/Behaviour.h"
#include "engine/ui/UiText.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/SpecialAttackController.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/grid/view/GridView.h"
#include "src/grid/view/PowerupFlyInView.h"
#include "src/language/KanjiControl.h"
#include "src/language/LocalizationController.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "tests/src/shell/window/QuitWhen.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace engine;
using zorvane::BlockGridController;
using zorvane::GridPosition;
using zorvane::QuitWhen;
using zvtest::LookWindowFixture;
using zvtest::PlayerLooks;
using State = BlockGridController::GAMEPLAY_STATE;

// Once the round falls under the player's control, sets its grid up for one picture.
class StageWhenPlaying : public Behaviour {
  public:
    std::function<void(BlockGridController&)> setUp;
    void Update() override {
        BlockGridController* round = BlockGridController::current.Get();
        // Waits for the controlled fall, so the staging starts from a known point of the turn and
        // not in the middle of a check or a sweep.
        if (setUp && round && BlockGridController::IsRunning() &&
            round->State() == State::CONTROLLED_FALL) {
            // Clears what the round had begun before the picture's own blocks go in.
            round->RestartRound();
            // Taking the function out as it is called makes the staging happen once; otherwise
            // each later controlled fall would restart the round.
            std::exchange(setUp, nullptr)(*round);
        }
    }
};

zorvane::KanjiBlockPtr Place(BlockGridController& round, const char* literal, GridPosition at,
                             bool powered = false) {
    zorvane::KanjiBlockPtr block =
        round.SpawnKanjiBlock(zorvane::KanjiControl::CreateKanji(literal)->Index(), at);
    // Power is set through the round after the spawn, for ordinary blocks too, so the block's
    // state follows the argument and not whatever the spawn gave it.
    round.SetPowered(block, powered);
    return block;
}

// Met before unless `isFirstSighting`, so only that picture shows the trophy pop-up.
void Fire(BlockGridController& round, const zorvane::KanjiBlockPtr& source,
          bool isFirstSighting = false) {
    // A power-up that counts as unseen would raise the trophy pop-up over the sweep being
    // pictured.
    if (!isFirstSighting) {
        zorvane::SpecialAttackModel::SetSpecialAttackCounterToSeen(source->kanji);
    }
    // The source is queued before the state changes, so the check that follows finds a power-up
    // waiting to be fired.
    round.AddToActivatedPoweredUpList({source, source->kanji});
    round.SetState(State::CHECK_STATE_CHANGE);
}

// The power-ups in play, in each of the player's looks, after the tutorial: each picture is
// taken once the round has reached what it shows.
class WindowPowerups : public LookWindowFixture {
  protected:
    void SetUp() override {
        LookWindowFixture::SetUp();
        for (const char* flag :
             {"inputTutorialHappened", "kanjiTutorialHappened", "wordTutorialHappened",
              "thirdInstructionsHappened", "HasSpeedCheckinBeenSelected",
              "SetInputLearningCheckInSelected"}) {
            Prefs::SetInt(flag, 1);
        }
    }
    // Builds the run around the two functions: play starts in the chosen language, the stage node
    // waits for its moment, and the quit node polls the condition. The look's name goes in front
    // of the picture's name, so the looks don't overwrite each other's files.
    void ShootWhen(const std::string& name, std::function<void(BlockGridController&)> setUp,
                   std::function<bool()> reached) {
        // The language is copied into a string of its own, because the work runs later than this
        // call.
        const auto play = zvtest::Later([language = std::string(GetParam().language)] {
            zorvane::LocalizationController::SetLanguage(language);
            zorvane::Managers::Game()->SetState<zorvane::GamePlayState>();
        });
        // Shared ownership lets the condition, which is moved into a component, and this function
        // look at the same flag, even after the scene and its nodes are gone.
        auto wasReached = std::make_shared<bool>(false);
        zvtest::Picture shot(
            Shoot(std::string(GetParam().name) + "-" + name, 3000, [&](Scene& main) {
                play(main);
                main.CreateNode("Stage").AddComponent<StageWhenPlaying>().setUp = setUp;
                // In play (the score header drawn) and at what the picture shows.
                const std::string header = InGerman() ? "Punkte" : "Score";
                main.CreateNode("Quit").AddComponent<QuitWhen>().condition =
                    [this, header, reached, wasReached, seen = 0]() mutable {
                        // The condition must hold at three checks in a row, and one miss starts
                        // the count again, so a state that only flickers past isn't pictured.
                        seen = Shown(header) > 0 && reached() ? seen + 1 : 0;
                        *wasReached = seen >= 3;
                        // The flag is rewritten at each check. It ends true only if the condition
                        // ended the run, which tells that apart from a run that used up its
                        // frames.
                        return *wasReached;
                    };
            }));
        ASSERT_TRUE(shot.Loaded());
        EXPECT_TRUE(*wasReached) << name << ": the picture was taken before the round showed it";
    }
    // False while there is no round or no sweep under way, so a picture can't be taken before the
    // sweep starts or after it has been dropped. The test is for at least the given number, as a
    // poll may come later than the exact step.
    static bool SweptGroups(size_t groups) {
        const BlockGridController* round = BlockGridController::current.Get();
        return round && round->Value().sweep && round->Value().sweep->nextGroup >= groups;
    }
};

TEST_P(WindowPowerups, RowSweep) {
    ShootWhen(
        "row-sweep",
        [](BlockGridController& round) {
            // The row is full but for x = 2, where the source goes. The extra block one row up
            // lies outside the swept row and should still stand in the picture.
            for (const auto& [literal, x] : {std::pair{"木", 0}, {"林", 1}, {"日", 3}, {"月", 4}}) {
                Place(round, literal, {x, 0});
            }
            Place(round, "山", {0, 1});
            Fire(round, Place(round, "並", {2, 0}, true));
        },
        [] { return SweptGroups(4); });
}

TEST_P(WindowPowerups, Explosion) {
    ShootWhen(
        "explosion",
        [](BlockGridController& round) {
            for (int x = 0; x < 5; ++x) {
                for (int y = 0; y < 3; ++y) {
                    // The two kanji alternate like a chessboard over 15 cells, starting with 日 at
                    // {0, 0}.
                    Place(round, (x + y) % 2 ? "木" : "日", {x, y});
                }
            }
            Fire(round, Place(round, "爆", {2, 3}, true));
        },
        [] { return SweptGroups(2); });
}

TEST_P(WindowPowerups, ShapeSweep) {
    ShootWhen(
        "shape-sweep",
        [](BlockGridController& round) {
            // Two full rows lie under the source, which stands on the middle column, so a shape
            // centred on it has blocks to sweep below.
            for (int x = 0; x < 5; ++x) {
                Place(round, x % 2 ? "月" : "山", {x, 0});
                Place(round, x % 2 ? "口" : "川", {x, 1});
            }
            Fire(round, Place(round, "火", {2, 2}, true));  // the fire shape
        },
        [] { return SweptGroups(3); });
}

// The kanji grows over the grid with its emoji and meaning as it fades, just after it fired.
TEST_P(WindowPowerups, FlyIn) {
    ShootWhen(
        "fly-in",
        [](BlockGridController& round) {
            Place(round, "木", {1, 0});
            Fire(round, Place(round, "火", {2, 0}, true));
        },
        [] {
            const auto* flyIn = zorvane::PowerupFlyInView::instance.Get();
            // The scale alone isn't enough, since a hidden node keeps whatever scale it has; it
            // must also be active in the hierarchy. Waiting for 0.8 lets the kanji grow large
            // enough to be seen.
            return flyIn && flyIn->kanjiFlyIn->ActiveInHierarchy() &&
                   flyIn->kanjiFlyIn->localScale.x > 0.8f;
        });
}

// The block sweeps left along its row trailing its streak.
TEST_P(WindowPowerups, DirectionSweep) {
    ShootWhen(
        "direction-sweep",
        [](BlockGridController& round) {
            // The source starts at the right edge with a block in each of the four cells ahead of
            // it. Its own cell isn't among the groups, so two groups mean x = 3 and x = 2 are
            // swept while x = 1 and x = 0 still stand.
            for (const auto& [literal, x] : {std::pair{"木", 0}, {"林", 1}, {"日", 2}}) {
                Place(round, literal, {x, 0});
            }
            Place(round, "山", {3, 0});
            Fire(round, Place(round, "左", {4, 0}, true));
        },
        [] { return SweptGroups(2); });
}

// The first power-up the player meets pops the trophy box up.
TEST_P(WindowPowerups, FirstSighting) {
    ShootWhen(
        "first-sighting",
        [](BlockGridController& round) {
            Place(round, "木", {1, 0});
            // The last argument leaves the power-up's seen counter alone, so firing it counts as a
            // first meeting.
            Fire(round, Place(round, "並", {2, 0}, true), true);
        },
        [this] {
            // The pop-up must be active and almost fully faded in, and its label must hold the
            // unlock text, so that another message in the same box doesn't pass for this one.
            const auto* popUp = zorvane::CoinsEarnedPopupController::instance.Get();
            return popUp && popUp->coinsAddedPopup->activeSelf() &&
                   popUp->canvasGroup->alpha > 0.99f &&
                   popUp->label->text.find(
                       engine::UiText("powerupunlocked",
                                      zorvane::SpecialAttackController::unlockedPopupText)
                           .Shown(false)) != std::string::npos;
        });
}

TEST_P(WindowPowerups, HintMarkers) {
    ShootWhen(
        "hint-markers",
        [](BlockGridController& round) {
            // Sets the marker counter directly, so no power-up has to be fired and the round stays
            // in its controlled fall.
            zorvane::SpecialAttackModel::blockMarkerAppearanceCounter = 3;
            // Three towers of three blocks leave columns 1 and 3 as gaps, each with a single 木 at
            // the bottom.
            for (int y = 0; y < 3; ++y) {
                Place(round, "飛", {0, y});
                Place(round, "飛", {2, y});
                Place(round, "飛", {4, y});
            }
            Place(round, "木", {1, 0});
            Place(round, "木", {3, 0});
            // The queue is reduced to the same kanji that lies in the gaps, which fixes what the
            // hints are worked out for.
            round.GetKanjiQueue()->SetIndexList(
                {zorvane::KanjiControl::CreateKanji("木")->Index()});
        },
        [] {
            const BlockGridController* round = BlockGridController::current.Get();
            const auto* grid = round ? round->node().GetComponent<zorvane::GridView>() : nullptr;
            // The column counter has to pass the last column as well, because markers can be
            // present while the pass over the columns is still going on.
            return grid && grid->AreBlockMarkersPresent() &&
                   round->Value().hintMarkers.column > zorvane::HintMarkers::columns;
        });
}

// Runs each test above once per look, with the look's name in the test name.
INSTANTIATE_TEST_SUITE_P(WindowLooks, WindowPowerups, testing::ValuesIn(PlayerLooks()),
                         zvtest::LookName);

}  // namespace
