/*
 * Pins down the behaviour of the block grid: placement, gravity, text dump, column and region
 * queries, and the searches for words and compound kanji. Tests fill a grid of 5 columns and 8
 * rows, with row 0 at the bottom, through Put and Row, then compare what the grid returns with
 * positions and literals worked out by hand. Searches come in two forms, one that answers at once
 * and one sliced over frames; the latter needs a Behaviour to run on and a runner to advance
 * frames, which the fixture supplies. Some searches draw random numbers, so the fixture seeds the
 * generator first.
 */
#include "src/grid/model/BlockGridModel.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/language/JapaneseWordControl.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvane {
namespace {

// Loads the word list as well as the kanji, because the searches check real words. Each test gets
// a new grid and runner.
class BlockGridModelTest : public GridModelTest {
  protected:
    BlockGridModelTest() : GridModelTest(LanguageModelScene::Words::Loaded) {
        engine::Random::InitState(3);
    }

    // Returns the block even when the grid refuses the cell, so a non-null result does not prove
    // that it was placed.
    KanjiBlockPtr Put(const char* literal, int x, int y) {
        auto block = std::make_shared<KanjiBlock>(Kanji(literal));
        grid.AddBlock(block, x, y);
        return block;
    }
    // A row of literals from column x.
    void Row(std::initializer_list<const char*> literals, int y, int x = 0) {
        for (const char* literal : literals) {
            Put(literal, x++, y);
        }
    }
    static std::vector<std::string> Literals(const KanjiBlockList& blocks) {
        std::vector<std::string> literals;
        for (const KanjiBlockPtr& block : blocks) {
            literals.push_back(block->kanji.Literal());
        }
        return literals;
    }
    // Compares by kanji only, so a word whose written form also has kana can match: 飛飛 stands for
    // 飛び飛び.
    static bool SpellsInKanji(const WordContainer& found, const char* kanji) {
        return JapaneseWordControl::AreWordsMatchingInKanji(*found.japaneseWord, kanji);
    }
    static std::vector<int> Rows(const KanjiBlockList& blocks) {
        std::vector<int> rows;
        for (const KanjiBlockPtr& block : blocks) {
            rows.push_back(block->gridPosition.y);
        }
        return rows;
    }
    // Runs the frame-sliced search and counts the frames until its one callback.
    template <class Result>
    std::pair<std::vector<std::optional<Result>>, int> RunAsync(
        const std::function<void(engine::Behaviour&,
                                 std::function<void(const std::optional<Result>&)>)>& start) {
        // Results are collected in a list rather than a single value, so that a second callback or
        // a null answer can be told apart from no callback.
        std::vector<std::optional<Result>> results;
        start(owner, [&](const std::optional<Result>& result) { results.push_back(result); });
        int frames = 0;
        // A count of 0 means the callback came during the start call itself. The limit of 50 ends
        // the loop for a search that never answers.
        for (; results.empty() && frames < 50; ++frames) {
            runner.Run(1);
        }
        // Ten more frames give a wrongly repeated callback the chance to show up as a second
        // result.
        runner.Run(10);
        return {results, frames};
    }

