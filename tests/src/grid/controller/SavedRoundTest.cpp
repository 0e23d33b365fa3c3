/*
 * Checks that a round survives being stored and restored, and that a damaged save never half
 * loads. A SavedRound becomes a JSON tree, is encoded under DBManager's current password into the
 * gameData preference, and Init(true) reads it back into the grid, score, queue and views;
 * CaptureRound, SaveToJSON and LoadGameStateToJSON give the way back for comparison. A restore
 * expects an empty grid, so a test that has placed blocks calls RestartRound first. The last tests
 * cover saves in progress: their order, a restart in the middle, and a commit that fails.
 */
#include <gmock/gmock.h>
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/round/SavedRound.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/language/DBManager.h"
#include "src/shell/MainMenu.h"
#include "src/shell/UIManager.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/TestHome.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <tuple>

namespace {

using namespace zvtest;
using engine::Prefs;
using zorvane::DBManager;
using zorvane::GridPosition;
using zorvane::JSONNode;
using zorvane::KanjiBlockController;
using zorvane::SavedRound;

class SavedRoundTest : public RoundFixture {
  protected:
    void TearDown() override {
        // The sink set by CatchWarnings holds a pointer to this test, so it is replaced before the
        // shutdown, which may still log, and before the test object goes.
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
        RoundFixture::TearDown();
    }
    static std::string Stored(const JSONNode& tree) {
        return SavedRound::Encode(tree, DBManager::CurrentPassword()).value();
    }
    static SavedRound Decoded() {
        std::string problem;
        const std::optional<JSONNode> tree = BlockGridController::LoadGameStateToJSON();
        EXPECT_TRUE(tree);
        // Zero is the one index refused here; components have negative indices, so a test for
        // values above zero would turn them away.
        const auto known = [](int index) { return index != 0; };
        // A tree that is refused fails the expectation with its reason and yields a default round,
        // while a missing tree throws at value().
        std::optional<SavedRound> saved = SavedRound::FromTree(tree.value(), known, problem);
        EXPECT_TRUE(saved) << problem;
        return saved.value_or(SavedRound{});
    }
    // A fresh controller's restore of this stored text (the grid is empty: nothing was played).
    void RestoreFrom(const std::string& stored) {
        Prefs::SetString("gameData", stored);
        Round().Init(true);
    }
    void CatchWarnings() {
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view, std::string_view) {
            warnings += level == engine::Log::Level::Warning;
        });
    }
    // 休 (two components) and a powered 木 on the floor, 日 falling at (2, 6).
    SavedRound Crafted() const {
        SavedRound saved;
        saved.score = 1234;
        saved.gamePlayState = static_cast<int>(State::CONTROLLED_FALL);
        saved.indexQueue = {Index("月"), Index("亻"), Index("林")};
        saved.kanjiBlocks = {{{0, 0}, Index("休"), 2, false},
                             {{4, 0}, Index("木"), 1, true},
                             {{2, 6}, Index("日"), 1, false}};
        // The falling block is saved as a cell, so this has to name the cell of the third block
        // above; (-1, -1) means none is falling.
        saved.controlledBlock = {2, 6};
        saved.normalTransitionInterval = 0.3f;
        saved.comboCounter = 3;
        return saved;
    }
    KanjiBlockController& At(GridPosition cell) const {
        // The model gives the block and the scene's map gives its object; a cell with no block
        // throws rather than returning null.
        return *Views().Blocks().at(Round().Model().GetBlock(cell.x, cell.y));
    }
    int warnings = 0;
};

