#include "src/quiz/model/Kanji2048Game.h"
#include "src/quiz/model/Kanji2048Roulette.h"
#include "tests/src/quiz/model/BoardPicture.h"
#include "tests/src/quiz/model/QuizModelFixture.h"

#include <algorithm>
#include <map>

namespace zorvane {
namespace {

using Direction = Kanji2048Model::ShiftDirection;
using Result = KanjiGridDatum::Result;
using Cell = Kanji2048Model::Cell;

class Kanji2048GameTest : public QuizModelTest {
  protected:
    static Kanji2048Game GameOn(const BoardRows& rows) {
        Kanji2048Model board;
        Place(board, rows);
        return Kanji2048Game(std::move(board));
    }
};

struct Board {
    const char* name;
    BoardRows before;
    Direction dir;
    BoardRows after;
    int points;
    int composites;
};

// Every tile pays 25 per component beyond the first on every push, moved or merged or not.
TEST_F(Kanji2048GameTest, PushesMergeTheLargestWindowNearestTheWallAndPayEveryTile) {
    const Board boards[] = {
        {"S1",
         {"日 月 _ _", "_ 木 _ 木", "口 _ 口 口", "_ _ _ _"},
         Direction::LEFT,
         {"明2 _ _ _", "林2 _ _ _", "品3 _ _ _", "_ _ _ _"},
         100,
         3},
        {"S1 moved again",
         {"明2 _ _ _", "林2 _ _ _", "品3 _ _ _", "_ _ _ _"},
         Direction::RIGHT,
         {"_ _ _ 明2", "_ _ _ 林2", "_ _ _ 品3", "_ _ _ _"},
         100,
         3},
        {"S2",
         {"口 _ _ _", "日 _ _ _", "月 _ _ _", "_ _ _ _"},
         Direction::UP,
         {"口 _ _ _", "明2 _ _ _", "_ _ _ _", "_ _ _ _"},
         25,
         1},
        {"S3 left",
         {"亠 丷 冖 巾", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         Direction::LEFT,
         {"帝4 _ _ _", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         75,
         1},
        {"S3 right",
         {"亠 丷 冖 巾", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         Direction::RIGHT,
         {"_ _ _ 帝4", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         75,
         1},
        // 日月 and 月月 both make a kanji: the window nearer the wall wins, 口 stays before it.
        {"S4",
         {"口 日 月 月", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         Direction::LEFT,
         {"口 明2 月 _", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         25,
         1},
        {"S5",
         {"女 _ _ _", "_ _ _ _", "子 _ _ _", "_ _ _ _"},
         Direction::DOWN,
         {"_ _ _ _", "_ _ _ _", "_ _ _ _", "好2 _ _ _"},
         25,
         1},
        // 一 and 八 make only the component 䒑: it pays, but is no composite.
        {"component",
         {"一 八 _ _", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         Direction::LEFT,
         {"䒑2 _ _ _", "_ _ _ _", "_ _ _ _", "_ _ _ _"},
         25,
         0},
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        Kanji2048Game game = GameOn(board.before);
        ASSERT_TRUE(game.CanPush(board.dir));
        const Kanji2048Game::Push push = game.PushTowards(board.dir);
        EXPECT_EQ(Picture(game.Model()), board.after);
        EXPECT_EQ(push.points, board.points);
        EXPECT_EQ(game.GetNumberOfCompositeKanjiInGrid(), board.composites);
    }
}

TEST_F(Kanji2048GameTest, APushThatChangesNothingIsRefused) {
    Kanji2048Game game = GameOn({"口 _ _ _", "日 _ _ _", "月 _ _ _", "_ _ _ _"});
    EXPECT_FALSE(game.CanPush(Direction::LEFT));
    EXPECT_TRUE(game.CanPush(Direction::DOWN));
}

// Each tile of the line before the push travels once, to the tile it ends up in; the first
// of a merge is the one whose landing pays and places the merged tile.
TEST_F(Kanji2048GameTest, EveryTileTravelsOnceToItsLanding) {
    Kanji2048Game game = GameOn({"日 月 _ _", "_ 木 _ 木", "_ 口 _ _", "_ _ _ _"});
    const Kanji2048Game::Push push = game.PushTowards(Direction::LEFT);
    ASSERT_EQ(push.landings.size(), 3u);
    const auto starts = [](const Kanji2048Game::Landing& landing) {
        std::vector<std::pair<Cell, Result>> travels;
        for (const KanjiGridDatum& travel : landing.travels) {
            EXPECT_EQ(travel.endPos, landing.cell);
            travels.emplace_back(travel.startPos, travel.result);
        }
        return travels;
    };
    using Travels = std::vector<std::pair<Cell, Result>>;
    EXPECT_EQ(starts(push.landings[0]), (Travels{{{0, 0}, Result::REMOVED_DUE_TO_MERGE},
                                                 {{1, 0}, Result::REMOVED_DUE_TO_MERGE}}));
    EXPECT_EQ(push.landings[0].travels[0].matchData->finalKanji.Literal(), "日");
    EXPECT_EQ(starts(push.landings[1]), (Travels{{{1, 1}, Result::REMOVED_DUE_TO_MERGE},
                                                 {{3, 1}, Result::REMOVED_DUE_TO_MERGE}}));
    EXPECT_EQ(starts(push.landings[2]), (Travels{{{1, 2}, Result::UNCHANGED}}));
    EXPECT_EQ(push.landings[2].cell, (Cell{0, 2}));
    EXPECT_EQ(push.landings[2].points, 0);
}

// 一 and 口 make 日 or 曰: the draw picks either.
TEST_F(Kanji2048GameTest, AWindowWithTwoKanjiDrawsOne) {
    std::map<std::string, int> made;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        Kanji2048Game game = GameOn({"一 口 _ _", "_ _ _ _", "_ _ _ _", "_ _ _ _"});
        game.PushTowards(Direction::LEFT);
        ++made[game.Model().At({0, 0})->finalKanji.Literal()];
    }
    EXPECT_EQ(made.size(), 2u);
    EXPECT_GT(made["日"], 0);
    EXPECT_GT(made["曰"], 0);
}

// 森 beside 品 makes nothing, in any direction.
TEST_F(Kanji2048GameTest, AFullBoardWithoutWindowsIsStuck) {
    Kanji2048Game game =
        GameOn({"森3 品3 森3 品3", "品3 森3 品3 森3", "森3 品3 森3 品3", "品3 森3 品3 森3"});
    EXPECT_FALSE(game.AnyValidMovesLeft());
    EXPECT_EQ(game.GetNumberOfCompositeKanjiInGrid(), 16);
    EXPECT_FALSE(game.Model().GetRandomPosition());
    EXPECT_FALSE(game.DealNext());
    EXPECT_EQ(game.Model().GetKanjiFromIndex(5)->Literal(), "森");
    EXPECT_FALSE(game.Model().GetKanjiFromIndex(16));
    EXPECT_FALSE(game.Model().GetKanjiFromIndex(-1));

    Kanji2048Model oneFree = game.Model();
    oneFree.Remove(2, 1);
    EXPECT_EQ(oneFree.GetRandomPosition(), (Cell{2, 1}));
    EXPECT_FALSE(oneFree.GetKanjiFromIndex(6));
}

// A weighted kanji's deal components join a leftover entry, which stays in front of them.
TEST_F(Kanji2048GameTest, TheDealTopsUpItsListWhenOneEntryIsLeft) {
    engine::Random::InitState(3);
    const KanjiHand refill = KanjiControl::GetRandomKanji(true).GetDealComponents();
    engine::Random::InitState(3);
    Kanji2048Dealer dealer;
    dealer.addList = {Kanji("月")};
    const std::optional<Kanji> dealt = dealer.Next();
    ASSERT_TRUE(dealt);

    std::vector<Kanji> expected{Kanji("月")};
    expected.insert(expected.end(), refill.begin(), refill.end());
    expected.erase(std::find(expected.begin(), expected.end(), *dealt));
    EXPECT_EQ(dealer.addList, expected);
}

// Kanji without deal components leave nothing to deal: a bounded number of draws, then none.
TEST_F(Kanji2048GameTest, NothingToDealEndsTheDealInsteadOfDrawingForever) {
    KanjiControl::includedKanjiByRank = [] { return std::vector<int>(2); };
    Kanji2048Game game;
    EXPECT_FALSE(game.DealNext());
    EXPECT_EQ(game.Model().ToStateString(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
}

// The roulette's list holds each standalone kanji's cell once per component plus once (a single
// component once), components never; it hops once at once and 24 times more.
TEST_F(Kanji2048GameTest, TheRouletteHopsOverStandaloneKanjiByWeight) {
    const Kanji2048Game game = GameOn({"明2 林2 品3 好2", "朋2 帝4 日 亠", "_ _ _ _", "_ _ _ _"});
    EXPECT_EQ(game.GetNumberOfCompositeKanjiInGrid(), 6);
    std::map<int, int> weights;
    for (int cell : game.RouletteCells()) {
        ++weights[cell];
    }
    EXPECT_EQ(weights,
              (std::map<int, int>{{0, 3}, {1, 3}, {2, 4}, {3, 3}, {4, 3}, {5, 5}, {6, 1}}));

    std::map<int, int> hits;
    for (uint32_t seed = 0; seed < 100; ++seed) {
        engine::Random::InitState(seed);
        Kanji2048Roulette roulette(game.RouletteCells());
        ++hits[roulette.LastCell()];
        while (roulette.IsRunning()) {
            if (const std::optional<int> cell = roulette.Step(1.0f / 60)) {
                ++hits[*cell];
            }
        }
        ASSERT_TRUE(game.Model().GetKanjiFromIndex(roulette.LastCell()));
    }
    int total = 0;
    for (const auto& [cell, count] : hits) {
        EXPECT_TRUE(weights.contains(cell)) << cell;
        total += count;
    }
    EXPECT_EQ(total, 100 * 25);
    // 帝 of four components weighs five times the single 日 (2,500 hops: about 568 and 114).
    EXPECT_GT(hits[5], 3 * hits[6]);
}

// The waits sum to 1.84 s, but each lasts whole frames and the hop takes one more.
TEST_F(Kanji2048GameTest, TheRouletteTakesWholeFramesPerWait) {
    for (const auto& [framesPerSecond, frames] : {std::pair{60, 145}, std::pair{120, 256}}) {
        Kanji2048Roulette roulette({0});
        int counted = 0;
        for (; roulette.IsRunning(); ++counted) {
            roulette.Step(1.0f / static_cast<float>(framesPerSecond));
        }
        EXPECT_EQ(counted, frames) << framesPerSecond;
    }
}

}  // namespace
}  // namespace zorvane