    struct Owner : engine::Behaviour {};
    BlockGridModel grid{5, 8};
    // Must stay above owner: members are initialised in declaration order, and owner is a node in
    // this runner's scene.
    engine::HeadlessRunner runner;
    Owner& owner = runner.scene().CreateNode("round").AddComponent<Owner>();
};

// Valid columns are 0 to 4 and valid rows 0 to 7, so x = 5 and y = 8 are the first cells outside.
TEST_F(BlockGridModelTest, PlacementIgnoresCellsOutsideAndOccupiedTargets) {
    const auto a = Put("日", 5, 0);
    Put("日", 0, 8);
    EXPECT_TRUE(grid.IsEmpty());
    EXPECT_EQ(grid.GetBlock(5, 0), nullptr);

    const auto sun = Put("日", 1, 0);
    const auto moon = Put("月", 2, 0);
    // A refused move must not raise the change count either, or callers comparing counts would see
    // a change where there was none.
    const uint64_t before = grid.ChangeCount();
    grid.MoveBlock(sun, {2, 0});
    grid.MoveBlock(sun, {-1, 0});
    EXPECT_EQ(grid.GetBlock(1, 0), sun);
    EXPECT_EQ(sun->gridPosition, (GridPosition{1, 0}));
    EXPECT_EQ(grid.ChangeCount(), before);

    // Swapping with an empty cell acts as a move: the block goes to row 5 and its old cell becomes
    // empty.
    grid.SwapBlocks({2, 0}, {2, 5});
    EXPECT_EQ(grid.GetBlock(2, 5), moon);
    EXPECT_EQ(grid.GetBlock(2, 0), nullptr);
    EXPECT_EQ(moon->gridPosition, (GridPosition{2, 5}));

    grid.RemoveBlock(moon);
    EXPECT_EQ(grid.GetBlock(2, 5), nullptr);
    EXPECT_EQ(moon->gridPosition, (GridPosition{2, 5}));  // kept for the clearing animation
    (void)a;
}

// Blocks start in rows 0, 2 and 4. The lowest gap is row 1, so the first step lowers both upper
// blocks to 1 and 3; the gap is then row 2, and the second step brings the last block there. The
// return value says whether the column was already settled, so the step that makes the final move
// still returns false and only the next one returns true.
TEST_F(BlockGridModelTest, GravityLowersEverythingAboveTheLowestGapOneRowPerStep) {
    const auto a = Put("一", 0, 0);
    const auto b = Put("二", 0, 2);
    const auto c = Put("三", 0, 4);
    const auto rows = [&] {
        return std::vector<int>{a->gridPosition.y, b->gridPosition.y, c->gridPosition.y};
    };

    EXPECT_FALSE(grid.ApplyGravityForOneFrame());
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 3}));
    EXPECT_FALSE(grid.ApplyGravityForOneFrame());
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 2}));
    const std::string settled = grid.ToString();
    const uint64_t changes = grid.ChangeCount();
    EXPECT_TRUE(grid.ApplyGravityForOneFrame());
    EXPECT_EQ(grid.ToString(), settled);
    EXPECT_EQ(grid.ChangeCount(), changes);
    EXPECT_EQ(grid.GetBlock(0, 2), c);
}

TEST_F(BlockGridModelTest, DumpShowsRowsFromTheTopAndChangeCounterSeesSameLiteralSwaps) {
    BlockGridModel empty(5, 8);
    std::string expected;
    for (int row = 0; row < 8; ++row) {
        expected += "・・・・・\n";
    }
    EXPECT_EQ(empty.ToString(), expected);

    Put("日", 0, 0);
    Put("日", 1, 0);
    Put("月", 4, 7);
    // Cell (4,7) is the last column of the top row, so it ends the first line; row 0 is the last
    // line, and that line also ends in a newline.
    EXPECT_TRUE(grid.ToString().starts_with("・・・・月\n"));
    EXPECT_TRUE(grid.ToString().ends_with("日日・・・\n"));

    const std::string dump = grid.ToString();
    const uint64_t changes = grid.ChangeCount();
    grid.SwapBlocks({0, 0}, {1, 0});
    EXPECT_EQ(grid.ToString(), dump);  // the dump cannot tell
    EXPECT_GT(grid.ChangeCount(), changes);
}

// Column 1 is filled in rows 0 and 1, empty in rows 2 to 4, and holds one block in row 5. The
// highest block and highest empty cell are those of the stack standing on the floor, so the
// answers are row 1 and row 2, not rows 5 and 6.
TEST_F(BlockGridModelTest, ColumnQueriesIgnoreABlockHangingAboveAGap) {
    Put("一", 1, 0);
    Put("二", 1, 1);
    const auto hanging = Put("三", 1, 5);
    EXPECT_EQ(grid.FindHighestBlockInColumn(1)->kanji.Literal(), "二");
    EXPECT_EQ(grid.FindHighestEmptyInColumn(1), (GridPosition{1, 2}));
    EXPECT_EQ(grid.FindHighestEmptyInColumn(0), (GridPosition{0, 0}));
    EXPECT_EQ(grid.FindHighestBlockInColumn(0), nullptr);
    EXPECT_TRUE(grid.IsEmptyBelow(hanging->gridPosition));
    EXPECT_FALSE(grid.IsEmptyBelow({1, 0}));
    // The given cell's own block is included, and the gap does not end the list.
    EXPECT_EQ(Literals(grid.GetBlocksAbove({1, 1})), (std::vector<std::string>{"二", "三"}));

    for (int y = 0; y < 8; ++y) {
        Put("木", 3, y);
    }
    EXPECT_FALSE(grid.FindHighestEmptyInColumn(3));
    EXPECT_TRUE(grid.FindAdjacentsToHighestInColumn(3).empty());
    Put("火", 0, 2);  // left of (1,2); below it is 二
    EXPECT_EQ(Literals(grid.FindAdjacentsToHighestInColumn(1)),
              (std::vector<std::string>{"火", "二"}));
    // Null here does not mean that the cell has no neighbour: 一 stands right beside it at (1,0).
    EXPECT_EQ(grid.GetNearbyBlock({0, 0}), nullptr);
    EXPECT_EQ(grid.GetNearbyBlock({2, 1})->kanji.Literal(), "一");  // column 1 before column 2
}

