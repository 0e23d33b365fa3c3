/*
 * Leads a new player through lessons over the live grid, with progress kept in four stored flags
 * that bool members mirror. The round reports its steps through the After methods, the pages'
 * buttons start the later steps, and Update puts pages away once play is left. Opening a page
 * usually means SetOrder to hide game parts and raise the canvas, Pause or Run for grid and time,
 * and EnableTutorial to swap pages. DisableTutorialObjects brings the parts back, hides the pages
 * and lowers the canvas, so whatever must stay visible is switched on after it. A tap guide waits
 * for its move by setting its hasMoved member to false.
 */
#include "src/shell/TutorialController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/view/GridView.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUps.h"
#include "src/shell/UIManager.h"

#include <algorithm>
#include <typeinfo>

namespace zorvane {

using engine::Analytics;
using engine::Prefs;

namespace {

const bool registered =
    engine::ClassState::Register("TutorialController", &TutorialController::ResetClassState);

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The delays are static and writable, so a changed value would outlive the controller. These
// numbers repeat the header's initialisers and have to be kept equal to them.
void TutorialController::ResetClassState() {
    kanjiTutorialDelay_yesWord = 2.5f;
    kanjiTutorialDelay_noWord = 1.5f;
}

// ---- flags ----

bool TutorialController::Read(const char* key) {
    // A key that was never stored reads as 0, so a new player starts with every lesson still to
    // do.
    return Prefs::GetInt(key, 0) != 0;
}

void TutorialController::Store(const char* key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

// Static and straight from the store, so it answers without a controller and leaves the members
// alone. HasTutorialBeenDoneYet asks the same four flags but refreshes the members on the way.
bool TutorialController::GetTutorialDoneYet() {
    return Read(INPUT_KEY) && Read(KANJI_KEY) && Read(WORD_KEY) && Read(THIRD_KEY);
}

void TutorialController::ReadFlags() {
    inputTutorialHappened = Read(INPUT_KEY);
    kanjiTutorialHappened = Read(KANJI_KEY);
    wordTutorialHappened = Read(WORD_KEY);
    thirdInstructionsHappened = Read(THIRD_KEY);
}

bool TutorialController::HasTutorialBeenDoneYet() {
    ReadFlags();
    return inputTutorialHappened && kanjiTutorialHappened && wordTutorialHappened &&
           thirdInstructionsHappened;
}

bool TutorialController::HasInputTutorialHappened() {
    // A real assignment, not a comparison: asking also refreshes the member, which UpdateTapGuide
    // and CanExplainTheScreen later use without reading the store.
    return inputTutorialHappened = Read(INPUT_KEY);
}

bool TutorialController::HasKanjiTutorialHappened() {
    return kanjiTutorialHappened = Read(KANJI_KEY);
}

bool TutorialController::HasWordTutorialHappened() {
    return wordTutorialHappened = Read(WORD_KEY);
}

bool TutorialController::HasThirdInstructionsHappened(bool includeScoreCondition) {
    thirdInstructionsHappened = Read(THIRD_KEY);
    if (!thirdInstructionsHappened && includeScoreCondition) {
        // The score sets only the member, not the stored flag: 4999 is not enough, 5000 is. A
        // later call without the score condition reads the store again and can answer false.
        thirdInstructionsHappened = Prefs::GetInt("totalScore", 0) > 4999;
    }
    return thirdInstructionsHappened;
}

// A page waiting to come back goes first. The opening instructions are tried only when there was
// nothing to resume, so one fall step does not open both.
void TutorialController::AfterFallStep() {
    if (!ResumeLeftPage()) {
        ActivateInstructionsTutorial();
    }
}

// Within this class only EnableDownTapTutorial clears the down flag, so an ordinary fast step
// returns false here at once. The step that answers the down guide sets the flag again, which
// makes the true result a one-time signal.
bool TutorialController::AfterFastStep() {
    if (GetHasMoved(SCREEN_LOCATION::DOWN)) {
        return false;
    }
    SetHasMoved(SCREEN_LOCATION::DOWN, true);
    SetInputTutorialHappened();
    return true;
}

void TutorialController::AfterSidewaysMove(int xAmount) {
    // Any amount that is not positive counts as left, 0 included.
    const SCREEN_LOCATION side = xAmount > 0 ? SCREEN_LOCATION::RIGHT : SCREEN_LOCATION::LEFT;
    // Only the side whose guide is waiting has a false flag. During the left guide a move of +1 is
    // ignored, as right still counts as moved; a move of -1 sets left and opens the right guide,
    // and then +1 opens the down guide.
    if (GetHasMoved(side)) {
        return;
    }
    SetHasMoved(side, true);
    if (side == SCREEN_LOCATION::RIGHT) {
        EnableDownTapTutorial();
    } else {
        EnableRightTapTutorial();
    }
}

void TutorialController::SetInputTutorialHappened() {
    Analytics::CustomEvent("SetInputTutorialHappened");
    inputTutorialHappened = true;
    Store(INPUT_KEY, true);
    DisableTutorialObjects();
    // Has to follow DisableTutorialObjects, which hides the in-game tap guide together with the
    // pages. From the next Update on, UpdateTapGuide decides whether it stays.
    inGameTapGuide->SetActive(true);
}

void TutorialController::SetKanjiTutorialHappened() {
    Analytics::CustomEvent("SetKanjiTutorialHappened");
    kanjiTutorialHappened = true;
    Store(KANJI_KEY, true);
}

void TutorialController::SetWordTutorialHappened() {
    Analytics::CustomEvent("SetWordTutorialHappened");
    wordTutorialHappened = true;
    Store(WORD_KEY, true);
}

void TutorialController::SetThirdInstructionsHappened() {
    Analytics::CustomEvent("SetThirdInstructionsHappened");
    thirdInstructionsHappened = true;
    Store(THIRD_KEY, true);
}

void TutorialController::UnSetThirdInstructionsHappened() {
    Store(THIRD_KEY, false);
}

void TutorialController::ResetWordAndKanjiTutorials() {
    kanjiTutorialHappened = wordTutorialHappened = false;
    Store(KANJI_KEY, false);
    Store(WORD_KEY, false);
}

void TutorialController::SetHasMoved(SCREEN_LOCATION moveDir, bool setting) {
    switch (moveDir) {
        case SCREEN_LOCATION::LEFT:
            hasMovedLeft = setting;
            break;
        case SCREEN_LOCATION::RIGHT:
            hasMovedRight = setting;
            break;
        case SCREEN_LOCATION::DOWN:
            hasMovedDown = setting;
            break;
        default:
            break;
    }
}

bool TutorialController::GetHasMoved(SCREEN_LOCATION moveDir) const {
    switch (moveDir) {
        case SCREEN_LOCATION::LEFT:
            return hasMovedLeft;
        case SCREEN_LOCATION::RIGHT:
            return hasMovedRight;
        case SCREEN_LOCATION::DOWN:
            return hasMovedDown;
        default:
            // Other directions have no guide, so they count as already moved and nothing waits for
            // them.
            return true;
    }
}

// ---- lifecycle ----

void TutorialController::Awake() {
    node().tag = "Tutorial";
}

void TutorialController::Start() {
    // Holds the ten pages and also inGameTapGuide, which Pages() leaves out:
    // DisableTutorialObjects therefore hides the guide, while IsAnyPageShown does not count it. A
    // new page has to be added to both lists.
    tutorialGameObjects = {instructions0aObject, instructions0bObject,     instructions0cObject,
                           instructions0dObject, rightTapObject,           leftTapObject,
                           downTapObject,        secondInstructionsObject, inGameTapGuide,
                           uiExplanationObject,  thirdInstructionsObject};
    Init(false);
}

void TutorialController::Init(bool isFromReload) {
    // The screen's height over width, relative to 16:9 upright. A 1080 by 2400 screen gives 2.22 /
    // 1.78 = 1.25, a 768 by 1024 one 0.75; DisableTutorialObjects compares the result with 1.
    aspectRatioValue = static_cast<float>(engine::Screen::height) /
                       static_cast<float>(engine::Screen::width) / 1.7777778f;
    SetupTapGuides();
    ReadFlags();
    // The kanji and word lessons are learnt together and after steering: one without the
    // other, or either without steering, is unlearnt again; what came before stays learnt.
    const bool partlyDone = kanjiTutorialHappened || wordTutorialHappened;
    const bool bothDone = kanjiTutorialHappened && wordTutorialHappened;
    // Kanji without word resets both, and so do both without input; all three together pass. After
    // a reset the tutorial cannot be complete, so the reload check is needed only in the other
    // branch.
    if (partlyDone && !(bothDone && inputTutorialHappened)) {
        ResetWordAndKanjiTutorials();
    } else if (isFromReload && HasTutorialBeenDoneYet()) {
        DisableTutorial();
    }
    // Has to be read while the mock blocks stand at their starting places, since PutBackMockBlocks
    // sends them back to exactly these positions.
    leftOrigLocation = leftMockBlock->anchoredPosition();
    rightOrigLocation = rightMockBlock->anchoredPosition();
    origCanvasOrder = UIManager::origSortingOrder;
    origCanvasSortingLayer = "Default";
}

void TutorialController::Update() {
    // Goes first so that UpdateTapGuide already sees the pages closed in the same frame.
    PutAwayOutsidePlay();
    UpdateTapGuide();
}

// The player left play (the back button or key) with a page up: the page goes, the game
// runs on in the menu, and the page comes back at the next fall step in play.
void TutorialController::PutAwayOutsidePlay() {
    if (InPlay()) {
        return;
    }
    // Only an active page replaces the remembered one, so in the menu, with all pages hidden,
    // pageToResume keeps its value from frame to frame. If several pages are up, the last in the
    // order of Pages() is kept.
    for (const engine::Ref<engine::Node>& page : Pages()) {
        if (page && page->activeSelf()) {
            pageToResume = page;
        }
    }
    // Once the page has been put away it is inactive, so the rest runs once per departure and does
    // not force the time scale to 1 on every frame in the menu.
    if (!pageToResume || !pageToResume->activeSelf()) {
        return;
    }
    PutBackMockBlocks();
    DisableTutorialObjects();
    // No guide is up any more, so none may wait: with a flag left false, the next sideways move
    // would open a guide by itself, and ActivateInstructionsTutorial would refuse to start.
    hasMovedLeft = hasMovedRight = hasMovedDown = true;
    engine::Time::timeScale = 1;
}

bool TutorialController::ResumeLeftPage() {
    engine::Node* page = pageToResume.Get();
    if (!InPlay()) {
        return false;
    }
    if (!page) {
        // Left between the quiz and the third instructions in an earlier run: from the second.
        ReadFlags();
        // CanExplainTheScreen relies on the members just read. The page check keeps a fall step
        // from putting the second instructions over a page that is already up.
        if (!CanExplainTheScreen() || IsAnyPageShown()) {
            return false;
        }
        page = &*secondInstructionsObject;
    }
    // Cleared before anything is shown, so a page is resumed once, even if its Activate method
    // below finds its conditions unmet and returns early.
    pageToResume.Reset();
    if (page == &*secondInstructionsObject) {
        ActivateSecondInstructionsTutorial();
    } else if (page == &*uiExplanationObject) {
        ActivateUIExplanation();
    } else if (page == &*leftTapObject || page == &*rightTapObject || page == &*downTapObject) {
        // Whichever tap guide was left, steering starts over at the left one. The mock blocks were
        // already put back when the guide was put away.
        ActivateInputTutorial();
    } else if (page != &*thirdInstructionsObject && !HasInputTutorialHappened()) {
        SetOrder();
        Pause();
        EnableTutorial(*page);
    }
    return true;
}

// The in-game tap guide shows in running play from the steering lesson until the kanji and
// word lessons, also again after a pause, the menu or a new start.
void TutorialController::UpdateTapGuide() {
    const bool learnt = inputTutorialHappened && kanjiTutorialHappened && wordTutorialHappened;
    // Worked out anew each frame, so a SetActive on this guide elsewhere lasts only until the next
    // Update. With steering learnt and kanji not, it shows in running play; a page, a pause or
    // both lessons learnt hide it.
    inGameTapGuide->SetActive(inputTutorialHappened && !learnt && !IsAnyPageShown() &&
                              BlockGridController::isRunning && InPlay() &&
                              !SettingsMenu::disableTutorialOverride);
    // Reading the state back keeps both texts off while the guide is hidden and exactly one on
    // while it shows. Without a grid view the text for no arrows is used.
    const bool shown = inGameTapGuide->activeSelf();
    const bool markers = gridView && gridView->AreBlockMarkersPresent();
    arrows_message->SetActive(shown && markers);
    noarrows_message->SetActive(shown && !markers);
}

std::array<engine::Ref<engine::Node>, 10> TutorialController::Pages() const {
    return {instructions0aObject, instructions0bObject,
            instructions0cObject, instructions0dObject,
            leftTapObject,        rightTapObject,
            downTapObject,        secondInstructionsObject,
            uiExplanationObject,  thirdInstructionsObject};
}

bool TutorialController::IsAnyPageShown() const {
    const auto pages = Pages();
    return std::any_of(pages.begin(), pages.end(), [](const engine::Ref<engine::Node>& page) {
        return page && page->activeSelf();
    });
}

// ---- building blocks ----

bool TutorialController::InPlay() {
    const GameManager* game = Managers::Game();
    return game && game->IsIn<GamePlayState>();
}

// Two separate switches: isRunning stops the grid and the time scale stops scaled time. Waits that
// must go on under a page therefore use WaitRealtime.
void TutorialController::Pause() {
    BlockGridController::isRunning = false;
    engine::Time::timeScale = 0;
}

void TutorialController::Run() {
    engine::Time::timeScale = 1;
    BlockGridController::isRunning = true;
}

void TutorialController::SetOrder() {
    for (const engine::Ref<engine::Node>& part : toDisableDuringTutorial) {
        if (part) {
            part->SetActive(false);
        }
    }
    // With setSortingOrder off, only the parts are hidden and the canvas is not raised. Otherwise
    // the layer changes at once and the order at the end of the frame.
    if (setSortingOrder) {
        canvas->sortingLayer = engine::SortingLayer::ValueOf(sortingLayerName);
        SetCanvasOrderAtEndOfFrame(tutorialSortingOrder);
    }
}

void TutorialController::DisableTutorialObjects() {
    for (const engine::Ref<engine::Node>& part : toDisableDuringTutorial) {
        if (part) {
            part->SetActive(true);
        }
    }
    for (const engine::Ref<engine::Node>& page : tutorialGameObjects) {
        if (page) {
            page->SetActive(false);
        }
    }
    // The scaler gets 1 for screens up to 16:9 and 0 for taller ones: 0.75 from Init gives 1, and
    // 1.25 gives 0.
    canvasScaler->matchWidthOrHeight = aspectRatioValue <= 1 ? 1.0f : 0.0f;
    canvas->sortingLayer = engine::SortingLayer::ValueOf(origCanvasSortingLayer);
    SetCanvasOrderAtEndOfFrame(origCanvasOrder);
}

// Requests made in one frame land in the order they were made, so the last one decides.
void TutorialController::SetCanvasOrderAtEndOfFrame(int order) {
    StartRoutine([this, order]() -> engine::Routine {
        co_await engine::EndOfFrame();
        canvas->sortingOrder = order;
    });
}

void TutorialController::EnableTutorial(engine::Node& tutorialObject) {
    Analytics::CustomEvent("EnableTutorial", {{"tutorialObject", tutorialObject.name}});
    DisableTutorialObjects();
    tutorialObject.SetActive(true);
    engine::Time::timeScale = 0;
    // In play the canvas must end up raised. DisableTutorialObjects queues the original order and
    // SetOrder then queues 100, so 100 wins at the end of the frame; swapped, the page would lie
    // at the game's own order. The page is activated last because the second
    // DisableTutorialObjects has just hidden it again.
    if (InPlay()) {
        DisableTutorialObjects();
        SetOrder();
        tutorialObject.SetActive(true);
    }
}

void TutorialController::ShowPage(engine::Node& page) {
    PlayClickSound();
    EnableTutorial(page);
}

void TutorialController::SetupTapGuides() {
    // A 1080 by 1920 screen gives w = 540: both backgrounds become 540 wide, the left one at x 540
    // with its labels at 270, the right one at 0 with its labels at -270. Heights and y positions
    // stay as laid out. Each tap guide calls this again, so a changed screen shape is taken up.
    const float w = 960.0f * static_cast<float>(engine::Screen::width) /
                    static_cast<float>(engine::Screen::height);
    const auto fit = [w](engine::RectTransform& background, float x,
                         const std::vector<engine::Ref<engine::RectTransform>>& labels,
                         float labelX) {
        background.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
        background.SetAnchoredPosition({x, background.anchoredPosition().y});
        for (const engine::Ref<engine::RectTransform>& label : labels) {
            if (label) {
                label->SetAnchoredPosition({labelX, label->anchoredPosition().y});
            }
        }
    };
    fit(*leftGuideBG, w, leftLabels, w / 2);
    fit(*rightGuideBG, 0, rightLabels, -w / 2);
}

void TutorialController::PutBackMockBlocks() {
    leftMockBlock->SetAnchoredPosition(leftOrigLocation);
    rightMockBlock->SetAnchoredPosition(rightOrigLocation);
}

// ---- steps ----

void TutorialController::ActivateInstructionsTutorial() {
    // While a tap guide waits for its move one flag is false, so the fall steps beneath it do not
    // throw the player back to the first page.
    if (!GetHasAllMoved() || HasInputTutorialHappened() || !InPlay()) {
        return;
    }
    Analytics::CustomEvent("ActivateInstructionsTutorial");
    SetOrder();
    Pause();
    EnableTutorial(*instructions0aObject);
}

void TutorialController::ActivateInputTutorial() {
    // Comes before the check so that the instruction page closes even when steering is already
    // learnt and no guide follows.
    DisableTutorialObjects();
    if (HasInputTutorialHappened() || !InPlay()) {
        return;
    }
    Analytics::CustomEvent("ActivateInputTutorial");
    SetOrder();
    Pause();
    EnableTapTutorial();
}

void TutorialController::EnableTapTutorial() {
    Analytics::CustomEvent("EnableTapTutorial");
    PlayClickSound();
    EnableLeftTapTutorial();
}

void TutorialController::EnableLeftTapTutorial() {
    Analytics::CustomEvent("EnableLeftTapTutorial");
    EnableTutorial(*leftTapObject);
    hasMovedLeft = false;
    SetOrder();
    SetupTapGuides();
    // EnableTutorial has set the time scale to 0, but this guide is answered by steering the real
    // block, so Run has to come after it. The right and down guides keep the same order.
    Run();
    if (BlockGridController::current) {
        BlockGridController::current->SetTransitionInterval(
            BlockGridController::tutorialTransitionInterval);
    }
}

void TutorialController::EnableRightTapTutorial() {
    Analytics::CustomEvent("EnableRightTapTutorial");
    EnableTutorial(*rightTapObject);
    hasMovedRight = false;
    SetOrder();
    SetupTapGuides();
    Run();
}

void TutorialController::EnableDownTapTutorial() {
    Analytics::CustomEvent("EnableDownTapTutorial");
    EnableTutorial(*downTapObject);
    hasMovedDown = false;
    SetOrder();
    SetupTapGuides();
    Run();
}

void TutorialController::MoveLeftMockBlock() {
    MoveMockBlock(*leftMockBlock, *leftToLocation, [this] { EnableRightTapTutorial(); });
}

void TutorialController::MoveRightMockBlock() {
    MoveMockBlock(*rightMockBlock, *rightToLocation, [this] { EnableDownTapTutorial(); });
}

// The next guide follows only while the block's own guide is still up: a tutorial put away
// meanwhile stays away.
void TutorialController::MoveMockBlock(engine::RectTransform& block,
                                       const engine::RectTransform& to, MoveMethod then) {
    PlayClickSound();
    block.SetAnchoredPosition(to.anchoredPosition());
    // The guide is held as a Ref and tested after the wait, so a node that is gone by then counts
    // as put away. The wait is in real time and does not depend on the time scale.
    StartRoutine([this, guide = engine::Ref<engine::Node>(block.node()),
                  then = std::move(then)]() -> engine::Routine {
        co_await engine::WaitRealtime(1);
        if (guide && guide->ActiveInHierarchy()) {
            then();
        }
    });
}

void TutorialController::ActivateSecondInputTutorialAfterDownTutorial() {
    Analytics::CustomEvent("ActivateSecondInputTutorialAfterDownTutorial");
    PlayClickSound();
    StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitRealtime(1);
        ActivateSecondInstructionsTutorial();
        // Opening the second instructions already hides this guide. The line matters when that
        // call returns early, because steering is not stored as learnt or play was left during the
        // second of waiting.
        downTapObject->SetActive(false);
    });
}

void TutorialController::ActivateSecondInstructionsTutorial() {
    if (!HasInputTutorialHappened() || !InPlay()) {
        return;
    }
    Analytics::CustomEvent("ActivateSecondInstructionsTutorial");
    SetOrder();
    Pause();
    EnableTutorial(*secondInstructionsObject);
}

// The third flag comes from the store because HasThirdInstructionsHappened may have set the member
// on score alone. The other three come from the members, so callers run ReadFlags first.
bool TutorialController::CanExplainTheScreen() const {
    return inputTutorialHappened && kanjiTutorialHappened && wordTutorialHappened &&
           !Read(THIRD_KEY) && InPlay();
}

void TutorialController::ActivateUIExplanation() {
    ReadFlags();
    const GameManager* game = Managers::Game();
    const StatesBase* state = game ? game->GetCurrentState() : nullptr;
    LOG(TutorialController,
        "ActivateUIExplanation: Input? {}; KanjiTutorial? {}; Word Tutorial? {}; "
        "!HasThirdHappened? {}; CurrentState={}",
        TrueFalse(inputTutorialHappened), TrueFalse(kanjiTutorialHappened),
        TrueFalse(wordTutorialHappened), TrueFalse(!thirdInstructionsHappened),
        state ? typeid(*state).name() : "none");
    if (!CanExplainTheScreen()) {
        return;
    }
    Analytics::CustomEvent("ActivateUIExplanation");
    SetOrder();
    // Unlike the other pages, this one has DisableTutorialObjects after SetOrder: the hidden game
    // parts return and the original canvas order is queued last, so the screen being explained is
    // visible.
    DisableTutorialObjects();
    if (BlockGridController::current) {
        BlockGridController::current->DisableAllCallouts(true);
    }
    // Not Pause: the grid stands still while scaled time runs on.
    BlockGridController::isRunning = false;
    engine::Time::timeScale = 1;
    uiExplanationObject->SetActive(true);
    // Switching off and on again makes a mask node that was left active go through activation
    // afresh.
    uiExplanation_maskObjects->SetActive(false);
    uiExplanation_maskObjects->SetActive(true);
    inGameTapGuide->SetActive(false);
}

void TutorialController::ActivateThirdInstructions() {
    ReadFlags();
    if (!CanExplainTheScreen()) {
        return;
    }
    Analytics::CustomEvent("ActivateThirdInstructions");
    SetOrder();
    Pause();
    EnableTutorial(*thirdInstructionsObject);
    // Stored on opening, not on closing: from here CanExplainTheScreen is false, so neither a
    // second call nor a later fall step brings the explanation back.
    SetThirdInstructionsHappened();
    inGameTapGuide->SetActive(false);
}

void TutorialController::ActivateExperimentInstructions() {
    ReadFlags();
    if (!CanExplainTheScreen()) {
        return;
    }
    Analytics::CustomEvent("ActivateExperimentInstructions");
    SetOrder();
    Pause();
    inGameTapGuide->SetActive(false);
    uiExplanationObject->SetActive(false);
}

// The wait runs in real time while the round may have moved on (a menu, a game over), so the
// state is asked again before pausing.
void TutorialController::ActivateKanjiTutorial() {
    if (HasKanjiTutorialHappened() || !InPlay()) {
        return;
    }
    // 2.5 seconds when the word lesson has already been given, otherwise 1.5.
    const float delay =
        HasWordTutorialHappened() ? kanjiTutorialDelay_yesWord : kanjiTutorialDelay_noWord;
    StartRoutine([this, delay]() -> engine::Routine {
        co_await engine::WaitRealtime(delay);
        // The flag is asked again as well as the state: if two calls are waiting, the first to
        // finish stores the lesson and the second ends here.
        if (HasKanjiTutorialHappened() || !InPlay()) {
            co_return;
        }
        HoldForLesson("ActivateKanjiTutorial", &TutorialController::SetKanjiTutorialHappened);
    });
}

void TutorialController::ActivateWordTutorial() {
    if (HasWordTutorialHappened() || !InPlay()) {
        return;
    }
    HoldForLesson("ActivateWordTutorial", &TutorialController::SetWordTutorialHappened);
}

// A lesson on the quiz's made item: the round stops under the raised canvas, the lesson is
// stored as given.
void TutorialController::HoldForLesson(const char* event, void (TutorialController::*given)()) {
    // No page is opened, so IsAnyPageShown stays false; it is the stopped grid that keeps
    // UpdateTapGuide from showing the guide again. Grid and time stay stopped until a later call
    // such as DisableTutorial.
    Analytics::CustomEvent(event);
    SetOrder();
    Pause();
    (this->*given)();
    inGameTapGuide->SetActive(false);
}

void TutorialController::OpenSettingsMenu() {
    Analytics::CustomEvent("OpenSettingsMenuFromTutorial");
    // Has to come before the change of state, because DisableTutorial hides pages only in play.
    // With the page already hidden, PutAwayOutsidePlay finds none active and does not remember it
    // for a return.
    DisableTutorial();
    if (GameManager* game = Managers::Game()) {
        game->SetState<MenuState>();
    }
    if (UIManager* ui = Managers::UI()) {
        PopUps::Open("settingsPopUp");
        ui->ShowPanel();
    }
}

void TutorialController::DisableTutorial() {
    PutBackMockBlocks();
    // Outside play only the mock blocks are put back; pages, grid and time are left to
    // PutAwayOutsidePlay and the current state.
    if (InPlay()) {
        DisableTutorialObjects();
        Run();
    }
}

void TutorialController::DisableTutorial_NoRun() {
    PutBackMockBlocks();
    if (InPlay()) {
        DisableTutorialObjects();
        // Differs from DisableTutorial only here: the pages go and scaled time runs, but the grid
        // stays stopped until something else starts it.
        BlockGridController::isRunning = false;
        engine::Time::timeScale = 1;
    }
}

void TutorialController::PlayClickSound() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayDropSound();
    }
}

}  // namespace zorvane
