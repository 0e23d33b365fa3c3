/*
 * Guards the closing of the glossary and shows the arrow that points to the history. Start
 * reroutes the card's close button to Close, which refuses while the lock-out is on. OnEnable
 * starts the lock-out and Update counts it down. The stored "historyArrowSeen" is shared with
 * GlossaryController and retires the arrow for good.
 */
#include "src/shell/GlossaryButton.h"

#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/AudioManager.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"
#include "src/study/GlossaryPopUp.h"
#include "src/study/model/History.h"

namespace zorvane {

namespace {

GlossaryPopUp* Glossary() {
    return Managers::UI()->popUps->Get<GlossaryPopUp>("glossaryPopUp");
}

}  // namespace

void GlossaryButton::OnClickGlossaryButton() {
    if (History::Count() > 1) {
        engine::Prefs::SetInt("historyArrowSeen", 1);
    }
}

void GlossaryButton::Close(bool alsoHideIfClickedOutside) {
    UIManager& ui = *Managers::UI();
    Managers::Audio()->PlayUIClick();
    // The lock-out guards the button just shown; a hidden button never keeps the glossary open.
    if (lockoutCloseFunction && node().ActiveInHierarchy()) {
        return;
    }
    if (alsoHideIfClickedOutside && ui.glossaryController->wasOpenedFromGame) {
        // Cleared before play resumes, so one opening from the game hands play back once.
        ui.glossaryController->wasOpenedFromGame = false;
        ui.continueButton->OnClickContinueButton();
    }
    if (GlossaryPopUp* glossary = Glossary()) {
        ui.ClosePanel(glossary->node());
    }
}

// The card's close button closes through here, under the lock-out.
void GlossaryButton::Start() {
    if (GlossaryPopUp* glossary = Glossary()) {
        if (engine::Node* close = glossary->node().Find("CloseButton")) {
            auto& onClick = close->GetComponent<engine::Button>()->onClick;
            // Removes the handlers already there, which would otherwise run alongside Close and
            // bypass the lock-out.
            onClick.Clear();
            onClick.Add([this] { Close(true); });
        }
    }
}

void GlossaryButton::OnEnable() {
    lockoutCloseFunction = true;
    lockoutLeft = closeLockoutSeconds;
}

void GlossaryButton::Update() {
    // Counts only while locked: at 0.25 seconds a frame, the fourth frame unlocks. Unscaled time
    // keeps it running even when game time is stopped.
    if (lockoutCloseFunction && (lockoutLeft -= engine::Time::unscaledDeltaTime) <= 0) {
        RemoveLockout();
    }
    // Needs two records, an unseen history and no running round.
    attentionArrow->SetActive(engine::Prefs::GetInt("historyArrowSeen", 0) == 0 &&
                              !BlockGridController::IsRunning() && History::Count() >= 2);
}

}  // namespace zorvane
