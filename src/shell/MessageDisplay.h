#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Wired.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseLexigram.h"

#include <list>

namespace zorvane {

class BlockGridController;

// The card beside the grid that shows and speaks each kanji or word as it enters the game, one
// at a time: priority items (merges, words, power-ups) push waiting spawns aside. Every item
// offered goes into the history, shown or not. There is one card for the whole app, so its
// queue and timing are class-wide; the behaviour is the card the queue plays on.
class MessageDisplay : public engine::Behaviour, public engine::Wiring {
  public:
    enum class SpeechOrder { EN_JP = 0, JP_EN = 1, EN = 2, JP = 3, NONE = 4 };
    struct LexigramDisplayObject {
        JapaneseLexigram Lexigram;
        float Time = 0;  // an item's priority is known by its time alone
    };

    static constexpr float lowPriorityTime = 0.5f;
    static constexpr float highPriorityTime = 0.75f;
    static constexpr float easyModeTime = 0.75f;
    static constexpr float compactBlockScale = 0.9f;
    static constexpr int historyInstructionTimesWithinGameToShowLimit = 3;
    static constexpr int historyInstructionGamesToShowLimit = 3;

    static inline std::list<LexigramDisplayObject> lexigramQueue;
    static inline bool isPlaying = false;
    static inline bool isInited = false;
    static inline bool justEmptied = false;
    static inline float timeSinceEmpty = 0;
    static inline float easyModeIntervalTime = 2.0f;
    static inline engine::Ref<MessageDisplay> instance;

    engine::Wired<engine::Node> displayInfoBlock{this, "displayInfoBlock"};
    engine::Wired<engine::CanvasGroup> cardGroup{this, "cardGroup"};
    engine::Wired<engine::CanvasGroup> historyClickInstruction{this, "historyClickInstruction"};
    engine::Wired<engine::Text> literalText{this, "literalText"};
    engine::Wired<engine::Text> readingText{this, "readingText"};
    engine::Wired<engine::Text> meaningText{this, "meaningText"};
    // The item on the card; none before the first.
    JapaneseLexigram shownLexigram;
    // The round whose running play the idle timer counts; none counts no play.
    engine::Ref<BlockGridController> blockGridController;

    static void Display(JapaneseLexigram lexigram, bool isPriority);
    static bool IsStillDisplaying();
    // Empties the queue and the idle timer. A card on screen plays to its end and then finds
    // the empty queue, so the card is never marked playing without a card to end it.
    static void Reset(bool justEnabled);
    static bool IsQueueEmpty() { return lexigramQueue.empty(); }
    static bool IsPlaying() { return isPlaying; }
    static void EmptyQueue() { lexigramQueue.clear(); }
    static void SetEasyModeIntervalTime(float t) { easyModeIntervalTime = t; }
    static int GetSpeechOrder();
    static void SetSpeechOrder(int speechOrder);
    static void ResetClassState();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void CheckLexigramQueue();
    static void RemoveLowPriorityLexigrams();
    static void PlaySpeech(const JapaneseLexigram& lexigram);
    static bool ShouldShowHistoryHint();
    void PlayCard(const LexigramDisplayObject& item);
    void Setup(const JapaneseLexigram& lexigram);
    bool IsPlayRunning() const;

    engine::Sequence seq;
};

extern const engine::Template<MessageDisplay> MessageCardTemplate;

}  // namespace zorvane