TEST_F(SavedRoundTest, APlayedRoundIsSavedEverySecondAndComesBackWhole) {
    // One block gets a component count of 2 and the other a power-up, so a save that lost either
    // would show in the last checks.
    Round().SpawnKanjiBlock(Index("休"), {0, 0})->ManuallySetComponentCount(2);
    Round().SetPowered(Round().SpawnKanjiBlock(Index("木"), {4, 0}), true);
    SetQueue({"日", "月", "亻", "林", "森", "木"});
    Play();
    ASSERT_EQ(Round().State(), State::CONTROLLED_FALL);
    ASSERT_TRUE(WaitFor([] { return !Prefs::GetString("gameData").empty(); }, 1.2));
    runner.Wait(1);
    // Kept as a copy because RestartRound empties the preference; the values to compare are
    // likewise read before it wipes the round.
    const std::string stored = Prefs::GetString("gameData");
    const std::string dump = Round().Model().ToString();
    const GridPosition falling = Falling();
    const int score = Score();
    const std::vector<int> queue = Round().GetKanjiQueue()->ToIndexList();

    Round().RestartRound();
    EXPECT_EQ(Prefs::GetString("gameData"), "") << "a restart clears the saved round";
    RestoreFrom(stored);
    EXPECT_EQ(Round().Model().ToString(), dump);
    EXPECT_EQ(Round().BlockCount(), 3u);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Round().GetKanjiQueue()->ToIndexList(), queue);
    EXPECT_EQ(Round().State(), State::CONTROLLED_FALL);
    ASSERT_NE(Round().ControlledBlock(), nullptr);
    EXPECT_EQ(Falling(), falling);
    EXPECT_TRUE(FallingObject()->IsBlockMoving());
    EXPECT_EQ(At({0, 0}).GetKanjiBlock()->GetComponentCount(), 2);
    EXPECT_TRUE(At({4, 0}).GetKanjiBlock()->isPoweredUp);
    EXPECT_FALSE(At({0, 0}).GetKanjiBlock()->isPoweredUp);
}

// A round saved by an earlier build of the game (its stored text, then what it showed: the
// grid, the score, the queue, the meter's height and minimum, the falling cell and the meter's
// cell colours) comes back the same.
TEST_F(SavedRoundTest, ARoundSavedByAnEarlierBuildComesBackTheSame) {
    std::ifstream in(zvtest::SourceDir() / "tests/src/grid/controller/golden/saved-round.txt");
    ASSERT_TRUE(in);
    std::string stored;
    std::getline(in, stored);
    std::string dump;
    // getline drops the line end, and the dump to compare with has one after every row, the last
    // included.
    for (int row = 0; row < zorvane::GridGeometry::rows; ++row) {
        std::string line;
        std::getline(in, line);
        dump += line + "\n";
    }
    int score = 0;
    in >> score;
    // Reading a number leaves its line end in the stream; without this the next getline would
    // return an empty line.
    in.ignore();
    std::string queueLine;
    std::getline(in, queueLine);
    std::istringstream queueText(queueLine);
    std::vector<int> queue;
    // The queue may have any length, so its line is read by itself until the numbers run out.
    for (int index = 0; queueText >> index;) {
        queue.push_back(index);
    }
    int height = 0;
    int minimum = 0;
    GridPosition falling;
    in >> height >> minimum >> falling.x >> falling.y;
    in.ignore();
    std::string colours;
    std::getline(in, colours);

    RestoreFrom(stored);
    EXPECT_EQ(Round().Model().ToString(), dump);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Round().GetKanjiQueue()->ToIndexList(), queue);
    const JSONNode meter = Round().SaveToJSON()["data"]["limitMeter"];
    EXPECT_EQ(meter["limitMeterHeight"].AsInt(), height);
    EXPECT_EQ(meter["limitMinimum"].AsInt(), minimum);
    EXPECT_EQ(Round().State(), State::CONTROLLED_FALL);
    ASSERT_NE(Round().ControlledBlock(), nullptr);
    EXPECT_EQ(Falling(), falling);
    std::ostringstream shown;
    // The text must match the file to the character, including the space after the last cell.
    for (int i = 0; i < zorvane::LimitMeterView::CELLS; ++i) {
        const engine::Color c = zorvane::LimitMeterView::meterSprites[i]->color;
        shown << c.r << "," << c.g << "," << c.b << "," << c.a << " ";
    }
    EXPECT_EQ(shown.str(), colours);
}

TEST_F(SavedRoundTest, TheLayoutLeavesOutEmptyListsAndNamesComponentsByNegativeIndices) {
    // With the queue emptied and no block placed, both lists are left out of the tree instead of
    // being written as empty ones.
    Round().GetKanjiQueue()->SetIndexList({});
    JSONNode data = Round().SaveToJSON()["data"];
    EXPECT_TRUE(data["kanjiBlocks"].IsMissing());
    EXPECT_TRUE(data["kanjiQueue"]["indexQueue"].IsMissing());
    EXPECT_EQ(data["controlledBlock"]["gridPosition"]["x"].AsInt(), -1);
    EXPECT_EQ(data["controlledBlock"]["gridPosition"]["y"].AsInt(), -1);
    EXPECT_EQ(data.Keys().front(), "score");
    EXPECT_EQ(data.Keys().back(), "secondColorSwap");

    Round().SpawnKanjiBlock(Index("亻"), {3, 0});
    data = Round().SaveToJSON()["data"];
    ASSERT_EQ(data["kanjiBlocks"].Count(), 1);
    EXPECT_EQ(data["kanjiBlocks"][0]["kanjiBlock"]["kanjiIndex"].AsInt(), Index("亻"));
    EXPECT_LT(Index("亻"), 0);
}

