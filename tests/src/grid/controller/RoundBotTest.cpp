/*
 * Plays a long game with random keys and compares the drawn blocks with the model after every
 * frame. Each pass of the loop may change a key, advances one frame, records it in the trace and
 * calls Disagreement, which returns an empty text when all is well. The key choices come from one
 * seeded generator, so a change to the order or number of its draws changes the whole game and
 * with it the recorded trace.
 */
#include "engine/core/Log.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/src/grid/controller/RoundTrace.h"

#include <chrono>
#include <random>
#include <set>

namespace {

using namespace zvtest;
using engine::Key;

// What the player sees agrees with the model: every block of the grid has its object, every
// object has its block, and each resting object (not stepping sideways, not shoved by a clear)
// stands on its block's cell.
std::string Disagreement() {
    const BlockGridController& round = *BlockGridController::current;
    const zorvane::KanjiBlockList inGrid = round.Model().GetAllKanjiBlocks();
    // Equal counts complete the check below: it finds a block without an object, but an object
    // left over without a block shows only here.
    if (inGrid.size() != round.BlockCount()) {
        return "grid has " + std::to_string(inGrid.size()) + " blocks, the view " +
               std::to_string(round.BlockCount());
    }
    // The cast to a reference throws if the round's events are not the scene's presenter, so this
    // works only for a round played with views.
    const auto& views = dynamic_cast<const zorvane::RoundPresenter&>(round.Events());
    for (const zorvane::KanjiBlockPtr& block : inGrid) {
        zorvane::KanjiBlockController* shown = views.ObjectOf(block);
        if (!round.HasLiveObject(block) || !shown) {
            return "no object for " + block->ToString();
        }
        zorvane::KanjiBlockController& object = *shown;
        const bool stepping =
            (round.IsMovingSideways() && block == round.ControlledBlock()) ||
            !object.View().IsAtRest();
        const engine::Vector3 at = BlockGridController::GridToPosition(block->gridPosition);
        // Compared without a tolerance, so an object at rest must stand exactly where
        // GridToPosition puts it; depth is not compared.
        if (!stepping &&
            (object.node().localPosition.x != at.x || object.node().localPosition.y != at.y)) {
            return block->ToString() + " is drawn elsewhere";
        }
    }
    return {};
}

// Ten minutes of play at 120 frames a second by a seeded bot pressing random keys; lost rounds
// restart at once.
TEST_F(RoundFixture, TenMinutesOfRandomPlayKeepTheViewOnTheModelAndLogNoFault) {
    std::vector<std::string> faults;
    engine::Log::SetSink(
        [&faults](engine::Log::Level level, std::string_view category, std::string_view message) {
            // A machine without a sound card says so once; that is not the round's fault.
            if (level != engine::Log::Level::Info && category != "AudioDevice") {
                faults.push_back(std::string(category) + ": " + std::string(message));
            }
        });
    Play();
    std::mt19937 bot(2024);
    std::set<Key> held;
    int rounds = 1;
    int spawns = 0;
    size_t lastCount = 0;
    RoundTrace trace;
    const auto start = std::chrono::steady_clock::now();
    constexpr int FRAMES = 10 * 60 * 120;
    for (int frame = 0; frame < FRAMES; ++frame) {
        BlockGridController& round = Round();
        // One choice every sixth frame makes 20 a second, or 12000 over the 72000 frames.
        if (frame % 6 == 0) {
            const Key keys[] = {Key::Left, Key::Right, Key::Down, Key::Space};
            const Key key = keys[bot() % 4];
            // A held key that is drawn again is let go, with no second draw. A free key is pressed
            // about two times in three; otherwise nothing happens.
            const bool down = !held.contains(key) && bot() % 3 != 0;
            if (down || held.contains(key)) {
                Hold(key, down);
                down ? (void)held.insert(key) : (void)held.erase(key);
            }
        }
        runner.Wait(1);
        trace.Frame(frame);
        // Counts frames in which the number of blocks rose, so a block that arrives as another
        // leaves is missed.
        if (round.BlockCount() > lastCount) {
            ++spawns;
        }
        lastCount = round.BlockCount();
        const std::string problem = Disagreement();
        ASSERT_EQ(problem, "") << "frame " << frame << "\n" << round.Model().ToString();
        if (zorvane::Managers::Game()->IsIn<zorvane::GameOverState>()) {
            round.RestartRound();
            zorvane::Managers::Game()->SetState<zorvane::GamePlayState>();
            // Without this, the first block of the new round would be measured against the full
            // grid of the lost one and not be counted.
            lastCount = 0;
            ++rounds;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::Log::SetSink({});
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(spawns, 100);
    EXPECT_GT(rounds, 1) << "random play fills the grid";
    trace.ExpectGolden("round-bot-2024");
    // Played seconds per real second: a run that takes 20 s gives 30.
    RecordProperty("realTimeMultiple", std::to_string(600 / seconds));
    std::printf("10 min of play in %.2f s (%.0fx real time), %d rounds, %d blocks\n", seconds,
                600 / seconds, rounds, spawns);
}

}  // namespace
