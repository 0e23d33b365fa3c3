#include "src/quiz/model/QuizAnswers.h"

#include "engine/core/Random.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/ListUtility.h"

#include <algorithm>

namespace zorvane {

namespace {

bool HoldsWord(const std::vector<JapaneseLexigram>& round, const JapaneseLexigram& word) {
    return std::any_of(round.begin(), round.end(), [&](const JapaneseLexigram& entry) {
        return entry.word && word.word && entry.word->Literal() == word.word->Literal();
    });
}

}  // namespace

std::vector<JapaneseLexigram> QuizAnswers::ComponentAnswers(const Kanji& kanji, int unlockLimit) {
    std::vector<JapaneseLexigram> answers{JapaneseLexigram(kanji)};
    for (const Kanji& component : kanji.GetDealComponents()) {
        answers.emplace_back(component);
    }
    for (int i = static_cast<int>(answers.size()); i <= compGridCount; ++i) {
        const KanjiHand deal = Kanji(engine::Random::Range(1, unlockLimit)).GetDealComponents();
        if (deal.Size() > 0) {
            answers.emplace_back(deal.GetKanji(engine::Random::Range(0, deal.Size())));
        }
    }
    return answers;
}

std::vector<JapaneseLexigram> QuizAnswers::GetValidWordLexigrams(std::optional<Kanji> tk) {
    const Kanji kanji = tk ? *tk : KanjiControl::GetRandomKanji(true);
    std::vector<JapaneseLexigram> words;
    for (std::shared_ptr<JapaneseWord>& word : kanji.GetWordsContainingThisKanji(1)) {
        words.emplace_back(std::move(word));
    }
    return words;
}

std::vector<JapaneseLexigram> QuizAnswers::WordRound(const Kanji& kanji, bool refuseRepeats) {
    std::vector<JapaneseLexigram> words = GetValidWordLexigrams(kanji);
    ListUtility::Shuffle(words);
    if (words.size() >= static_cast<size_t>(wordmatchCount)) {
        words.resize(static_cast<size_t>(wordmatchCount));
        return words;
    }
    for (int draw = 0; !words.empty() && words.size() < static_cast<size_t>(wordmatchCount) &&
                       draw < wordmatchCount * maxPaddingDraws;
         ++draw) {
        std::vector<JapaneseLexigram> padding = GetValidWordLexigrams(std::nullopt);
        if (padding.empty()) {
            continue;
        }
        ListUtility::Shuffle(padding);
        if (!refuseRepeats || !HoldsWord(words, padding.front())) {
            words.push_back(std::move(padding.front()));
        }
    }
    return words;
}

}  // namespace zorvane