TEST_F(SavedRoundTest, ARestoredFallingBlockShowsItselfAndFallsAtTheSavedSpeed) {
    SavedRound saved = Crafted();
    saved.isNextSpawnPoweredUp = true;
    RestoreFrom(Stored(saved.ToTree()));
    EXPECT_EQ(Prefs::GetInt("numpowerupsatopqueue", 0), 1);
    ASSERT_NE(Round().ControlledBlock(), nullptr);
    EXPECT_EQ(Falling(), (GridPosition{2, 6}));
    EXPECT_TRUE(FallingObject()->IsBlockMoving());
    runner.WaitSeconds(0.5);
    EXPECT_TRUE(FallingObject()->View().Callout().activeSelf());
    EXPECT_EQ(Score(), 1234);

    Play();
    ASSERT_TRUE(WaitFor([this] { return Falling().y == 5; }, 2));
    // The second step is the one timed, since the first also waits for input to open. 0.3 s is 36
    // frames; the limit of 120 ends the loop if the block never moves, and the check then fails
    // with 1.0.
    int frames = 0;
    while (Falling().y == 5 && frames < 120) {
        runner.Wait(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 120.0, 0.3, 0.02) << "the next step comes at the saved interval";
}

TEST_F(SavedRoundTest, WhatARestoreBringsBackIsWhatTheNextSaveWrites) {
    SavedRound saved = Crafted();
    saved.checkKanjiFirst = true;
    saved.slowdownPowerupScoreOverride = 50000;
    saved.limitMeter.limitMeterHeight = 4;
    saved.limitMeter.orderedListOfCompositeBlocks = {{0, 0}, {3, 3}};  // no block at (3, 3)
    saved.poweredUpBlocksToActivate = {{{4, 0}, 174}};
    saved.nextDisplayTripleMode = true;
    saved.setSwap = true;
    saved.numSwaps = 2;
    saved.bonusWord = "休日";
    RestoreFrom(Stored(saved.ToTree()));
    EXPECT_TRUE(Views().gridInputManager->IsActive()) << "the open swap picks are open again";
    runner.WaitSeconds(1);  // the preview's change of layout

    const SavedRound again = Round().CaptureRound();
    const auto cells = [](const SavedRound& round) {
        // Sorted so that the blocks are compared by content, not by the order in which the save
        // lists them.
        std::vector<std::tuple<int, int, int, int, bool>> blocks;
        for (const SavedRound::Block& b : round.kanjiBlocks) {
            blocks.emplace_back(b.gridPosition.x, b.gridPosition.y, b.kanjiIndex, b.componentCount,
                                b.isPoweredUp);
        }
        std::sort(blocks.begin(), blocks.end());
        return blocks;
    };
    EXPECT_EQ(cells(again), cells(saved));
    // Stops the test before std::equal, which reads as many entries from the new queue as the
    // saved one has.
    ASSERT_GE(again.indexQueue.size(), saved.indexQueue.size());
    EXPECT_TRUE(
        std::equal(saved.indexQueue.begin(), saved.indexQueue.end(), again.indexQueue.begin()))
        << "the preview's refill only adds at the back";
    EXPECT_EQ(again.score, saved.score);
    EXPECT_EQ(again.gamePlayState, saved.gamePlayState);
    EXPECT_EQ(again.checkKanjiFirst, true);
    EXPECT_EQ(again.comboCounter, saved.comboCounter);
    EXPECT_EQ(again.slowdownPowerupScoreOverride, 50000);
    EXPECT_EQ(again.controlledBlock, saved.controlledBlock);
    EXPECT_FLOAT_EQ(again.normalTransitionInterval, 0.3f);
    EXPECT_EQ(again.limitMeter.limitMeterHeight, 4);
    // (3, 3) held no block, so the restore dropped it from the list and the new save no longer
    // names it.
    EXPECT_EQ(again.limitMeter.orderedListOfCompositeBlocks, (std::vector<GridPosition>{{0, 0}}));
    ASSERT_EQ(again.poweredUpBlocksToActivate.size(), 1u);
    EXPECT_EQ(again.poweredUpBlocksToActivate[0].gridPosition, (GridPosition{4, 0}));
    EXPECT_EQ(again.poweredUpBlocksToActivate[0].powerupKanjiIndex, 174);
    EXPECT_TRUE(again.nextDisplayTripleMode);
    EXPECT_TRUE(again.setSwap);
    EXPECT_EQ(again.numSwaps, 2);
    EXPECT_EQ(again.bonusWord, "休日");
}

TEST_F(SavedRoundTest, ARoundSavedBetweenChecksResumesWithoutAFallingBlock) {
    SavedRound saved = Crafted();
    saved.gamePlayState = static_cast<int>(State::SET_STATE_ORDER);
    // The block at (2, 6) is still in the save but no longer falling, so the loop below must find
    // no callout and no movement on any of the three.
    saved.controlledBlock = {-1, -1};
    saved.checkKanjiFirst = true;
    RestoreFrom(Stored(saved.ToTree()));
    EXPECT_EQ(Round().State(), State::SET_STATE_ORDER);
    EXPECT_EQ(Round().ControlledBlock(), nullptr);
    for (const auto& [block, object] : Views().Blocks()) {
        EXPECT_FALSE(object->View().Callout().activeSelf()) << block->ToString();
        EXPECT_FALSE(object->IsBlockMoving());
    }
    EXPECT_TRUE(Round().SaveToJSON()["data"]["checkKanjiFirst"].AsBool());
}

// Each row spoils one part of a sound round; none of it may reach the grid.
TEST_F(SavedRoundTest, ADamagedSaveGivesAFreshRoundAndAWarningNeverAPartOfOne) {
    using Spoil = std::function<void(SavedRound&)>;
    const std::vector<std::pair<const char*, Spoil>> spoiled = {
        {"column outside",
         [](SavedRound& s) {
             // The grid has columns 0 to 4 and rows 0 to 7, so column 5 here and row 8 below are
             // the nearest cells outside.
             s.kanjiBlocks[1].gridPosition = {5, 0};
         }},
        {"row outside",
         [](SavedRound& s) {
             s.kanjiBlocks[1].gridPosition = {1, 8};
         }},
        {"negative cell",
         [](SavedRound& s) {
             s.kanjiBlocks[1].gridPosition = {-1, 0};
         }},
        {"two in a cell",
         [](SavedRound& s) {
             // 休 already stands at (0, 0).
             s.kanjiBlocks[1].gridPosition = {0, 0};
         }},
        {"no components", [](SavedRound& s) { s.kanjiBlocks[0].componentCount = 0; }},
        {"unknown kanji", [](SavedRound& s) { s.kanjiBlocks[2].kanjiIndex = 99999; }},
        {"unknown queued", [](SavedRound& s) { s.indexQueue.push_back(0); }},
        {"minimum 7", [](SavedRound& s) { s.limitMeter.limitMinimum = 7; }},
        {"height 16", [](SavedRound& s) { s.limitMeter.limitMeterHeight = 16; }},
        {"height -1", [](SavedRound& s) { s.limitMeter.limitMeterHeight = -1; }},
        {"negative score", [](SavedRound& s) { s.score = -5; }},
        {"power-up on nothing",
         [](SavedRound& s) {
             s.poweredUpBlocksToActivate = {{{3, 3}, 174}};
         }},
        {"meter list outside",
         [](SavedRound& s) {
             // A cell off the grid condemns the save, whereas an empty cell inside the grid would
             // only be dropped from this list.
             s.limitMeter.orderedListOfCompositeBlocks = {{0, 9}};
         }},
        {"falling cell outside",
         [](SavedRound& s) {
             s.controlledBlock = {5, 7};
         }},
        {"interval not a number",
         [](SavedRound& s) {
             // NaN compares false with everything, so a check for values below 0 would not catch
             // it by itself.
             s.normalTransitionInterval = std::numeric_limits<float>::quiet_NaN();
         }},
        {"interval below 0", [](SavedRound& s) { s.normalTransitionInterval = -0.1f; }},
    };
    std::vector<std::pair<std::string, std::string>> stored;
    stored.emplace_back("sound", Stored(Crafted().ToTree()));
    for (const auto& [name, spoil] : spoiled) {
        SavedRound round = Crafted();
        spoil(round);
        stored.emplace_back(name, Stored(round.ToTree()));
    }
    const std::string sound = stored.front().second;
    stored.emplace_back("truncated", sound.substr(0, sound.size() / 2));
    stored.emplace_back("cut at a block", sound.substr(0, sound.size() - 16));
    stored.emplace_back("random bytes", std::string("\x01\xff garbage \x7f\x80", 14));
    // These last two decode without trouble and fail later, when the tree is read as a round: one
    // is an array, the other has a number where the block list belongs.
    stored.emplace_back("not a round", Stored(JSONNode::NewArray()));
    stored.emplace_back("wrong kind",
                        Stored(JSONNode::Parse(R"({"data":{"kanjiBlocks":5}})").node.value()));

    CatchWarnings();
    for (const auto& [name, text] : stored) {
        Round().RestartRound();
        // Set to zero after the restart, so the count covers the restore alone.
        warnings = 0;
        RestoreFrom(text);
        if (name == "sound") {
            EXPECT_EQ(Round().BlockCount(), 3u) << "the rows below differ from this one only";
            EXPECT_EQ(warnings, 0);
            continue;
        }
        // Nothing of the save may be left on the grid, not even the blocks that were sound.
        EXPECT_EQ(Round().BlockCount(), 0u) << name;
        EXPECT_TRUE(Round().Model().GetAllKanjiBlocks().empty()) << name;
        EXPECT_EQ(Round().State(), State::SPAWN) << name;
        EXPECT_EQ(Score(), 0) << name;
        // The saved queue held three or four entries, so more than five means a newly dealt one.
        EXPECT_GT(Round().GetKanjiQueue()->Count(), 5) << name;
        EXPECT_EQ(warnings, 1) << name;
    }
}

// What a save leaves out or names beyond the states still has a reading: the round resumes.
TEST_F(SavedRoundTest, AnUnknownStateRunsAsTheSpawnAndAMissingIntervalIsZeroUntilTheNextSpawn) {
    SavedRound saved = Crafted();
    // A number that stands for no state is read as SPAWN; the falling block is taken out to match,
    // as SPAWN brings its own.
    saved.gamePlayState = 14;
    saved.controlledBlock = {-1, -1};
    saved.kanjiBlocks.pop_back();
    RestoreFrom(Stored(saved.ToTree()));
    EXPECT_EQ(Round().BlockCount(), 2u);
    EXPECT_EQ(Round().State(), State::SPAWN);
    EXPECT_EQ(Score(), 1234);

    Round().RestartRound();
    const JSONNode tree = Crafted().ToTree();
    // Removes the key from the tree itself, not from a copy, so the text stored next lacks it and
    // the 0.3 of the crafted round cannot come back.
    ASSERT_TRUE(tree["data"].Remove("normalTransitionInterval"));
    RestoreFrom(Stored(tree));
    EXPECT_EQ(Round().BlockCount(), 3u);
    EXPECT_EQ(BlockGridController::CurrentValue().normalTransitionInterval, 0);
    Play();
    WaitForInput();
    // Without a saved interval the falling block drops a row a frame (then rests its landing
    // grace); the next spawn sets the speed again.
    runner.Wait(8);
    // From row 6 to row 0 is six steps, so eight frames are enough to find 日 on the floor.
    ASSERT_NE(Round().Model().GetBlock(2, 0), nullptr);
    EXPECT_EQ(Round().Model().GetBlock(2, 0)->kanji.Literal(), "日");
    ASSERT_TRUE(WaitFor([] { return Round().Model().GetBlock(2, 7) != nullptr; }));
    // The score of 1234 is within the first 50,000 points, so the spawn sets the full 0.8 s.
    EXPECT_FLOAT_EQ(BlockGridController::CurrentValue().normalTransitionInterval, 0.8f);
}

// Two powered blocks spelling a word: the word scores once, each power-up fires once and takes
// its block, and the round deals again; no counter runs below zero.
TEST_F(SavedRoundTest, AWordOfTwoPoweredBlocksScoresOnceAndTheRoundGoesOn) {
    SavedRound saved;
    // The round resumes in the middle of its checks, so the word is found before any block is
    // dealt.
    saved.gamePlayState = static_cast<int>(State::SET_STATE_ORDER);
    saved.kanjiBlocks = {{{1, 0}, Index("炎"), 1, true}, {{2, 0}, Index("炎"), 1, true}};
    saved.indexQueue = {Index("木"), Index("木"), Index("木")};
    // Starting at 0 makes a further count down show as -1; the default of -1 below also fails the
    // test if the key has gone.
    Prefs::SetInt("numWordsToNextLevel", 0);
    RestoreFrom(Stored(saved.ToTree()));
    Play();
    ASSERT_TRUE(WaitFor([] { return Round().ControlledBlock() != nullptr; }, 20))
        << Round().Model().ToString();
    EXPECT_EQ(Prefs::GetInt("NumWordsMadeThisGame", 0), 1);
    EXPECT_EQ(Prefs::GetInt("numWordsToNextLevel", -1), 0);
    EXPECT_EQ(Round().Model().GetBlock(1, 0), nullptr);
    EXPECT_EQ(Round().Model().GetBlock(2, 0), nullptr);
    EXPECT_LT(Score(), 10000);
}

// The player saw that round end: the next start begins a new one.
TEST_F(SavedRoundTest, ARoundSavedAtItsGameOverIsNotResumed) {
    SavedRound saved = Crafted();
    saved.gamePlayState = static_cast<int>(State::GAME_OVER);
    // The save is sound in itself; its state alone makes the restore start afresh and clear the
    // stored text.
    RestoreFrom(Stored(saved.ToTree()));
    EXPECT_EQ(Round().BlockCount(), 0u);
    EXPECT_EQ(Round().State(), State::SPAWN);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Prefs::GetString(BlockGridController::gameDataKey, ""), "");
    EXPECT_FALSE(zorvane::Managers::UI()->mainMenu->restartButton->activeSelf());
}

