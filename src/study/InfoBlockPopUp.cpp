/*
 * Opens one named pop-up and loads an item into its detail block. The static calls all end in
 * Open, which finds the pop-up through the UI manager, opens it and then loads the item.
 * ShowInRound also stops a running round and sets holdsRound; Update keeps the round stopped while
 * the flag is set, and OnDisable releases it. The template is registered under the same NAME that
 * Open looks up, so the two must stay in step.
 */
#include "src/study/InfoBlockPopUp.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/JapaneseWordControl.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/UIManager.h"
#include "src/study/InfoBlockTemplate.h"

#include <utility>

namespace zorvane {

namespace {
constexpr std::string_view NAME = "infoBlockPopUp";
}

void InfoBlockPopUp::Show(const JapaneseLexigram& item) {
    Open(item);
}

void InfoBlockPopUp::ShowInRound(const JapaneseLexigram& item) {
    // Read before opening, so it tells whether the round ran at the time of the call. A round that
    // already stood still is not held, and closing will not start it.
    const bool wasRunning = BlockGridController::IsRunning();
    if (InfoBlockPopUp* popUp = Open(item); popUp && wasRunning) {
        BlockGridController::SetRunning(false);
        popUp->holdsRound = true;
    }
}

InfoBlockPopUp* InfoBlockPopUp::Open(const JapaneseLexigram& item) {
    if (item.IsNull()) {
        return nullptr;
    }
    UIManager* ui = Managers::UI();
    InfoBlockPopUp* popUp = ui && ui->popUps ? ui->popUps->Get<InfoBlockPopUp>(NAME) : nullptr;
    if (!popUp) {
        LOG_ERROR(InfoBlockPopUp, "no detail pop-up to show {} in", item.ToString());
        return nullptr;
    }
    PopUps::Open(NAME);
    ui->ShowPanel();
    popUp->Load(item);
    return popUp;
}

// What starts the round meanwhile (the zoom's end spawns) must not run it under the pop-up.
void InfoBlockPopUp::Update() {
    if (holdsRound) {
        BlockGridController::SetRunning(false);
    }
}

// However the pop-up closes, the round it held runs again, unless play was left meanwhile or a
// quiz now holds it.
void InfoBlockPopUp::OnDisable() {
    // The flag is cleared in the same step that reads it, so a second disable cannot start the
    // round again.
    if (!std::exchange(holdsRound, false)) {
        return;
    }
    GameManager* game = Managers::Game();
    if (!game || game->IsIn<GamePlayState>()) {
        BlockGridController::StartRunning();
    }
}

void InfoBlockPopUp::ShowKanji(int kanjiIndex) {
    const Kanji kanji(kanjiIndex);
    // Index 0 is the empty kanji, so nothing opens for it.
    if (kanji.Index() != 0) {
        Show(JapaneseLexigram(kanji));
    }
}

void InfoBlockPopUp::ShowWord(std::string_view literal) {
    if (std::shared_ptr<JapaneseWord> word = JapaneseWordControl::CreateNewJapaneseWord(literal)) {
        Show(JapaneseLexigram(std::move(word)));
    }
}

// As a list hands out a row: a fresh navigation that starts with the item.
void InfoBlockPopUp::Load(const JapaneseLexigram& item) {
    // The list is emptied first and the reset gets false, so the previous item is not brought back
    // before the new one loads.
    infoBlock->ClearLexigramHistory(false);
    infoBlock->ResetConfiguration(false);
    infoBlock->LoadLexigram(item, false, false);
    infoBlock->SetCurrentInfoBox();
}

namespace {

const engine::Template<InfoBlockPopUp> InfoBlockPopUpTemplate =
    [](engine::Node& parent) -> InfoBlockPopUp& {
    engine::UiBuilder ui;
    auto card =
        BuildPopUpCard(ui, parent, "InfoBlockPopUp", engine::UiText::Verbatim(""), {920, 1080});
    InfoBlockPopUp& popUp = card.Add<InfoBlockPopUp>();
    InfoBlockController& block = engine::Instantiate(InfoBlockTemplate, card);
    // The 940 high block sits 50 below the middle of the 1080 high card, which leaves 120 above it
    // and 20 below.
    engine::Built<engine::RectTransform>(engine::RectTransform::Of(block.node())).At({0, -50});
    popUp.infoBlock = block;
    return popUp;
};

const bool registered = PopUps::Register(std::string(NAME), InfoBlockPopUpTemplate,
                                         {"InfoBlockPopupOpened", PopUps::RAISED});

}  // namespace

}  // namespace zorvane
