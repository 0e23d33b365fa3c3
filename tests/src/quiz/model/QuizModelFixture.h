#pragma once

#include "engine/core/Random.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace zorvane {

// Kanji lexigrams of the literals, as the pop-ups hand them to the cards.
inline std::vector<JapaneseLexigram> Lexigrams(std::initializer_list<const char*> literals) {
    std::vector<JapaneseLexigram> lexigrams;
    for (const char* literal : literals) {
        lexigrams.emplace_back(Kanji(literal));
    }
    return lexigrams;
}

// The language model on the real tables at level 0: the unlock limit is 50 and the learning
// list is empty, so weighted draws are uniform over the kanji 1 to 49.
class QuizModelTest : public testing::Test {
  protected:
    static constexpr int unlockLimit = 50;

    explicit QuizModelTest(LanguageModelScene::Words words = LanguageModelScene::Words::None)
        : model(words) {
        KanjiControl::unlockLimit = [] { return unlockLimit; };
    }

    LanguageModelScene model;
};

// The same with the word dictionaries loaded.
class QuizWordsTest : public QuizModelTest {
  protected:
    QuizWordsTest() : QuizModelTest(LanguageModelScene::Words::Loaded) {}
};

}  // namespace zorvane
