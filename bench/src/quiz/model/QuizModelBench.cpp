#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/quiz/model/Kanji2048Game.h"
#include "src/quiz/model/QuizAnswers.h"
#include "src/quiz/model/WordMatchQuiz.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;
using Direction = Kanji2048Model::ShiftDirection;

constexpr Direction directions[] = {Direction::RIGHT, Direction::DOWN, Direction::LEFT,
                                    Direction::UP};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The log stays quiet from before the model loads.
struct QuietLog {
    QuietLog() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
};

// The language model at level 0: unlock limit 50, no learning list, so weighted draws are
// uniform over the kanji 1 to 49, as on a new player's first boards.
struct Model {
    Model() {
        KanjiControl::unlockLimit = [] { return 50; };
    }
    QuietLog quiet;
    LanguageModelScene language{LanguageModelScene::Words::Loaded};
};

Model& TheModel() {
    static Model model;
    return model;
}

// Full boards of dealt components on which some push still changes something, each with such
// a direction.
struct FullBoard {
    Kanji2048Game game;
    Direction dir;
};
std::vector<FullBoard> FullBoards() {
    TheModel();
    std::vector<FullBoard> boards;
    for (uint32_t seed = 0; boards.size() < 64; ++seed) {
        engine::Random::InitState(seed);
        Kanji2048Game game;
        while (game.DealNext()) {
        }
        for (Direction dir : directions) {
            if (game.CanPush(dir)) {
                boards.push_back({game, dir});
                break;
            }
        }
    }
    return boards;
}

// The worst move: the swipe's trial push, the push, the deal and the four trials of the end
// check, on a full board. "worst_board_us" is the slowest board's median, which a preempted
// run on a busy machine does not move.
void BM_2048MoveOnAFullBoard(benchmark::State& state) {
    const std::vector<FullBoard> boards = FullBoards();
    std::vector<std::vector<double>> times(boards.size());
    size_t next = 0;
    for (auto _ : state) {
        const size_t index = next++ % boards.size();
        Kanji2048Game game = boards[index].game;
        const Direction dir = boards[index].dir;
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(game.CanPush(dir));
        benchmark::DoNotOptimize(game.PushTowards(dir));
        benchmark::DoNotOptimize(game.DealNext());
        benchmark::DoNotOptimize(game.AnyValidMovesLeft());
        const double seconds = SecondsSince(start);
        times[index].push_back(seconds);
        state.SetIterationTime(seconds);
    }
    double worst = 0;
    for (std::vector<double>& board : times) {
        if (!board.empty()) {
            std::nth_element(board.begin(), board.begin() + board.size() / 2, board.end());
            worst = std::max(worst, board[board.size() / 2]);
        }
    }
    state.counters["worst_board_us"] = worst * 1e6;
}
BENCHMARK(BM_2048MoveOnAFullBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The inner step of every push: the kanji a window of 2 to 4 tiles makes up.
void BM_MatchToKanjiWindow(benchmark::State& state) {
    TheModel();
    static const std::vector<std::vector<const char*>> windows{{"日", "月"},
                                                               {"森", "品"},
                                                               {"口", "口", "口"},
                                                               {"日", "月", "月"},
                                                               {"亠", "丷", "冖", "巾"},
                                                               {"十", "日", "月", "月"}};
    const std::vector<const char*>& literals = windows[static_cast<size_t>(state.range(0))];
    std::vector<MatchData::Tile> tiles;
    for (const char* literal : literals) {
        tiles.push_back(std::make_shared<MatchData>(Kanji(literal)));
    }
    for (auto _ : state) {
        KanjiHand hand;
        for (const MatchData::Tile& tile : tiles) {
            hand.AddKanji(tile->finalKanji);
        }
        benchmark::DoNotOptimize(hand.MatchToKanji());
    }
    std::string label;
    for (const char* literal : literals) {
        label += literal;
    }
    state.SetLabel(label);
}
BENCHMARK(BM_MatchToKanjiWindow)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The words of 人 (1,673, the most of any kanji): read from the tables each time, and kept.
void BM_WordsOfPerson(benchmark::State& state) {
    TheModel();
    const int person = Kanji("人").Index();
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.range(0)
                                     ? Kanji(person).GetWordsContainingThisKanji(1)
                                     : JapaneseWordControl::CreateAllNewJapaneseWords(person, 1));
    }
    state.SetLabel(state.range(0) ? "cached" : "uncached");
}
BENCHMARK(BM_WordsOfPerson)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A word round of the quiz pop-up on 人: its three words, then a reading-shown single round on
// the word 人 with four toggles, whose distractors draw random kanji and their words. Only
// rounds that came out reading-shown are timed.
void BM_WordRoundSetup(benchmark::State& state) {
    TheModel();
    const JapaneseLexigram person(JapaneseWordControl::CreateNewJapaneseWord("人"));
    uint32_t seed = 0;
    for (auto _ : state) {
        double seconds = 0;
        for (bool readingShown = false; !readingShown;) {
            engine::Random::InitState(seed++);
            const Clock::time_point start = Clock::now();
            std::vector<JapaneseLexigram> words{person};
            const std::vector<JapaneseLexigram> round = QuizAnswers::WordRound(Kanji("人"), false);
            words.insert(words.end(), round.begin(), round.end());
            WordMatchQuiz quiz(true);
            quiz.Setup(words, Kanji("人"), 4);
            seconds = SecondsSince(start);
            readingShown = !quiz.isSingleKanjiMeaning;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_WordRoundSetup)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 1,000 seeded games (seed 12345) played by a bot that swipes uniformly among the directions
// that change the board, as the page runs them: the share of boards that end with the six
// composites the roulette needs, the swipes per game, and the points per game as the page pays
// them (every tile on every push) against paying each merge once.
void BM_Kanji2048ThousandGames(benchmark::State& state) {
    TheModel();
    constexpr int games = 1000;
    double won = 0, moves = 0, points = 0, paidOnce = 0;
    for (auto _ : state) {
        won = moves = points = paidOnce = 0;
        engine::Random::InitState(12345);
        for (int g = 0; g < games; ++g) {
            Kanji2048Game game;
            game.DealNext();
            while (game.AnyValidMovesLeft()) {
                std::vector<Direction> changing;
                for (Direction dir : directions) {
                    if (game.CanPush(dir)) {
                        changing.push_back(dir);
                    }
                }
                const Direction dir = changing[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(changing.size())))];
                if (!game.CanPush(dir)) {
                    continue;
                }
                const Kanji2048Game::Push push = game.PushTowards(dir);
                ++moves;
                points += push.points;
                for (const Kanji2048Game::Landing& landing : push.landings) {
                    paidOnce += landing.tile->IsMerged() ? landing.points : 0;
                }
                game.DealNext();
            }
            won += game.GetNumberOfCompositeKanjiInGrid() >= 6;
        }
    }
    state.counters["won_percent"] = 100 * won / games;
    state.counters["moves_per_game"] = moves / games;
    state.counters["points_per_game"] = points / games;
    state.counters["paid_once_per_game"] = paidOnce / games;
}
BENCHMARK(BM_Kanji2048ThousandGames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zorvane