// Regions and perimeters use different shapes. The region counts fit a round disc: radius 3 covers
// 29 cells, of which (-1,4) and (5,4) lie outside the grid, leaving 27. A perimeter holds the
// cells whose column and row distances add up to the radius, so it is a diamond.
TEST_F(BlockGridModelTest, RegionsAndPerimetersOfRadiiZeroToThree) {
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 8; ++y) {
            Put("一", x, y);
        }
    }
    const auto centre = grid.GetBlock(2, 4);
    for (const auto& [radius, cells] : {std::pair{0, 1}, {1, 5}, {2, 13}, {3, 27}}) {
        EXPECT_EQ(grid.GetRegion({centre}, radius).size(), static_cast<size_t>(cells)) << radius;
    }
    EXPECT_TRUE(grid.GetRegion({centre}, -1).empty());
    // Two neighbouring centres give each block once.
    EXPECT_EQ(grid.GetRegion({centre, grid.GetBlock(3, 4)}, 1).size(), 8u);
    // Clipped by the grid's edge.
    EXPECT_EQ(grid.GetRegion({grid.GetBlock(0, 0)}, 1).size(), 3u);

    using P = GridPosition;
    const P c{2, 4};
    EXPECT_EQ(BlockGridModel::GetRegionPerimeter(c, 0), (std::vector<P>{c}));
    EXPECT_EQ(BlockGridModel::GetRegionPerimeter(c, 1),
              (std::vector<P>{{1, 4}, {2, 5}, {2, 3}, {3, 4}}));
    EXPECT_EQ(BlockGridModel::GetRegionPerimeter(c, 2),
              (std::vector<P>{{0, 4}, {1, 5}, {1, 3}, {2, 6}, {2, 2}, {3, 5}, {3, 3}, {4, 4}}));
    // Distance 3 gives 4 * 3 = 12 positions, including columns -1 and 5, so callers must expect
    // cells outside the grid.
    EXPECT_EQ(BlockGridModel::GetRegionPerimeter(c, 3).size(), 12u);  // not clipped
    // The second argument is a number of perimeters, not a largest radius: 0 gives none, and 1
    // gives just the centre.
    EXPECT_TRUE(BlockGridModel::GetListOfPerimeters(c, 0).empty());
    const auto perimeters = BlockGridModel::GetListOfPerimeters(c, 1);
    ASSERT_EQ(perimeters.size(), 1u);
    EXPECT_EQ(perimeters[0], (std::vector<P>{c}));
}

TEST_F(BlockGridModelTest, WordsAreFoundForwardsAndBackwardsWithBlocksInGridOrder) {
    Row({"生", "学"}, 0);  // reads 学生 right to left
    const auto found = grid.FindWordsInGrid(grid.GetBlock(0, 0), {}, false);
    ASSERT_TRUE(found);
    EXPECT_TRUE(SpellsInKanji(*found, "学生"));
    // The blocks come in grid order, left to right, although the word reads the other way; the
    // block list therefore cannot be used to spell the word.
    EXPECT_EQ(Literals(found->kanjiBlocks), (std::vector<std::string>{"生", "学"}));

    grid.ResetGrid();
    Put("学", 3, 0);
    Put("生", 3, 1);
    // No start block is given here, so the word must be found by searching the grid as a whole.
    // Reading upwards from row 0 gives 学 and then 生.
    const auto column = grid.FindWordsInGrid(nullptr, {}, true);
    ASSERT_TRUE(column);
    EXPECT_TRUE(SpellsInKanji(*column, "学生"));
    EXPECT_EQ(Rows(column->kanjiBlocks), (std::vector<int>{0, 1}));
}

