// Seeded random boards and swipes over the 2048 model: no push loses or doubles a tile, every
// merge keeps the order and makes a kanji of its window, the score never falls, and a push is
// offered exactly when it changes the board. ZV_PROPERTY_SECONDS=N plays games for N seconds
// instead of the fixed count.
#include "src/language/KanjiHand.h"
#include "src/quiz/model/Kanji2048Game.h"
#include "tests/src/quiz/model/QuizModelFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

namespace zorvane {
namespace {

using Direction = Kanji2048Model::ShiftDirection;
using Cell = Kanji2048Model::Cell;

// PlayGame draws an index into this array with Range(0, 4) and, once a game is stuck, walks the
// whole array, so all four directions have to be in it.
constexpr Direction directions[] = {Direction::RIGHT, Direction::DOWN, Direction::LEFT,
                                    Direction::UP};

// Adds up numComps over the occupied cells, an empty cell counting as 0. PlayGame expects this
// total to stay equal across a push, so a merged tile has to carry the components of all its
// sources, and to grow by exactly 1 with each deal.
int ComponentsOn(const Kanji2048Model& model) {
    int total = 0;
    for (const auto& row : model.GetGrid()) {
        for (const MatchData::Tile& tile : row) {
            total += tile ? tile->numComps : 0;
        }
    }
    return total;
}

// Up to 16 tiles: deal components of kanji below 300 (so windows merge often), now and then a
// kanji itself.
Kanji2048Model RandomBoard() {
    Kanji2048Model board;
    // The upper bound of Range is exclusive, so 17 gives 0 to 16 tiles and an empty board is a
    // possible start.
    const int tiles = engine::Random::Range(0, 17);
    for (int t = 0; t < tiles; ++t) {
        const Kanji source(engine::Random::Range(1, 300));
        const KanjiHand deal = source.GetDealComponents();
        // About one draw in five adds the kanji itself. A kanji without deal components takes the
        // same branch, so Range(0, 0) never serves as an index into an empty hand.
        board.Add(engine::Random::Range(0, 5) == 0 || deal.Size() == 0
                      ? source
                      : deal.GetKanji(engine::Random::Range(0, deal.Size())));
    }
    return board;
}

// Compares the cells saved before a push with the landings it reported and the model after it. A
// failed ASSERT only leaves this function, so the caller has to wrap the call to stop the game as
// well.
void CheckPush(const Kanji2048Model::Grid& before, const Kanji2048Game& game,
               const Kanji2048Game::Push& push) {
    // Tiles are told apart by address, not by kanji, so two equal kanji on the board count as two.
    std::set<const MatchData*> travelled;
    int points = 0;
    for (const Kanji2048Game::Landing& landing : push.landings) {
        ASSERT_EQ(game.Model().At(landing.cell), landing.tile);
        // A merged tile has one travel for each source, three for a merge of three; a tile that
        // did not merge has exactly one.
        ASSERT_EQ(landing.travels.size(),
                  landing.tile->IsMerged() ? landing.tile->origKanjiList.size() : 1u);
        KanjiHand window;
        for (size_t q = 0; q < landing.travels.size(); ++q) {
            const KanjiGridDatum& travel = landing.travels[q];
            ASSERT_EQ(before[travel.startPos.row][travel.startPos.column], travel.matchData);
            ASSERT_TRUE(travelled.insert(travel.matchData.get()).second) << "a doubled tile";
            if (landing.tile->IsMerged()) {
                ASSERT_EQ(landing.tile->origKanjiList[q], travel.matchData) << "order changed";
            }
            window.AddKanji(travel.matchData->finalKanji);
        }
        // One window can make several kanji, so the tile's kanji has to be among the matches, not
        // equal to a particular one.
        if (landing.tile->IsMerged()) {
            const std::vector<Kanji> made = window.MatchToKanji();
            ASSERT_NE(std::find(made.begin(), made.end(), landing.tile->finalKanji), made.end());
        }
        ASSERT_GE(landing.points, 0);
        points += landing.points;
    }
    size_t tilesBefore = 0;
    for (const auto& row : before) {
        tilesBefore += static_cast<size_t>(
            std::count_if(row.begin(), row.end(), [](const auto& tile) { return !!tile; }));
    }
    // Each travel began on an occupied cell and none came twice, so equal counts mean that every
    // tile arrived somewhere. With 7 tiles, landings of 3, 3 and 1 travels add up.
    ASSERT_EQ(travelled.size(), tilesBefore) << "a lost tile";
    ASSERT_EQ(push.points, points);
}

// One game from a random board: random swipes, a deal after each push, until stuck.
void PlayGame(uint32_t seed, long long& score) {
    // Seeding comes before RandomBoard, so the seed printed with a failure rebuilds the same
    // starting board.
    engine::Random::InitState(seed);
    Kanji2048Game game(RandomBoard());
    for (int move = 0; move < 200 && game.AnyValidMovesLeft(); ++move) {
        const Direction dir = directions[engine::Random::Range(0, 4)];
        const std::string state = game.Model().ToStateString();
        const int components = ComponentsOn(game.Model());
        // A refused direction still uses up one of the 200 moves, which bounds the loop even if
        // the draws keep hitting blocked directions.
        if (!game.CanPush(dir)) {
            continue;
        }
        // A copy, because CheckPush needs the cells as they were after PushTowards has changed the
        // model.
        const Kanji2048Model::Grid before = game.Model().GetGrid();
        const Kanji2048Game::Push push = game.PushTowards(dir);
        ASSERT_NO_FATAL_FAILURE(CheckPush(before, game, push));
        ASSERT_NE(game.Model().ToStateString(), state) << "an offered push changed nothing";
        ASSERT_EQ(ComponentsOn(game.Model()), components);
        score += push.points;
        ASSERT_GE(score, 0);
        const std::optional<Kanji2048Game::Deal> deal = game.DealNext();
        ASSERT_TRUE(deal) << "a push that changes the board leaves a free cell";
        ASSERT_EQ(game.Model().At(deal->cell), deal->tile);
        ASSERT_EQ(ComponentsOn(game.Model()), components + 1);
    }
    // The loop may also have ended at 200 moves, so being stuck is asked again. Asking CanPush in
    // all four directions must leave the board as it was.
    if (!game.AnyValidMovesLeft()) {
        const std::string state = game.Model().ToStateString();
        for (Direction dir : directions) {
            ASSERT_FALSE(game.CanPush(dir));
        }
        ASSERT_EQ(game.Model().ToStateString(), state);
    }
}

class Kanji2048PropertyTest : public QuizModelTest {};

TEST_F(Kanji2048PropertyTest, RandomBoardsAndSwipesKeepEveryTileAndNeverLowerTheScore) {
    const char* seconds = std::getenv("ZV_PROPERTY_SECONDS");
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    long long score = 0;
    uint32_t seed = 0;
    // The first 200 seeds are played whatever the time limit; a set variable only lets the loop go
    // on beyond them until the deadline. Without the variable, the clock is not consulted here.
    for (; seed < 200 || (seconds && std::chrono::steady_clock::now() < until); ++seed) {
        ASSERT_NO_FATAL_FAILURE(PlayGame(seed, score)) << "seed " << seed;
    }
    RecordProperty("games", static_cast<int>(seed));
}

}  // namespace
}  // namespace zorvane
