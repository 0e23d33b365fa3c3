/*
 * Opens the glossary on a chosen tab. The public openers share Open, which enters the menu state,
 * opens the pop-up with its panel and selects the main tab; they then pick the inner tab on the
 * pop-up it returns. That result can be null, so the openers that use it check it first.
 */
#include "src/shell/GlossaryController.h"

#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUps.h"
#include "src/shell/UIManager.h"
#include "src/study/GlossaryPopUp.h"
#include "src/study/LearningWordScrollerController.h"
#include "src/study/model/History.h"

namespace zorvane {

void GlossaryController::SetOpenedFromGameFlag(bool b) {
    // Only setting the flag is counted as an event; clearing it is silent.
    if (b) {
        engine::Analytics::CustomEvent("GlossaryOpenedFromInGame_NewKanjiPopup");
    }
    wasOpenedFromGame = b;
}

GlossaryPopUp* GlossaryController::Open(int tab) {
    // Comes first so that a running round is stopped by the play state's OnDeactivate before the
    // glossary covers it.
    Managers::Game()->SetState<MenuState>();
    PopUps::Open("glossaryPopUp");
    UIManager* ui = Managers::UI();
    ui->ShowPanel();
    GlossaryPopUp* popUp = ui->popUps->Get<GlossaryPopUp>("glossaryPopUp");
    if (popUp) {
        popUp->OpenTab(static_cast<GlossaryPopUp::Tab>(tab));
    }
    return popUp;
}

void GlossaryController::OpenHistory() {
    Open(GlossaryPopUp::HISTORY);
    // The same condition as the title button's, so either way in retires the arrow once there are
    // two records.
    if (History::Count() > 1) {
        engine::Prefs::SetInt("historyArrowSeen", 1);
    }
}

void GlossaryController::OpenFavorites(int showImportPanel) {
    if (GlossaryPopUp* popUp = Open(GlossaryPopUp::FAVORITES)) {
        popUp->favoritesTabs->SwitchToTab(showImportPanel);
    }
}

void GlossaryController::OpenLearningList(bool showWordList) {
    if (GlossaryPopUp* popUp = Open(GlossaryPopUp::LEARNING_LIST)) {
        popUp->deckTabs->SwitchToTab(showWordList ? GlossaryPopUp::NEW_WORDS
                                                  : GlossaryPopUp::DECK_LIST);
        LearningWordScrollerController& words = *popUp->learningWordScrollerController;
        words.ReactToStateChange();
        if (showWordList) {
            words.ResetScrollHeight();
            if (!doNotShowLevelUp) {
                words.ShowLevelUpText();
            }
        }
    }
    // Cleared on every call, even if the deck list was shown or no pop-up was found, so the
    // request never outlasts one opening.
    doNotShowLevelUp = false;
}

void GlossaryController::OpenBonusWordsList() {
    if (GlossaryPopUp* popUp = Open(GlossaryPopUp::LEARNING_LIST)) {
        popUp->deckTabs->SwitchToTab(GlossaryPopUp::BONUS_WORDS);
    }
}

}  // namespace zorvane