TEST_F(BlockGridModelTest, PreferredMatchWinsTheOnePassSearchTheLongestWindowTheSlicedOne) {
    Row({"大", "学", "生"}, 0);
    // The row also holds the longer 大学生, as the sliced search below shows, but the preferred word
    // wins here.
    const auto preferred = grid.FindWordsInGrid(grid.GetBlock(0, 0), {"", "学生"}, false);
    ASSERT_TRUE(preferred);
    EXPECT_TRUE(SpellsInKanji(*preferred, "学生"));
    EXPECT_EQ(Literals(preferred->kanjiBlocks), (std::vector<std::string>{"学", "生"}));

    // The same preference is passed, yet the longest word comes back: the two forms are not
    // interchangeable.
    const auto [results, frames] = RunAsync<WordContainer>(
        [&](engine::Behaviour& o, auto done) { grid.FindWordsInGrid_Async(o, {"学生"}, done); });
    ASSERT_EQ(results.size(), 1u);  // exactly once
    ASSERT_TRUE(results[0]);
    EXPECT_TRUE(SpellsInKanji(*results[0], "大学生"));
    EXPECT_EQ(frames, 0);  // the first group is examined in the frame the search starts
}

TEST_F(BlockGridModelTest, ComponentBlocksNeverMakeWordsButComposeKanjiInARowAndAColumn) {
    // Exactly one kanji matches these two parts, so bright[0] is the only correct answer for both
    // pairs below.
    const std::vector<Kanji> bright = KanjiHand("日月").MatchToKanji();
    ASSERT_EQ(bright.size(), 1u);
    Row({"日", "月"}, 0, 1);
    Put("日", 4, 0);
    Put("月", 4, 1);
    std::set<std::string> seen;
    // Both pairs make the same kanji, so only the positions tell them apart. Repeating the search
    // shows that the choice varies between them; the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 20; ++i) {
        const auto found = grid.FindCompoundKanjiInGrid(nullptr, true);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->kanji, bright[0]);
        seen.insert(found->kanjiBlocks[0]->gridPosition.ToString() +
                    found->kanjiBlocks[1]->gridPosition.ToString());
    }
    EXPECT_TRUE(seen.contains("(1,0)(2,0)"));  // the row
    EXPECT_TRUE(seen.contains("(4,0)(4,1)"));  // the column

    grid.ResetGrid();
    // A negative index stands for a component here. One such block next to a real kanji is enough
    // to rule the pair out as a word.
    auto component = std::make_shared<KanjiBlock>(Kanji(-1));
    grid.AddBlock(component, 0, 0);
    Put("生", 1, 0);
    EXPECT_FALSE(BlockGridModel::CanBeWord(grid.GetAllKanjiBlocks()));
    EXPECT_FALSE(grid.FindWordsInGrid(nullptr, {}, true));
}

// What the searches of a seeded full grid find, and the next random number after them (the
// searches must draw exactly as many): a word from the landing block with 学生 preferred, any
// word from every cell, and the compound kanji of both.
std::string SearchesOfSeededGrid(BlockGridModel& grid, int seed) {
    engine::Random::InitState(seed);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 8; ++y) {
            Kanji kanji;
            // Draws again until the kanji is standalone. Rejected draws also advance the
            // generator, so changing this loop or its range changes every later result for the
            // seed.
            do {
                kanji = Kanji(engine::Random::Range(1, 301));
            } while (!kanji.IsStandalone());
            grid.AddBlock(std::make_shared<KanjiBlock>(kanji), x, y);
        }
    }
    const auto place = [&](const char* first, const char* second, int x, int y) {
        // Both cells are emptied first, since the grid was filled completely just before.
        grid.RemoveBlock(x, y);
        grid.RemoveBlock(x + 1, y);
        grid.AddBlock(std::make_shared<KanjiBlock>(Kanji(first)), x, y);
        grid.AddBlock(std::make_shared<KanjiBlock>(Kanji(second)), x + 1, y);
    };
    // Two seeds in three get a planted pair. Seed 4 has remainder 1 and puts 日月 at (1,4) and
    // (2,4); seed 5 has remainder 2 and puts 生学, which is 学生 read backwards, in row (5 + 3) % 8 =
    // 0. Seed 6 stays purely random.
    if (seed % 3 == 1) {
        place("日", "月", 1, seed % 8);
    } else if (seed % 3 == 2) {
        place("生", "学", 2, (seed + 3) % 8);
    }
    const auto cells = [](const KanjiBlockList& blocks) {
        std::string text;
        for (const KanjiBlockPtr& block : blocks) {
            text += block->gridPosition.ToString();
        }
        return text;
    };
    const auto word = [&](const std::optional<WordContainer>& found) {
        return found ? found->japaneseWord->Literal() + cells(found->kanjiBlocks) : "-";
    };
    const auto kanji = [&](const std::optional<KanjiContainer>& found) {
        return found ? found->kanji.Literal() + cells(found->kanjiBlocks) : "-";
    };
    // The top cell of the middle column plays the block that has just landed.
    const KanjiBlockPtr active = grid.GetBlock(2, 7);
    std::string text = word(grid.FindWordsInGrid(active, {"学生"}, false)) + " " +
                       word(grid.FindWordsInGrid(active, {}, true)) + " " +
                       kanji(grid.FindCompoundKanjiInGrid(active, false)) + " " +
                       kanji(grid.FindCompoundKanjiInGrid(active, true));
    // Drawn in its own statement after the text is complete, so it follows the draws of all four
    // searches; one draw more or less in them shifts this number.
    return text + " " + std::to_string(engine::Random::Range(0, 1'000'000));
}

