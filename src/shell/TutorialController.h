#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/round/RoundTutorial.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class GridView;

// The first-run tutorial over the live grid: instruction pages, then the left, right and down
// tap guides while the first block falls slowly, then the in-game tap guide until the first
// quiz, the second instructions, the tap-through explanation of the screen and the third
// instructions. Progress is four stored flags, so it resumes where it was left; a page pauses
// the game (time scale 0) and raises the tutorial's canvas above the game.
class TutorialController : public engine::Behaviour, public engine::Wiring, public RoundTutorial {
  public:
    using MoveMethod = std::function<void()>;
    using SCREEN_LOCATION = InputManager::SCREEN_LOCATION;

    static constexpr const char* INPUT_KEY = "inputTutorialHappened";
    static constexpr const char* KANJI_KEY = "kanjiTutorialHappened";
    static constexpr const char* WORD_KEY = "wordTutorialHappened";
    static constexpr const char* THIRD_KEY = "thirdInstructionsHappened";
    static constexpr int tutorialSortingOrder = 100;
    static constexpr const char* sortingLayerName = "UI";
    static inline float kanjiTutorialDelay_yesWord = 2.5f;
    static inline float kanjiTutorialDelay_noWord = 1.5f;
    static void ResetClassState();

    // The pages.
    engine::Wired<engine::Node> instructions0aObject{this, "instructions0aObject"};
    engine::Wired<engine::Node> instructions0bObject{this, "instructions0bObject"};
    engine::Wired<engine::Node> instructions0cObject{this, "instructions0cObject"};
    engine::Wired<engine::Node> instructions0dObject{this, "instructions0dObject"};
    engine::Wired<engine::Node> leftTapObject{this, "leftTapObject"};
    engine::Wired<engine::Node> rightTapObject{this, "rightTapObject"};
    engine::Wired<engine::Node> downTapObject{this, "downTapObject"};
    engine::Wired<engine::Node> secondInstructionsObject{this, "secondInstructionsObject"};
    engine::Wired<engine::Node> inGameTapGuide{this, "inGameTapGuide"};
    engine::Wired<engine::Node> uiExplanationObject{this, "uiExplanationObject"};
    engine::Wired<engine::Node> uiExplanation_maskObjects{this, "uiExplanation_maskObjects"};
    engine::Wired<engine::Node> thirdInstructionsObject{this, "thirdInstructionsObject"};
    // The tap guides' mock blocks and where a tap sends them.
    engine::Wired<engine::RectTransform> leftMockBlock{this, "leftMockBlock"};
    engine::Wired<engine::RectTransform> leftToLocation{this, "leftToLocation"};
    engine::Wired<engine::RectTransform> rightMockBlock{this, "rightMockBlock"};
    engine::Wired<engine::RectTransform> rightToLocation{this, "rightToLocation"};
    // The halves of the screen the tap guides cover, fitted to the screen's shape.
    engine::Wired<engine::RectTransform> leftGuideBG{this, "leftGuideBG"};
    engine::Wired<engine::RectTransform> rightGuideBG{this, "rightGuideBG"};
    std::vector<engine::Ref<engine::RectTransform>> leftLabels;
    std::vector<engine::Ref<engine::RectTransform>> rightLabels;
    // The in-game tap guide's two texts: with hint markers on the grid, and without.
    engine::Wired<engine::Node> arrows_message{this, "arrows_message"};
    engine::Wired<engine::Node> noarrows_message{this, "noarrows_message"};
    engine::Wired<engine::Canvas> canvas{this, "canvas"};
    engine::Wired<engine::CanvasScaler> canvasScaler{this, "canvasScaler"};
    // The game screen around the tutorial (set by the scene).
    engine::Ref<GridView> gridView;
    // Parts of the game screen hidden while a page is up.
    std::vector<engine::Ref<engine::Node>> toDisableDuringTutorial;
    // Hidden together: every page in the order they come.
    std::vector<engine::Ref<engine::Node>> tutorialGameObjects;

