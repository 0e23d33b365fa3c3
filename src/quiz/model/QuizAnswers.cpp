/*
 * Assembles answer lists in two stages: first what belongs to the asked kanji, then random padding
 * up to the wanted size. The asked kanji or its own words therefore stand at the front, and the
 * lists are not shuffled as a whole afterwards. Both padding loops count attempts, so they end
 * even when the draws yield nothing usable.
 */
#include "src/quiz/model/QuizAnswers.h"

#include "engine/core/Random.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/ListUtility.h"

#include <algorithm>

namespace zorvane {

namespace {

using WordPtr = std::shared_ptr<JapaneseWord>;

// Every word of at least one kanji that contains the kanji, shuffled. The shuffle moves
// pointers: 人 alone has 1,673 words.
std::vector<WordPtr> ShuffledWordsOf(const Kanji& kanji) {
    std::vector<WordPtr> words = JapaneseWordControl::CachedAllNewJapaneseWords(kanji.Index(), 1);
    ListUtility::Shuffle(words);
    return words;
}

bool HoldsWord(const std::vector<JapaneseLexigram>& round, const WordPtr& word) {
    // Compares the written form, not the pointer, so two separate entries with the same spelling
    // count as a repeat.
    return std::any_of(round.begin(), round.end(), [&](const JapaneseLexigram& entry) {
        return entry.word && entry.word->Literal() == word->Literal();
    });
}

}  // namespace

std::vector<JapaneseLexigram> QuizAnswers::ComponentAnswers(const Kanji& kanji, int unlockLimit) {
    std::vector<JapaneseLexigram> answers{JapaneseLexigram(kanji)};
    for (const Kanji& component : kanji.GetDealComponents()) {
        answers.emplace_back(component);
    }
    // i counts attempts, not entries. A kanji with two deal components starts at 3 and gets ten
    // attempts, reaching 13 entries if each succeeds; an attempt that draws a kanji without deal
    // components leaves the list one shorter.
    for (int i = static_cast<int>(answers.size()); i <= compGridCount; ++i) {
        const KanjiHand deal = Kanji(engine::Random::Range(1, unlockLimit)).GetDealComponents();
        if (deal.Size() > 0) {
            answers.emplace_back(deal.GetKanji(engine::Random::Range(0, deal.Size())));
        }
    }
    return answers;
}

std::vector<JapaneseLexigram> QuizAnswers::WordRound(const Kanji& kanji, bool refuseRepeats) {
    const std::vector<WordPtr> found = ShuffledWordsOf(kanji);
    std::vector<JapaneseLexigram> words;
    for (size_t i = 0; i < found.size() && words.size() < static_cast<size_t>(wordmatchCount);
         ++i) {
        words.emplace_back(found[i]);
    }
    // The limit is 3 × 64 = 192 draws for the round as a whole. A kanji without words skips the
    // padding, since a round of unrelated words would have nothing to do with it.
    for (int draw = 0; !words.empty() && words.size() < static_cast<size_t>(wordmatchCount) &&
                       draw < wordmatchCount * maxPaddingDraws;
         ++draw) {
        const std::vector<WordPtr> padding = ShuffledWordsOf(KanjiControl::GetRandomKanji(true));
        if (!padding.empty() && (!refuseRepeats || !HoldsWord(words, padding.front()))) {
            words.emplace_back(padding.front());
        }
    }
    return words;
}

}  // namespace zorvane