TEST_F(SavedRoundTest, TheTextFormStillLoadsAndAClearedSaveReadsAsNone) {
    const std::string text = Crafted().ToTree().ToString();
    // The tree's plain text is encrypted directly, without SavedRound::Encode, and must still be
    // accepted.
    RestoreFrom(DBManager::Encrypt(text, DBManager::CurrentPassword()).text);
    EXPECT_EQ(Round().BlockCount(), 3u);
    Round().ClearSaveData();
    // Clearing stores an empty value and leaves the key, so HasKey cannot tell whether a round is
    // saved.
    EXPECT_TRUE(Prefs::HasKey("gameData"));
    EXPECT_EQ(Prefs::GetString("gameData"), "");
    EXPECT_FALSE(BlockGridController::LoadGameStateToJSON());
}

TEST_F(SavedRoundTest, SavesRunOneAtATimeAndTheNewestRoundIsTheOneKept) {
    Play();
    Round().SaveGameState();
    // Changed while the first save is under way, so the two saves carry different scores and the
    // stored one shows which was written last.
    zorvane::Managers::Score()->currentScore = 4321;
    Round().SaveGameState();  // waits for the first
    EXPECT_TRUE(Round().IsSaving());
    // 0.2 s is less than the second between the regular saves, so it is these two being waited
    // for.
    ASSERT_TRUE(WaitFor([] { return !Round().IsSaving(); }, 0.2));
    EXPECT_EQ(Decoded().score, 4321);
}

