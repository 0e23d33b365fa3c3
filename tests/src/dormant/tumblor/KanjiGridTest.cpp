/*
 * Plays the block game's grid and input rules in a small scene. Grid tests place one-block shapes
 * at cells and let a frame pass so that the blocks take their kanji; then they ask the grid for
 * joins, runs or words and look at which shapes are marked for destruction. Blocks of the queue
 * kind draw from one queue that they share. The input tests sort touch releases by path and time,
 * and steer a falling shape by keys.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "src/dormant/tumblor/BlockKanji.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/language/Kanji.h"
#include "tests/src/dormant/tumblor/TumblorScene.h"

#include <set>

namespace zvtest {
namespace {

using zorvane::BlockKanji;
using zorvane::GridKanjiModel;
using zorvane::PlayerInputManager;

class KanjiGrid : public TumblorScene {
  protected:
    // A shape of one block holding this kanji at a cell.
    BlockKanji& Single(const char* literal, int x, int y) {
        // The cell is set on the root, and the block sits under it with no offset, so both share
        // the position. The kanji is taken only when a frame runs, which lets a caller still
        // change the setting type after this returns.
        engine::Node& root = holder->CreateChild("Single");
        root.localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
        engine::Node& block = root.CreateChild("Block");
        block.tag = "Block";
        BlockKanji& kanji = block.AddComponent<BlockKanji>();
        kanji.kanjiSettingType = BlockKanji::KANJI_SETTING_TYPE::PRESET;
        kanji.kanjiPreset = literal;
        root.CreateChild("Pivot");
        return kanji;
    }
};

TEST_F(KanjiGrid, TheLandedBlockTakesTheKanjiItsNeighbourAndItMakeUp) {
    BlockKanji& sun = Single("日", 3, 0);
    BlockKanji& moon = Single("月", 4, 0);
    runner.Wait(1);  // the blocks take their kanji
    // Read before the join, which changes the landed block's count: it ends up with the sum of
    // both.
    const int counts = sun.GetComponentCount() + moon.GetComponentCount();
    EXPECT_EQ(kanjiGrid->UpdateModelGrid(&moon), 2);
    EXPECT_EQ(moon.kanji().Literal(), "明");
    EXPECT_EQ(moon.GetComponentCount(), counts);
    // Destruction is only requested here, so the node can still be read in this frame. The
    // neighbour goes with its whole shape, while the landed block stays and becomes 明.
    EXPECT_TRUE(sun.node().parent()->IsDestroyRequested());
    EXPECT_FALSE(moon.node().IsDestroyRequested());
    EXPECT_EQ(kanjiGrid->model.GetBlockKanji(3, 0), nullptr) << "not placed again this frame";
}

TEST_F(KanjiGrid, RunsAreTriedInWindowsOfThreeThenTwo) {
    using W = std::pair<size_t, size_t>;
    // Each pair is a start and a length. Five blocks allow starts 0 to 2 for length three and 0 to
    // 3 for length two, the longer windows first; a run of two has no window of three.
    EXPECT_EQ(GridKanjiModel::WindowsOf(5),
              (std::vector<W>{{0, 3}, {1, 3}, {2, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(GridKanjiModel::WindowsOf(2), (std::vector<W>{{0, 2}}));
}

TEST_F(KanjiGrid, TheWindowIsFiveByFiveCutAtTheEdges) {
    BlockKanji& corner = Single("日", 0, 0);
    Single("本", 2, 0);
    Single("木", 3, 0);  // outside the window of (0, 0)
    Single("山", 0, 2);
    runner.Wait(1);
    kanjiGrid->CheckState();
    const auto runs = kanjiGrid->model.FindChainsInGrid(&corner);
    std::vector<std::string> literals;
    for (const auto& run : runs) {
        literals.push_back(GridKanjiModel::GetStringFromBlockList(run));
    }
    // The rows come first, then the columns. In row 0 the gap at x = 1 separates 日 from 本, and row
    // 2 gives 山; column 0 then gives 日 and 山, and column 2 gives 本. A single block counts as a
    // run.
    EXPECT_EQ(literals, (std::vector<std::string>{"日", "本", "山", "日", "山", "本"}));
}

TEST_F(KanjiGrid, AWordRemovesEveryBlockWithinItsLengthOfItsBlocks) {
    BlockKanji& sun = Single("日", 3, 0);
    BlockKanji& book = Single("本", 4, 0);
    BlockKanji& near = Single("山", 4, 2);  // 2 above 本
    BlockKanji& far = Single("川", 7, 0);   // 3 right of 本
    runner.Wait(1);
    // CheckWords takes no arguments, so the current block and the state of the grid are both set
    // up before it.
    kanjiGrid->SetCurrentBlock(&book);
    kanjiGrid->CheckState();
    EXPECT_TRUE(kanjiGrid->CheckWords());
    // 日本 is two long, so the reach is two cells: 山 goes although it is not part of the word, and 川
    // at three cells stays.
    for (BlockKanji* gone : {&sun, &book, &near}) {
        EXPECT_TRUE(gone->node().parent()->IsDestroyRequested()) << gone->kanji().Literal();
    }
    EXPECT_FALSE(far.node().parent()->IsDestroyRequested());
}

TEST_F(KanjiGrid, AComponentInARunKeepsItFromBeingAWord) {
    Single("日", 3, 0);
    BlockKanji& book = Single("本", 4, 0);
    runner.Wait(1);
    // The negative index makes this block a component. Next to 日本 it makes a run of three, and the
    // word inside that run no longer counts, though the same two blocks form a word in the test
    // above.
    Single("", 5, 0).SetKanji(zorvane::Kanji(-1));
    runner.Wait(1);
    kanjiGrid->SetCurrentBlock(&book);
    kanjiGrid->CheckState();
    EXPECT_FALSE(kanjiGrid->CheckWords());
}

TEST_F(KanjiGrid, TheSharedQueueRefillsWithTheImmediatePartsOfRandomKanji) {
    std::vector<std::string> added;
    engine::Log::SetSink([&](engine::Log::Level, std::string_view, std::string_view line) {
        if (line.substr(0, 6) == "Added ") {
            // Cuts the fixed 6 bytes before the kanji and the 9 after it, leaving the literal
            // alone.
            added.emplace_back(line.substr(6, line.size() - 6 - 9));
        }
    });
    auto& queue = BlockKanji::indexQueue();
    queue.assign({20, 21, 22});
    Single("", 0, 0).kanjiSettingType = BlockKanji::KANJI_SETTING_TYPE::QUEUE;
    runner.Wait(1);
    EXPECT_TRUE(added.empty()) << "three queued: no refill";
    EXPECT_EQ(queue.size(), 2u);
    BlockKanji& next = Single("", 1, 0);
    next.kanjiSettingType = BlockKanji::KANJI_SETTING_TYPE::QUEUE;
    runner.Wait(1);
    size_t parts = 0;
    for (const std::string& literal : added) {
        // A kanji without parts goes into the queue itself, so it counts as one.
        parts += std::max<size_t>(1, zorvane::Kanji(literal).GetDealComponents().Hand.size());
    }
    EXPECT_GE(added.size(), 2u);
    EXPECT_LE(added.size(), 5u);
    EXPECT_EQ(next.kanji().Index(), 21) << "the first of the old ones";
    // Two old entries were left; one was drawn and the parts were added, which gives 2 - 1 +
    // parts.
    EXPECT_EQ(queue.size(), 1 + parts);
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});

    queue.assign({0, -44, 0});
    for (int i = 0; i < 3; ++i) {
        // A 0 in front makes each new block draw an index that gives it no kanji of its own. Each
        // ends with one from 10 to 50 instead.
        BlockKanji::indexQueue().push_front(0);
        Single("", 2 + i, 0).kanjiSettingType = BlockKanji::KANJI_SETTING_TYPE::QUEUE;
        runner.Wait(1);
    }
    for (BlockKanji* block : holder->GetComponentsInChildren<BlockKanji>()) {
        // Leaves out the two blocks placed at x = 0 and 1 earlier in this test, whose kanji came
        // from the queue.
        if (block->node().position().x >= 2) {
            EXPECT_GE(block->kanji().Index(), 10);
            EXPECT_LE(block->kanji().Index(), 50);
        }
    }
}

TEST_F(KanjiGrid, MergingAddsTheOtherBlocksCount) {
    BlockKanji& a = Single("口", 0, 0);
    BlockKanji& b = Single("口", 1, 0);
    runner.Wait(1);
    const int before = a.GetComponentCount();
    a.MergeComponent(b);
    EXPECT_EQ(a.GetComponentCount(), before + b.GetComponentCount());
}

TEST(PlayerInputTest, ReleasesTellTapsFromSwipes) {
    using R = PlayerInputManager::Release;
    // The tap time and the last argument stay fixed, so the cases differ only in path and time
    // held. With 1081, a tap at x = 540 gives TurnCw and one at 539.5 gives TurnCcw.
    const auto release = [](engine::Vector2 from, engine::Vector2 to, double held) {
        return PlayerInputManager::ReleaseOf(from, to, held, 0.2f, 1081);
    };
    EXPECT_EQ(release({540, 10}, {540, 10}, 0.2), R::TurnCw) << "held exactly the tap time";
    EXPECT_EQ(release({539.5f, 10}, {539.5f, 10}, 0.1), R::TurnCcw);
    // The longer direction decides: 200 sideways against 20 down is a move to the left.
    EXPECT_EQ(release({500, 500}, {300, 520}, 0.5), R::Left);
    EXPECT_EQ(release({500, 500}, {700, 480}, 0.5), R::Right);
    EXPECT_EQ(release({500, 500}, {510, 800}, 0.5), R::Drop) << "down the screen";
    EXPECT_EQ(release({500, 500}, {500, 200}, 0.5), R::None) << "straight up";
    // Both directions measure exactly 100 here, so neither is longer and nothing happens.
    for (engine::Vector2 diagonal :
         {engine::Vector2{600, 600}, {400, 400}, {600, 400}, {400, 600}}) {
        EXPECT_EQ(release({500, 500}, diagonal, 0.5), R::None);
    }
    // Near 500 a float moves in steps of about 0.00003, so this literal is stored as 500 itself.
    // The release has not moved and was held too long for a tap.
    EXPECT_EQ(release({500, 500}, {500.000001f, 500}, 0.5), R::None);
}

class PlayerInput : public TumblorScene {};

TEST_F(PlayerInput, TheDownKeyDropsFastAndSwitchesTheInputOff) {
    zorvane::TumblorShape& shape = Shape(zorvane::TumblorShape::ShapeType::O, {4, 10, 0});
    zorvane::ShapeMovementController& mover = *shape.movementController;
    input->isActive = true;
    // A value set by hand shows that a sideways key puts the normal interval back besides moving
    // the shape from 4 to 5.
    mover.transitionInterval = 3;
    runner.Key(engine::Key::Right);
    EXPECT_FLOAT_EQ(shape.node().localPosition.x, 5);
    EXPECT_FLOAT_EQ(mover.transitionInterval, mover.normalTransitionInterval);
    runner.Key(engine::Key::Down);
    EXPECT_FALSE(input->isActive);
    EXPECT_FLOAT_EQ(mover.transitionInterval, mover.fastTransitionInterval);
    runner.Key(engine::Key::Left);
    EXPECT_FLOAT_EQ(shape.node().localPosition.x, 5) << "off after the drop";
}

}  // namespace
}  // namespace zvtest
