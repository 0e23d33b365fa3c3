#include "engine/core/NodeTweens.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/TweenEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kFrame = 0.125;  // exact in binary, so 8 frames are exactly 1 s

class NodeTweensTest : public ::testing::Test {
  protected:
    // Frames of 0.125 s through the real frame loop.
    void Run(int frames) { runner.Run(frames); }

    std::vector<std::string> log;
    HeadlessRunner runner{kFrame};
    Scene& scene = runner.scene();
    Node& node = scene.CreateNode("block");
};

TEST_F(NodeTweensTest, ADestroyedNodeIsLeftAloneButTheRoundStillGetsItsCompletions) {
    TweenLocalMove(node, {10, 0, 0}, 1).OnComplete([&] { log.push_back("moved"); });
    Sequence::Create()
        .Append(TweenScale(node, 0, 0.5f))
        .Append(TweenShakeRotation(node, 0.25f, 90))
        .AppendCallback([&] { log.push_back("cleared"); });
    Run(2);
    const auto token = node.LifeToken();
    scene.RequestDestroy(node);
    Run(1);
    ASSERT_TRUE(token.expired());
    Run(3);  // 0.75 s
    EXPECT_EQ(log, (std::vector<std::string>{"cleared"}));
    Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"cleared", "moved"}));
    EXPECT_EQ(TweenEngine::ActiveCount(), 0u);
}

TEST_F(NodeTweensTest, TheTransformTweenStartedLastWins) {
    // A shove and its return, started 0.125 s into the shove.
    TweenLocalMove(node, {4, 4, 0}, 0.5f);
    TweenLocalRotate(node, {0, 0, 12.5f}, 0.5f);
    Run(1);
    TweenLocalMove(node, {0, 0, 0}, 0.5f);
    TweenLocalRotate(node, {0, 0, 0}, 0.5f);
    Run(6);
    EXPECT_EQ(node.localPosition, (Vector3{0, 0, 0}));
    EXPECT_EQ(node.localEulerAngles, (Vector3{0, 0, 0}));

    // One axis takes that axis over; the older whole-scale tween writes nothing more.
    TweenScale(node, 2, 1);
    Run(2);
    TweenScaleY(node, 0, 0.25f);
    Run(1);  // the newer one starts in this frame
    const float x = node.localScale.x;
    Run(7);
    EXPECT_EQ(node.localScale.y, 0);
    EXPECT_EQ(node.localScale.x, x);
}

TEST_F(NodeTweensTest, WorldMovesAndRelativeTurnsLandWhereAsked) {
    Node& parent = scene.CreateNode("parent");
    parent.localPosition = {5, 0, 0};
    parent.localScale = {2, 2, 2};
    node.SetParent(&parent, false);
    TweenMoveX(node, 9, 0.5f);
    TweenMoveY(node, -4, 0.5f);
    TweenLocalRotate(node, {0, 0, 1260}, 0.5f).SetRelative();
    Node& holder = scene.CreateNode("holder");
    holder.localPosition = {1, 2, 3};
    TweenShakePosition(holder, 0.5f, 1);
    Run(4);
    EXPECT_EQ(holder.localPosition, (Vector3{1, 2, 3}));  // the shake ended where it began
    EXPECT_NEAR(node.position().x, 9, 1e-4f);
    EXPECT_NEAR(node.position().y, -4, 1e-4f);
    EXPECT_NEAR(node.localPosition.x, 2, 1e-4f);
    EXPECT_EQ(node.localEulerAngles.z, 1260);

    bool done = false;
    TweenLocalMoveY(node, 100, 1).OnComplete([&] { done = true; });
    EXPECT_EQ(KillTweens(node, true), 1u);
    EXPECT_TRUE(done);
    EXPECT_EQ(node.localPosition.y, 100);
}

}  // namespace
}  // namespace engine