TEST_F(BlockGridModelTest, SearchesOfSeededFullGridsFindWhatTheyAlwaysFound) {
    const std::vector<std::string> expected{};
    for (int seed = 1; seed <= static_cast<int>(expected.size()); ++seed) {
        grid.ResetGrid();
        EXPECT_EQ(SearchesOfSeededGrid(grid, seed), expected[static_cast<size_t>(seed - 1)])
            << "seed " << seed;
    }
}

// The callback must come even when there is nothing to search, or a caller waiting for it would
// hang. It comes within the start call, hence 0 frames.
TEST_F(BlockGridModelTest, SlicedSearchesOnAnEmptyGridCallBackNullAtOnce) {
    const auto [words, wordFrames] = RunAsync<WordContainer>(
        [&](engine::Behaviour& o, auto done) { grid.FindWordsInGrid_Async(o, {}, done); });
    ASSERT_EQ(words.size(), 1u);
    EXPECT_FALSE(words[0]);
    EXPECT_EQ(wordFrames, 0);
    const auto [kanji, kanjiFrames] = RunAsync<KanjiContainer>(
        [&](engine::Behaviour& o, auto done) { grid.FindAllCompoundKanjiInGrid_Async(o, done); });
    ASSERT_EQ(kanji.size(), 1u);
    EXPECT_FALSE(kanji[0]);
    EXPECT_EQ(kanjiFrames, 0);
    EXPECT_FALSE(grid.FindWordsInGrid(nullptr, {}, true));
    EXPECT_FALSE(grid.FindCompoundKanjiInGrid(nullptr, true));
    EXPECT_FALSE(grid.AreWordsInGrid({"学生"}, nullptr));
    EXPECT_FALSE(grid.FindKanjiThatWillMakeWordInTops());
}

// The empty row 1 splits columns 0 and 1 into single blocks, so only the two rows form groups of
// the minimum length 2.
TEST_F(BlockGridModelTest, SlicedSearchWithoutResultEndsOneFrameAfterTheLastGroup) {
    Row({"一", "一"}, 0);
    Row({"一", "一"}, 2);
    const auto [kanji, frames] = RunAsync<KanjiContainer>(
        [&](engine::Behaviour& o, auto done) { grid.FindAllCompoundKanjiInGrid_Async(o, done); });
    ASSERT_EQ(kanji.size(), 1u);
    EXPECT_FALSE(kanji[0]) << kanji[0]->kanji.Literal();
    EXPECT_EQ(frames, 2);  // groups: row 0, row 2 (column stacks of 1 are too short)
    EXPECT_EQ(grid.FindGroupsInGrid(2).size(), 2u);
}