TEST_F(SavedRoundTest, ASaveUnderWayWhenTheRoundRestartsNeverStoresTheOldRound) {
    Play();
    Round().SetState(State::GAME_OVER);
    runner.Wait(1);  // the game-over save starts
    ASSERT_TRUE(Round().IsSaving());
    Round().RestartRound();
    ASSERT_TRUE(WaitFor([] { return !Round().IsSaving(); }, 0.2));
    // Two more frames give a late result the chance to be stored.
    runner.Wait(2);
    EXPECT_EQ(Prefs::GetString("gameData"), "");
}

TEST_F(SavedRoundTest, TheSlowSaveReportsSuccessOnlyWhenTheStoreCommitted) {
    // The save writes its outcome into the label set as warningMessage, so the test supplies one
    // it can read.
    engine::Text& label = runner.scene().CreateNode("Warning").AddComponent<engine::Text>();
    Round().warningMessage = label;
    EXPECT_TRUE(Round().SaveGameState_Blocking());
    EXPECT_EQ(label.text, "Slow save successful.");
    EXPECT_EQ(Decoded().gamePlayState, static_cast<int>(State::SPAWN));

    // Another connection holding the write lock past the store's wait makes the commit fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Prefs::File().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    zorvane::Managers::Score()->currentScore = 77;
    EXPECT_FALSE(Round().SaveGameState_Blocking());
    EXPECT_THAT(label.text, testing::StartsWith("Slow save not successful. Email "));
    // Gives the lock back before TearDown, when the shell may write to the store again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

}  // namespace
