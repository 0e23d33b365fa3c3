#include "src/shell/GlossaryController.h"

#include "engine/sys/Analytics.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/StandIn.h"
#include "src/shell/UIManager.h"

namespace zorvane {

namespace {
const bool registered =
    PopUps::Register("glossaryPopUp", TitledPopUpCard("GlossaryPopUp", {"kanjilist", "Kanji list"}),
                     {"GlossaryPopupOpened", PopUps::RAISED});
}

void GlossaryController::SetOpenedFromGameFlag(bool b) {
    if (b) {
        engine::Analytics::CustomEvent("GlossaryOpenedFromInGame_NewKanjiPopup");
    }
    wasOpenedFromGame = b;
}

void GlossaryController::OpenLearningList(bool) {
    StandIn::Announce("GlossaryController", "the glossary opens as an empty card");
    Managers::Game()->SetState<MenuState>();
    PopUps::Open("glossaryPopUp");
    Managers::UI()->ShowPanel();
}

}  // namespace zorvane