TEST_F(BlockGridModelTest, SmallerQuestionsOnRealWords) {
    const auto sei = Put("生", 0, 0);
    EXPECT_FALSE(grid.AreWordsInGrid({"学生"}, sei));
    const auto gaku = Put("学", 1, 0);
    // 学 stands to the right of 生, so this match needs the backward reading.
    EXPECT_TRUE(grid.AreWordsInGrid({"学生", "学"}, gaku));

    grid.ResetGrid();
    Put("日", 0, 0);
    // The falling block is itself in the grid while the question is asked. In column 1 it would
    // land beside 日; in its own column it must not count as part of the stack it falls on.
    const auto falling = Put("月", 3, 6);
    EXPECT_TRUE(grid.AreWordsOrKanjiAtPosition(Kanji("月"), 1, falling));   // makes 明
    EXPECT_FALSE(grid.AreWordsOrKanjiAtPosition(Kanji("月"), 3, falling));  // lands alone
    EXPECT_EQ(grid.GetBlock(1, 0), nullptr);                                // grid untouched
    for (int y = 0; y < 8; ++y) {
        Put("木", 4, y);
    }
    EXPECT_FALSE(grid.AreWordsOrKanjiAtPosition(Kanji("月"), 4, falling));  // full column

    grid.ResetGrid();
    Put("学", 0, 0);
    // The falling block may be null, as when the question is asked before one exists.
    EXPECT_TRUE(grid.AreWordsOrKanjiAtPosition(Kanji("生"), 1, nullptr));

    grid.ResetGrid();
    const Kanji top("生");
    Put("生", 2, 0);
    const auto partner = grid.FindKanjiThatWillMakeWordInTops();
    ASSERT_TRUE(partner);
    // The partner is expected to come before the top kanji in index order, not merely to form a
    // word with it.
    EXPECT_LT(partner->Index(), top.Index());

    Put("明", 0, 0);
    EXPECT_EQ(grid.FindBlocksWithComponent(Kanji("日")), (std::vector<GridPosition>{{0, 0}}));
}

// Column 0 stands 飛飛 (飛び飛び), row 0 学生 beside an empty cell: what stood there before the
// drop does not count, only a word or kanji that holds the dropped block. The falling block
// sits right on column 1's stack and lands where it is.
TEST_F(BlockGridModelTest, TheHintTestCountsOnlyWhatTheDroppedBlockMakes) {
    Row({"飛", "木"}, 0);
    Row({"学", "生"}, 0, 3);
    Put("飛", 0, 1);
    Put("飛", 0, 2);
    const auto falling = Put("月", 1, 1);
    struct Case {
        const char* kanji;
        int column;
        bool expected;
    };
    // The dropped block lands on (0,3), (1,1), (3,1) or (2,0), depending on the column. 行 on
    // column 0 makes 飛行, while 木 there makes nothing, although 飛飛 lies directly below. 木 on column
    // 1 makes 林, and 大 in the empty column 2 completes 大学生.
    for (const Case& c :
         {Case{"木", 0, false}, Case{"行", 0, true}, Case{"木", 1, true}, Case{"山", 1, false},
          Case{"本", 3, true}, Case{"川", 3, false}, Case{"大", 2, true}, Case{"月", 2, false}}) {
        EXPECT_EQ(grid.AreWordsOrKanjiAtPosition(Kanji(c.kanji), c.column, falling), c.expected)
            << c.kanji << " on column " << c.column;
    }
    // The falling block's own cell counts as free, so column 1 gives row 1 and not row 2. Column 0
    // has three blocks and gives row 3.
    EXPECT_EQ(grid.FindLandingCell(1, falling), (GridPosition{1, 1}));
    EXPECT_EQ(grid.FindLandingCell(0, falling), (GridPosition{0, 3}));
}

TEST_F(BlockGridModelTest, HintTestOverFramesAnswersWithItsLastYield) {
    Put("日", 0, 0);
    Put("学", 3, 0);
    for (int y = 0; y < 8; ++y) {
        Put("木", 4, y);
    }
    struct Case {
        const char* kanji;
        int column;
        bool expected;
        int frames;
    };
    // The frame numbers are lower bounds: a match ends the search early, no match takes it through
    // to the end, and the full column 4 can answer without any frame.
    for (const Case& c : {Case{"月", 1, true, 1}, Case{"生", 2, true, 2}, Case{"火", 1, false, 2},
                          Case{"月", 4, false, 0}}) {
        // Starts empty so that a routine that ends without an answer does not pass for false.
        std::optional<bool> answer;
        bool done = false;
        owner.StartRoutine([&]() -> engine::Routine {
            answer = co_await BlockGridModel::AreWordsOrKanjiAtPosition(grid, Kanji(c.kanji),
                                                                        c.column, nullptr);
            done = true;
        });
        int frames = 0;
        for (; !done && frames < 10; ++frames) {
            runner.Run(1);
        }
        ASSERT_TRUE(done) << c.kanji;
        EXPECT_EQ(answer, c.expected) << c.kanji << c.column;
        EXPECT_GE(frames, c.frames) << c.kanji << c.column;
    }
}

}  // namespace
}  // namespace zorvane
