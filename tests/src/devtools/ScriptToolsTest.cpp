/*
 * Drives the block grid scenario and the fly-in card viewer, both directly and through devtools
 * commands. The grid test wires the language model to a kanji queue, lets the script draw its
 * blocks from that queue, and then reads the log and the grid. The fly-in tests feed key presses
 * and read the tab-separated lines that come back.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/devtools/BlockGridModelTest.h"
#include "src/devtools/TestFlyin.h"
#include "src/grid/model/KanjiBlock.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/model/ModelWiring.h"
#include "tests/src/devtools/DevtoolsRun.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using zvtest::Devtools;

// An empty behaviour, there only to give the queue a component on a scene node.
struct Owner : engine::Behaviour {};

TEST(GridScenarioTest, TheScenarioFindsAWordAndAKanjiAndSpawnsSettleOnEachOther) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    const ModelWiring wiring;
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::InitState(1);
    LearningList::LoadLearningList();
    KanjiQueue queue(model.Scene().CreateNode("script").AddComponent<Owner>());
    // The lambda holds the queue by reference, so the queue must be declared before the script and
    // outlive it.
    BlockGridModelTest script([&queue] { return queue.Dequeue(std::nullopt, 1.0f); });
    const std::vector<std::string> log = script.RunScenario({});
    // Stops here on a short log, since the lines below index entry 2 and the last two.
    ASSERT_GE(log.size(), 9u);
    EXPECT_EQ(log[2], "Is done falling? False");
    EXPECT_FALSE(log.back().starts_with("error")) << log.back();
    EXPECT_FALSE(log[log.size() - 2].starts_with("error")) << log[log.size() - 2];
    ASSERT_TRUE(script.blockGridModel.GetBlock(4, 0));
    EXPECT_EQ(script.blockGridModel.GetBlock(4, 0)->kanji.Literal(), "口");

    int steps = 0;
    // The first two frames run whatever the gravity flag says, and each asks for a spawn. After
    // that the loop goes on until nothing is left to fall. The blocks land in column 4 on top of
    // 口, at rows 1 and 2.
    for (int frame = 0; frame < 2 || script.needToApplyGravity; ++frame) {
        script.startSpawn = frame < 2;
        steps += static_cast<int>(script.Frame().size());
    }
    const KanjiBlockPtr first = script.blockGridModel.GetBlock(4, 1);
    const KanjiBlockPtr second = script.blockGridModel.GetBlock(4, 2);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(script.blockGridModel.GetBlock(4, 3));
    // Fifteen steps bring the first down to row 1; the step that finds both resting is logged too.
    EXPECT_EQ(steps, 16);
}

TEST(GridScenarioTest, TheCommandRunsTheScenarioOnOurTables) {
    const zvtest::DevtoolsRun run = Devtools({"grid-scenario", "--spawns", "2"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_GT(run.lines.size(), 20u * 20);
    for (const std::string& line : run.lines) {
        EXPECT_FALSE(line.starts_with("error")) << line;
    }
}

TEST(FlyinTest, TheCardIsHeldAtBothEndsAndSkipsIndicesThatNameNothing) {
    // Ten characters cover both index columns with their tabs, so a key press past either end must
    // leave both at the limit.
    EXPECT_EQ(Devtools({"flyin", "--start", "2200", "--keys", "R"}).lines.back().substr(0, 10),
              "2200\t2200\t");
    EXPECT_EQ(Devtools({"flyin", "--start", "-180", "--keys", "L"}).lines.back().substr(0, 10),
              "-180\t-180\t");
    const std::vector<std::string> lines =
        Devtools({"flyin", "--start", "1", "--keys", "LL"}).lines;
    // One line for the start and one for each key. The first L moves the index to 0, which names
    // nothing, so the second column and the card stay at 1; the next L reaches -1 and both columns
    // agree again.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with("0\t1\t一\t")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("-1\t-1\t")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(TestFlyin::lineControl)) << lines[2];
}

}  // namespace
}  // namespace zorvane