    bool inputTutorialHappened = false;
    bool kanjiTutorialHappened = false;
    bool wordTutorialHappened = false;
    bool thirdInstructionsHappened = false;
    bool hasMovedLeft = true;
    bool hasMovedRight = true;
    bool hasMovedDown = true;
    bool setSortingOrder = true;
    int origCanvasOrder = 20;
    std::string origCanvasSortingLayer = "Default";
    float aspectRatioValue = 1;
    engine::Vector2 leftOrigLocation;
    engine::Vector2 rightOrigLocation;

    // All four steps are stored as done.
    static bool GetTutorialDoneYet();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fits the guides and repairs the stored flags; from a reload, a finished tutorial is
    // put away.
    void Init(bool isFromReload);
    bool HasTutorialBeenDoneYet();
    bool HasInputTutorialHappened();
    bool HasKanjiTutorialHappened();
    bool HasWordTutorialHappened();
    bool AreKanjiAndWordTutorialsDone() override {
        return HasKanjiTutorialHappened() && HasWordTutorialHappened();
    }
    // Unset, a stored total score above 4999 counts when asked for.
    bool HasThirdInstructionsHappened(bool includeScoreCondition) override;
    void SetInputTutorialHappened();
    void SetKanjiTutorialHappened();
    void SetWordTutorialHappened();
    void SetThirdInstructionsHappened();
    void UnSetThirdInstructionsHappened();
    void ResetWordAndKanjiTutorials();
    void SetHasMoved(SCREEN_LOCATION moveDir, bool setting);
    bool GetHasMoved(SCREEN_LOCATION moveDir) const;
    bool GetHasAllMoved() const override { return hasMovedLeft && hasMovedRight && hasMovedDown; }

    // What the round tells and asks.
    bool IsDone() const override { return GetTutorialDoneYet(); }
    void AfterFallStep() override;
    // The first fast step after the down guide ends the steering lesson and the fast drop.
    bool AfterFastStep() override;
    void AfterSidewaysMove(int xAmount) override;

    // The steps, as the round, the quiz and the overlay call them.
    void ActivateInstructionsTutorial();
    void EnableRightTapTutorial();
    void EnableDownTapTutorial();
    void ActivateSecondInstructionsTutorial();
    void ActivateThirdInstructions();

    // The pages' buttons.
    void ActivateInputTutorial();
    void MoveLeftMockBlock();
    void MoveRightMockBlock();
    void ActivateSecondInputTutorialAfterDownTutorial();
    void ActivateUIExplanation();
    void ActivateExperimentInstructions();
    void ActivateKanjiTutorial();
    void ActivateWordTutorial();
    void OpenSettingsMenu();
    void DisableTutorial();
    void DisableTutorial_NoRun();
    void PlayClickSound();
    // Shows one page in place of the one shown (the instruction pages' "next").
    void ShowPage(engine::Node& page);

    // Any page is up (the in-game tap guide is not a page).
    bool IsAnyPageShown() const;
    // A page put away when play was left comes back (the round's fall step in play), or the
    // second instructions when an earlier run stopped between the quiz and the third; false
    // when there was none.
    bool ResumeLeftPage();

  private:
    static bool InPlay();
    static bool Read(const char* key);
    static void Store(const char* key, bool value);
    void ReadFlags();
    void Pause();
    void Run();
    void SetOrder();
    void DisableTutorialObjects();
    void SetCanvasOrderAtEndOfFrame(int order);
    void EnableTutorial(engine::Node& tutorialObject);
    void EnableTapTutorial();
    void EnableLeftTapTutorial();
    void SetupTapGuides();
    void PutBackMockBlocks();
    void MoveMockBlock(engine::RectTransform& block, const engine::RectTransform& to,
                       MoveMethod then);
    bool CanExplainTheScreen() const;
    void HoldForLesson(const char* event, void (TutorialController::*given)());
    void UpdateTapGuide();
    void PutAwayOutsidePlay();
    std::array<engine::Ref<engine::Node>, 10> Pages() const;

    engine::Ref<engine::Node> pageToResume;
};

extern const engine::Template<TutorialController> TutorialTemplate;

}  // namespace zorvane
