#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "src/grid/model/GridPosition.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiHand.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Text;
}  // namespace engine

namespace zorvane {

class KanjiQueue;

// The one or two bonus words beside the grid: dictionary words of two or three kanji drawn
// from the learning list (mostly its newest kanji) and the favorites. Making one scores a bonus
// and draws a new one; the round feeds their kanji into the queue as they age.
class WordBonusController : public engine::Behaviour {
  public:
    // The panel holds two words at most; a longer saved list keeps the first two.
    static constexpr int MAX_CONCURRENT_BONUS_WORDS = 2;
    static constexpr int baseBonusScore = 5000;
    static constexpr int incrementalBonusScore = 100;
    // The bonus label's cell, just left of the grid's top row.
    static constexpr GridPosition bonusLabelCell{-1, 7};
    // Bounds of the draws that try random kanji until one has a word.
    static constexpr int maxRandomKanjiTries = 200;
    static inline bool IS_DEBUG = false;
    // The scene's bonus words.
    static inline engine::Ref<WordBonusController> current;
    static void ResetClassState();

    // The panel's children and their look, on `node`.
    static WordBonusController& Build(engine::Node& node);

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void SetNewBonusWord(int index, bool isOnStart);
    // A new word for every slot the word matches in kanji.
    void SetNewBonusWord(const JapaneseWord& j, bool isOnStart);
    void SetNewBonusWords(bool isOnStart);
    bool IsMatchingBonusWord(const JapaneseWord& trialWord) const;
    int CalculateBonusScore() const;
    void IncrementNumberOfBonusWordsMadeThisGame();
    void ResetNumberOfBonusWordsMadeThisGame();
    void ResetBonusCounters();
    void SetNumberOfConcurrentBonusWords(int amt, bool isOnStart);
    KanjiHand GetBonusWordKanjiHand(int index) const;
    std::string GetBonusWordSaveString() const;
    static std::string ExtractBonusWordStringFromWord(const JapaneseWord& jWord);
    void TransformFromDoubleToSingle();
    void TransformFromSingleToDouble();
    void ManuallySetBonusWord(std::string_view bonusSaveString);
    void SetupBonusWordView(int bonusWordIndex, bool playEffect);
    void SetupBonusWordView_Start();

    // ---- the round's hooks ----
    // The word clear's check of a made word, before its blocks go: a bonus word scores, counts
    // and is replaced. True when it was one.
    bool ScoreMadeWord(const JapaneseWord& word);
    // At every spawn: halfway through the words' lifetime their components join the queue,
    // past it their whole kanji, and a new lifetime starts.
    void FeedQueue(KanjiQueue& queue);
    // A new game: one word, nothing made, fresh words.
    void ResetForNewGame();

    std::vector<std::string> bonusWords;
    int numConcurrentBonusWords = 1;
    int numberOfBonusWordsMadeThisGame = 0;
    int numKanjiSinceBonusEstabished = 0;
    int maxNumKanjiBeforeBonusGiven = 25;

    // ---- view ----
    static constexpr std::array<engine::Vector3, 2> levelUpPos{engine::Vector3{0, 0, 0},
                                                               engine::Vector3{0, -0.31f, 0}};
    static constexpr std::array<engine::Vector3, 2> levelUpScale{
        engine::Vector3{1, 1, 1}, engine::Vector3{0.72f, 0.72f, 0.72f}};
    static constexpr float two_yPos = -0.55f;
    static constexpr float two_ySize = 2.2f;
    static constexpr float three_yPos = -1;
    static constexpr float three_ySize = 3.3f;
    static constexpr float time = 1.5f;

    std::array<std::array<engine::Ref<engine::Text>, 3>, 2> bonusDisplayText;
    std::array<engine::Ref<engine::Sprite>, 2> blockSpriteRenderers;
    engine::Ref<engine::Node> particleTransitionEffect;
    engine::Ref<engine::Node> secondBonusWord;
    engine::Ref<engine::Node> levelUpObjectsHolder;

  private:
    using Words = std::vector<std::shared_ptr<JapaneseWord>>;
    static bool IsAnyWordMode();
    // The learning list's candidates of up to 21 attempts; random unlocked kanji when none.
    static Words DrawCandidates();
    static Words FavoriteWords();
    // The slots from a ";"-joined text, at most two; empty parts are drawn.
    void SetWordsFrom(std::string_view saveString, bool isOnStart);
    void ShowLayout(int count);
    void WriteWord(int index);
    // The word's block: its y and height for two kanji or any other length.
    static std::pair<float, float> BlockPlacement(std::string_view word);
    void PlaceBlock(int index, float y, float height);
    void SetEffect(bool on);
    void StoreBonusWords() const;

    engine::Subscription localizationDone;
};

}  // namespace zorvane
