/*
 * Runs a paste of favorites over several frames. Submit creates the paste job and locks the
 * controls, Update advances it one step a frame, and the finished job is applied, reported and
 * dropped before the controls return. The job pointer doubles as the state: while it is set, a
 * paste is running.
 */
#include "src/study/FavoritesPasteBox.h"

#include "engine/core/Scene.h"
#include "src/grid/model/LearningList.h"
#include "src/language/AsciiCase.h"
#include "src/language/LocalizationController.h"

namespace zorvane {

using namespace engine;

void FavoritesPasteBox::Submit() {
    const auto mode =
        kanjiToggle->isOn() ? FavoritesPaste::Mode::KANJI : FavoritesPaste::Mode::WORDS;
    paste = std::make_unique<FavoritesPaste>(favoritesInputField->text(), mode);
    // Kept from the moment of submitting, like the mode above, so a toggle changed later does not
    // affect the running paste.
    replacing = replaceToggle->isOn();
    resultMessage->text.clear();
    SetControls(false);
}

void FavoritesPasteBox::SetupPlaceholderText() {
    const auto mode =
        kanjiToggle->isOn() ? FavoritesPaste::Mode::KANJI : FavoritesPaste::Mode::WORDS;
    favoritesInputField->placeholder->text = FavoritesPaste::PlaceholderText(
        AsciiCase::ToLower(LocalizationController::GetLanguage()), mode, characterLimit);
}

void FavoritesPasteBox::OnEnable() {
    // Set without notifying, because this mirrors the current state and is not a choice by the
    // player.
    favoritesLearningListToggle->SetIsOnWithoutNotify(LearningList::AreFavoritesSelected());
    SetupPlaceholderText();
}

void FavoritesPasteBox::OnDisable() {
    // An unfinished paste is dropped whole: nothing of it was applied yet.
    paste.reset();
    SetControls(true);
}

void FavoritesPasteBox::Update() {
    // Step returns true once the whole text is read; until then each frame ends here.
    if (!paste || !paste->Step()) {
        return;
    }
    paste->Apply(replacing);
    // The message comes from the job, so it must be taken before the reset.
    resultMessage->text = paste->ClosingMessage();
    paste.reset();
    favoritesInputField->SetTextWithoutNotify("");
    SetControls(true);
    CheckFavoritesLearningList();
    subTabs->SwitchToTab(0);
}

void FavoritesPasteBox::SetControls(bool enabled) {
    submitButton->SetInteractable(enabled);
    favoritesInputField->SetInteractable(enabled);
    blockerAndProcessingMessage->SetActive(!enabled);
}

// The toggle asks for the favorites as the learning list's source once something was pasted.
void FavoritesPasteBox::CheckFavoritesLearningList() {
    // An unticked toggle leaves the current source alone; it does not deselect the favorites.
    if (favoritesLearningListToggle->isOn() && !LearningList::AreFavoritesSelected()) {
        if (auto* learningList = node().scene().FindObjectOfType<LearningList>()) {
            learningList->ToggleFavorites();
        }
    }
}

}  // namespace zorvane
