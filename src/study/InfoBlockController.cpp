/*
 * Routes an item to the kanji or the word panel and keeps the history that the arrows walk.
 * LoadLexigram shows an item, AddLexigram records one and MoveInHistory steps through the records;
 * they rely on lexigramListIndex being -1 for an empty list and a valid place otherwise. Two
 * things are static and shared by the blocks: the block navigated last, and a saved history that
 * LoadLexigram brings back when its first item is loaded again.
 */
#include "src/study/InfoBlockController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/JapaneseWord.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/UIManager.h"
#include "src/study/InfoBlockLayout.h"
#include "src/study/KanjiInfoBlockController.h"
#include "src/study/WordInfoBlockController.h"

#include <algorithm>

namespace zorvane {

void InfoBlockController::LoadLexigram(const JapaneseLexigram& lexigram, bool isFresh,
                                       bool setNewSash) {
    // A stored index the tables lack gives the empty kanji, which names nothing either.
    if (lexigram.IsNull() || (lexigram.isKanji && lexigram.kanji->Index() == 0)) {
        return;
    }
    japaneseLexigram = lexigram;
    Switch(lexigram.isKanji);
    ShowInPanel(lexigram, !isFresh);
    SetNewSash(setNewSash, lexigram.isKanji);
    ApplyFonts();
    // Has to come last: when a saved history starts with this item, it replaces what was just
    // shown with the saved place.
    ReloadFromFavoriteToggle();
}

void InfoBlockController::ShowInPanel(const JapaneseLexigram& lexigram, bool isNewComponent) {
    if (lexigram.isKanji) {
        kanjiInfoBlockController->UnsetNonPrimaryTabs();
        kanjiInfoBlockController->Setup(*lexigram.kanji, isNewComponent, 0);
    } else {
        wordInfoBlockController->Setup(lexigram.word, isNewComponent);
    }
}

void InfoBlockController::ResetConfiguration(bool useInit) {
    if (useInit && !lexigramList.empty()) {
        // Taken as a copy, so it stays valid whatever the calls below do to the list.
        const JapaneseLexigram first = lexigramList.front();
        ClearLexigramHistory(true);
        japaneseLexigram = first;
        ShowInPanel(first, false);
        if (first.isKanji) {
            // Only the panel that will be hidden is cleared; the other one was just set up with
            // the first item.
            wordInfoBlockController->ClearComponents();
        } else {
            kanjiInfoBlockController->ClearComponents();
        }
        newSash_kanji->SetActive(false);
        newSash_word->SetActive(false);
        Switch(first.isKanji);
    }
    // Runs with or without useInit, so both panels are reset even when there is no first item to
    // return to.
    kanjiInfoBlockController->ResetConfiguration();
    wordInfoBlockController->ResetConfiguration();
}

void InfoBlockController::ClearLexigramHistory(bool keepOriginalLexigram) {
    // Asking to keep the original in an empty list falls to the other branch, so the index becomes
    // -1 and not a 0 that points at nothing.
    if (keepOriginalLexigram && !lexigramList.empty()) {
        lexigramList.resize(1);
        lexigramListIndex = 0;
    } else {
        lexigramList.clear();
        lexigramListIndex = -1;
    }
    kanjiInfoBlockController->SetArrowVisibility(false);
    wordInfoBlockController->SetArrowVisibility(false);
}

void InfoBlockController::AddLexigram(const JapaneseLexigram& lexigram) {
    // Opening something after going back drops the entries ahead.
    lexigramList.resize(size_t(lexigramListIndex + 1));
    lexigramList.push_back(lexigram);
    ++lexigramListIndex;
    if (isDebug) {
        LogList("COMP_CLICK");
    }
}

void InfoBlockController::MoveInHistory(int step, const char* heading) {
    // An empty list would give the clamp below an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (lexigramList.empty()) {
        return;
    }
    // With three entries, a step of 1 from index 2 stays at 2. A step of 0 shows the current entry
    // again, which is how a restored history gets on screen.
    lexigramListIndex = std::clamp(lexigramListIndex + step, 0, int(lexigramList.size()) - 1);
    japaneseLexigram = lexigramList[size_t(lexigramListIndex)];
    // Passes false so that walking the history does not record the entry as a new one.
    ShowInPanel(japaneseLexigram, false);
    Switch(japaneseLexigram.isKanji);
    if (isDebug) {
        LogList(heading);
    }
}

