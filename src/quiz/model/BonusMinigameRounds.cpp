/*
 * Prepares and steps through the two quiz stages of the bonus game. SetFocusedKanji draws all
 * meaning rounds up front, and SetupMatchQuiz hands them out one by one; word rounds are made on
 * demand by SetupWordQuiz. Both stages count with the same index and score, so StartWordStage must
 * run between them. When a stage's rounds are used up, StageEnd decides between pass and fail.
 */
#include "src/quiz/model/BonusMinigameRounds.h"

#include "engine/core/Random.h"
#include "src/language/KanjiControl.h"
#include "src/quiz/model/QuizAnswers.h"

#include <algorithm>

namespace zorvane {

namespace {

bool IsMatchingNone(const Kanji& k, const std::vector<JapaneseLexigram>& kSet) {
    return std::none_of(kSet.begin(), kSet.end(), [&](const JapaneseLexigram& entry) {
        return entry.kanji && entry.kanji->Index() == k.Index();
    });
}

// One round's kanji: board draws while they last, then uniform ones; a draw is refused when
// accept says so, and the list may stay short only when every draw was refused.
template <class Accept>
std::vector<JapaneseLexigram> FillRound(std::vector<JapaneseLexigram> round,
                                        const std::vector<Kanji>& board, Accept accept) {
    const int boardSize = static_cast<int>(board.size());
    // At most 128 draws: numbers 0 to 63 use the board, 64 to 127 the uniform source. With an
    // empty board the uniform source serves from the first draw.
    for (int draw = 0; round.size() < BonusMinigameRounds::matchMeaningChoices &&
                       draw < 2 * BonusMinigameRounds::maxBoardDraws;
         ++draw) {
        Kanji drawn;
        if (draw < BonusMinigameRounds::maxBoardDraws && boardSize > 0) {
            drawn = board[static_cast<size_t>(engine::Random::Range(0, boardSize))];
            // One value in four replaces the board pick, so a small board does not supply every
            // answer.
            if (engine::Random::Range(0, 4) == 0) {
                drawn = KanjiControl::GetRandomKanji(true);
            }
        } else {
            drawn = KanjiControl::GetRandomKanji(false);
        }
        if (accept(drawn, round)) {
            round.emplace_back(std::move(drawn));
        }
    }
    return round;
}

}  // namespace

void BonusMinigameRounds::SetFocusedKanji(const Kanji& k,
                                          const std::vector<Kanji>& allStandaloneKanji) {
    focusedKanji = k;
    const auto distinct = [](const Kanji& drawn, const std::vector<JapaneseLexigram>& round) {
        return IsMatchingNone(drawn, round);
    };
    // The focused kanji seeds this round, leaving three places to fill, and the distinct test
    // keeps it from being drawn again.
    meaningMatchAnswers.push_back(FillRound({JapaneseLexigram(k)}, allStandaloneKanji, distinct));
    for (int round = 1; round < matchQuizletThreshold; ++round) {
        meaningMatchAnswers.push_back(
            FillRound({}, allStandaloneKanji,
                      [&](const Kanji& drawn, const std::vector<JapaneseLexigram>& answers) {
                          // Later rounds start empty, so the focused kanji has to be refused by
                          // name here; kanji may still repeat between rounds.
                          return drawn.Index() != k.Index() && distinct(drawn, answers);
                      }));
    }
}

BonusMinigameRounds::Step BonusMinigameRounds::SetupMatchQuiz() {
    if (matchIndex >= matchQuizletThreshold) {
        return StageEnd();
    }
    // Needs SetFocusedKanji to have filled the list; the index moves on as the round is handed
    // out.
    return Step{Next::ROUND, meaningMatchAnswers[static_cast<size_t>(matchIndex++)]};
}

// Without this reset the index left at 5 by the meaning stage would end the word stage before its
// first round.
void BonusMinigameRounds::StartWordStage() {
    matchQuizletCorrectCount = 0;
    matchIndex = 0;
}

BonusMinigameRounds::Step BonusMinigameRounds::SetupWordQuiz() {
    if (matchIndex >= matchQuizletThreshold) {
        const Step end = StageEnd();
        // Set only here, so passing the meaning stage alone does not launch the bomb.
        shouldLaunchBombOnCallback = end.next == Next::PASSED;
        return end;
    }
    ++matchIndex;
    std::vector<JapaneseLexigram> words = QuizAnswers::WordRound(focusedKanji, true);
    return words.empty() ? Step{Next::NO_WORDS, {}} : Step{Next::ROUND, std::move(words)};
}

BonusMinigameRounds::Step BonusMinigameRounds::StageEnd() const {
    // Five rounds with a threshold of five leave no room for error: four correct answers fail the
    // stage.
    return Step{
        matchQuizletCorrectCount >= matchQuizletCorrectThreshold ? Next::PASSED : Next::FAILED, {}};
}

}  // namespace zorvane
