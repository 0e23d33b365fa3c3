#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "src/language/Kanji.h"
#include "src/quiz/Kanji2048Controller.h"
#include "src/quiz/model/BonusMinigameRounds.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class PageStrip;
class QuizletController;

// The bonus minigame a limit break opens: a pre-bonus at once, then the board, five meaning
// rounds and five word rounds, each stage paying its reward (a power-up block, a store
// power-up, the bomb). It ends once: the completion, then the bomb or the no-bomb follow-up.
class BonusMinigameController : public engine::Behaviour, public engine::Wiring {
  public:
    enum class PREBONUS_TYPE { NONE = 0, BLOCK = 1, POWERUP = 2 };
    enum class REWARD { BLOCK = 0, POWERUP = 1, BOMB = 2 };

    static constexpr int matchQuizIndex = 1;
    static constexpr int wordQuizIndex = 2;
    static constexpr int noPrebonusPadding = 150;
    static constexpr int preBonusPadding = 50;

    engine::Wired<PageStrip> strip{this, "strip"};
    engine::Wired<Kanji2048Controller> board{this, "board"};
    engine::Wired<QuizletController> meaningCard{this, "meaningCard"};
    engine::Wired<QuizletController> wordCard{this, "wordCard"};
    engine::Wired<engine::HorizontalLayoutGroup> preBonusHorizGroup{this, "preBonusHorizGroup"};
    engine::Wired<engine::Node> plusRewardObject{this, "plusRewardObject"};
    engine::Wired<engine::Text> prebonusLiteral{this, "prebonusLiteral"};
    // Per reward, the covered slot and what it uncovers.
    std::array<engine::Ref<engine::Node>, 3> hiddenRewardUI;
    std::array<engine::Ref<engine::Text>, 3> revealedRewardUI;

    // The pre-bonus of every minigame opened in this run, in order.
    static inline std::vector<PREBONUS_TYPE> requests;
    static void ResetClassState() { requests.clear(); }

    void Init(PREBONUS_TYPE prebonustype, std::function<void()> compCallback,
              std::function<void()> bombCallback, std::function<void()> noBombCallback);
    // The board page ended, with its roulette's kanji or without.
    void OnBoardEnded(const Kanji2048Controller::Result& result);
    // The board's roulette stopped on k; allStandaloneKanji are the board's standalone kanji.
    void SetFocusedKanji(const Kanji& k, const std::vector<Kanji>& allStandaloneKanji);
    void ShowNext();
    void SetupMatchQuiz();
    void SetupWordQuiz();
    void Complete();
    // The close control: the current card closes into the end.
    void Close();
    // The strip arrived at `page`.
    void Arrived(int page);
    // One random weak power-up into the item store; its icon.
    static std::string AddRandomPowerup();

    BonusMinigameRounds rounds;

  private:
    void SetupPreBonus(PREBONUS_TYPE prebonusType);
    void ActivateReward(REWARD reward);
    QuizletController* CurrentCard() const;

    std::function<void()> completionCallback;
    std::function<void()> onCompleteBombCallback;
    std::function<void()> onCompleteNoBombCallback;
    bool isEnding = false;
};

extern const engine::Template<BonusMinigameController> BonusMinigameTemplate;

}  // namespace zorvane
