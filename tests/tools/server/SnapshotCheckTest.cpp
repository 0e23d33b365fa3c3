/*
 * Checks that a score is read from a saved snapshot only when the snapshot has the expected shape.
 * One route gives a payload and its password to TotalScore, the other saves a JSON tree and gives
 * its bytes to TotalScoreOfBinary. The refusals start from the same small valid tree and spoil one
 * thing at a time.
 */
#include "tools/server/SnapshotCheck.h"

#include "engine/store/Settings.h"
#include "src/language/JSONNode.h"
#include "tests/server/AccountServer.h"

#include <gtest/gtest.h>

namespace zorvane::server {
namespace {

std::optional<int32_t> ScoreOf(const JSONNode& root) {
    return SnapshotCheck::TotalScoreOfBinary(*root.SaveToBinary());
}

JSONNode Snapshot(int score) {
    // The node is const yet takes new members, so const covers the handle and not the tree behind
    // it.
    const JSONNode root = JSONNode::NewObject();
    root["data"]["int"]["totalScore"].SetInt(score);
    root["data"]["string"]["gameData"].SetValue("x");
    root["data"]["float"]["volume"].SetFloat(0.25f);
    return root;
}

TEST(SnapshotCheck, ReadsTheScoreOfTheGamesPayload) {
    const std::string payload = zvtest::AccountServer::Payload(1234);
    EXPECT_EQ(SnapshotCheck::TotalScore(payload, engine::Settings::Get("store.password")), 1234);
    EXPECT_EQ(SnapshotCheck::TotalScore(payload, "otherkey"), std::nullopt);
    EXPECT_EQ(ScoreOf(Snapshot(1234)), 1234);
    // A score of 0 is a real result and must stay distinct from nullopt.
    EXPECT_EQ(ScoreOf(Snapshot(0)), 0);
}

TEST(SnapshotCheck, RefusesOtherShapes) {
    const JSONNode noFloat = Snapshot(5);
    noFloat["data"].Remove("float");
    EXPECT_EQ(ScoreOf(noFloat), std::nullopt);
    const JSONNode textScore = Snapshot(5);
    textScore["data"]["int"]["totalScore"].SetValue("many");
    EXPECT_EQ(ScoreOf(textScore), std::nullopt);
    const JSONNode deep = Snapshot(5);
    deep["data"]["string"]["nested"]["deeper"].SetValue("1");
    EXPECT_EQ(ScoreOf(deep), std::nullopt);
    const JSONNode wide = Snapshot(5);
    // Counting up to and including maxMembers adds one key more than the limit, even before
    // totalScore is counted.
    for (int i = 0; i <= SnapshotCheck::maxMembers; ++i) {
        wide["data"]["int"]["k" + std::to_string(i)].SetInt(i);
    }
    EXPECT_EQ(ScoreOf(wide), std::nullopt);
    auto bytes = *Snapshot(5).SaveToBinary();
    bytes.push_back(0);
    EXPECT_EQ(SnapshotCheck::TotalScoreOfBinary(bytes), std::nullopt) << "trailing bytes";
    // The extra zero is still there, so dropping 3 bytes leaves the snapshot 2 short of its true
    // end.
    bytes.resize(bytes.size() - 3);
    EXPECT_EQ(SnapshotCheck::TotalScoreOfBinary(bytes), std::nullopt) << "cut short";
}

}  // namespace
}  // namespace zorvane::server