void InfoBlockController::SetCurrentInfoBox() {
    // Returning early keeps this block's history; otherwise it would be reset to its first item on
    // each call.
    if (currentInfoBlock.Get() == this) {
        return;
    }
    // The block left behind goes back to its first item before this one takes its place.
    if (InfoBlockController* previous = currentInfoBlock.Get()) {
        previous->ResetConfiguration(true);
    }
    currentInfoBlock = this;
}

void InfoBlockController::Switch(bool switchToKanji) {
    kanjiInfoBlockController->node().SetActive(switchToKanji);
    wordInfoBlockController->node().SetActive(!switchToKanji);
}

void InfoBlockController::SetNewSash(bool isMarkedAsNew, bool isKanji) {
    (isKanji ? newSash_kanji : newSash_word)->SetActive(isMarkedAsNew);
}

void InfoBlockController::SaveForFavorites() {
    savedLexigramList = lexigramList;
    savedLexigramListIndex = lexigramListIndex;
}

void InfoBlockController::LoadFromFavorites() {
    lexigramList = savedLexigramList;
    lexigramListIndex = savedLexigramListIndex;
    ReloadLexigramHistory();
}

void InfoBlockController::ReloadFromFavoriteToggle() {
    // The saved index is -1 until SaveForFavorites has stored a place, and again after
    // ClearSavedFavoriteData.
    if (savedLexigramListIndex == -1 || savedLexigramList.empty()) {
        return;
    }
    // Only the first saved entry is compared, by literal. With A, B saved at index 1, loading A
    // ends up showing B with A behind it. The saved copy remains afterwards.
    if (savedLexigramList.front().ToLiteralString() == japaneseLexigram.ToLiteralString()) {
        LoadFromFavorites();
    }
}

void InfoBlockController::ClearSavedFavoriteData() {
    savedLexigramList.clear();
    savedLexigramListIndex = -1;
}

void InfoBlockController::ApplyFonts() {
    InfoBlockLayout::ApplyFonts(labelTexts, labelFonts);
    InfoBlockLayout::ApplyFonts(boxTexts, boxFonts);
}

void InfoBlockController::LogList(const char* heading) const {
    std::string lines = std::string(heading) + ":index=" + std::to_string(lexigramListIndex);
    for (size_t i = 0; i < lexigramList.size(); ++i) {
        lines += "\n" + lexigramList[i].ToString() + (int(i) == lexigramListIndex ? " *" : "");
    }
    LOG(InfoBlockController, "{}", lines);
}

void InfoBlockController::ResetClassState() {
    // Static members outlive any single block, so the shared block and the saved history have to
    // be dropped by hand.
    currentInfoBlock = nullptr;
    ClearSavedFavoriteData();
}

namespace {
const bool resetRegistered =
    engine::ClassState::Register("InfoBlockController", &InfoBlockController::ResetClassState);
}

void InfoBlockController::StartFocusedLearningQuiz() {
    GameManager* game = Managers::Game();
    UIManager* ui = Managers::UI();
    // Everything is checked before the pop-up closes or the state changes, so a declined call
    // leaves the screen as it was.
    if (japaneseLexigram.IsNull() || BlockGridController::IsQuizOpen() || !game || !ui ||
        !(game->IsIn<GamePlayState>() || game->IsIn<MenuState>())) {
        return;
    }
    const JapaneseLexigram item = japaneseLexigram;  // closing the pop-up may reset the block
    if (ui->activePopUp) {
        ui->ClosePanel(*ui->activePopUp);
    }
    if (game->IsIn<MenuState>()) {
        // Play is resumed before the quiz starts, since the quiz runs over the round.
        game->SetState<GamePlayState>();
        ui->RestoreSortingOrder();
    }
    // The block closes with its pop-up; the round's node lives on to run the quiz's start.
    BlockGridController* round = BlockGridController::current.Get();
    BlockGridController::StartSpecificQuiz(
        item, round ? static_cast<engine::Behaviour*>(round) : this, nullptr);
}

}  // namespace zorvane
