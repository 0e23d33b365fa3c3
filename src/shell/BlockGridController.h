#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace zorvane {

// The round controller's class-wide part that the app frame drives: the running flag, the
// fall-step intervals, the furigana choice and the start counter. The round itself (state
// machine, spawning, saving) comes with the block-grid game; until then Restart only clears the
// saved round and lets the round run.
class BlockGridController : public engine::Behaviour {
  public:
    enum class FURIGANA_TYPE { KANA = 0, ROMAJI = 1, NONE = 2 };

    static constexpr float initNormalTransitionInterval = 0.8f;
    static constexpr float tutorialTransitionInterval = 1.6f;
    static constexpr float fastTransitionInterval = 0.05f;
    static inline float normalTransitionInterval = initNormalTransitionInterval;
    static inline float transitionInterval = initNormalTransitionInterval;

    static inline bool isRunning = false;
    static inline bool isGameCountIncremented = false;
    static inline FURIGANA_TYPE furiganaType = FURIGANA_TYPE::ROMAJI;
    // The parent of open quiz pop-ups: the round does not start while it has children.
    static inline engine::Ref<engine::Node> quizParent;

    static void StartRunning();
    // A new round: the saved round is cleared and the round runs.
    static void Restart();
    // A round is in progress: points were ever scored and the running round has some.
    static bool IsThereAnActiveGame();
    static void ResetClassState();

    // Counts this start in "numstarts" after 2 s of real time.
    void Awake() override;
};

}  // namespace zorvane
