/*
 * Walks through child pages with a single button. Enabling the node returns to the first child; a
 * click finds the active child, shows the following one and locks the button again. No page index
 * is stored: the active child is the state, so one page at a time must be active.
 */
#include "src/shell/TutorialMaskController.h"

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "src/language/AsciiCase.h"
#include "src/shell/LevelUpCounterView.h"
#include "src/shell/TutorialController.h"

namespace zorvane {

namespace {

// Case is folded first, so a page named "CounterLevel" matches.
bool IsCounterPage(const engine::Node& page) {
    return AsciiCase::ToLower(page.name).starts_with("counter");
}

}  // namespace

void TutorialMaskController::Awake() {
    if (!button) {
        button = node().GetComponent<engine::Button>();
    }
    button->onClick.Add([this] { OnClick(); });
}

void TutorialMaskController::Init() {
    Lock();
    for (size_t i = 0; i < node().childCount(); ++i) {
        node().GetChild(i).SetActive(false);
    }
    if (node().childCount() > 0) {
        node().GetChild(0).SetActive(true);
    }
}

void TutorialMaskController::Lock() {
    button->SetInteractable(false);
    // An older wait would free the button early: locked at 0 s and again at 0.6 s with a limit of
    // 1, it would open at 1.0 s, not 1.6 s.
    StopRoutine(unlock);
    unlock = StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitRealtime(timeLimit);
        button->SetInteractable(true);
    });
}

engine::Node* TutorialMaskController::ShownPage() const {
    for (size_t i = 0; i < node().childCount(); ++i) {
        if (node().GetChild(i).activeSelf()) {
            return &node().GetChild(i);
        }
    }
    return nullptr;
}

void TutorialMaskController::OnClick() {
    engine::Node* page = ShownPage();
    if (!page) {
        return;
    }
    const auto at = static_cast<size_t>(page->GetSiblingIndex());
    // On the last of four pages this is 3 + 1 == 4. The page stays active; Init resets the row on
    // the next enable.
    if (at + 1 == node().childCount()) {
        if (tutorialController) {
            tutorialController->ActivateThirdInstructions();
        }
        node().SetActive(false);
        return;
    }
    if (IsCounterPage(*page) && levelUpCounterView) {
        levelUpCounterView->HideCounter();
    }
    page->SetActive(false);
    engine::Node& next = node().GetChild(at + 1);
    next.SetActive(true);
    if (IsCounterPage(next) && levelUpCounterView) {
        levelUpCounterView->ShowCounter();
    }
    Lock();
}

}  // namespace zorvane
