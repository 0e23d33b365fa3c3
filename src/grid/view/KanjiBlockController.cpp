/*
 * Ties a grid block to its view: Create builds the view, takes over the block, then fills in the
 * texts and the position. Later calls mostly pass straight to the view. The moving flag decides
 * whether Update tints the literal, and SetMovingView puts the plain colour back when the block
 * stops.
 */
#include "src/grid/view/KanjiBlockController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/language/KanjiControl.h"
#include "src/language/StringUtility.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/ColorManager.h"

#include <cmath>
#include <numbers>

namespace zorvane {

KanjiBlockController& KanjiBlockController::Create(engine::Node& parent, KanjiBlockPtr block) {
    engine::Node& node = parent.CreateChild("Block");
    KanjiBlockView& view = KanjiBlockView::Build(node);
    KanjiBlockController& controller = node.AddComponent<KanjiBlockController>();
    controller.kanjiBlockView = view;
    controller.kanjiBlock = std::move(block);
    view.SetColor({0.5f, 0.5f, 0.5f, 1});
    // The block was moved into the controller just above, so it is read from there; it must not be
    // null.
    controller.SetKanji(controller.kanjiBlock->kanji);
    controller.SetPosition(controller.kanjiBlock->gridPosition);
    return controller;
}

// A component gets the same line twice, so a switch between kana and romaji changes nothing for
// it.
KanjiBlockController::Readings KanjiBlockController::ReadingLines(const Kanji& kanji,
                                                                  std::string_view meaning) {
    if (!kanji.IsStandalone()) {
        const std::string line = "<i>" + std::string(meaning) + "</i>";
        return {line, line};
    }
    return {KanjiControl::GetFirstReading_Furigana(kanji, Kanji::ReadingReturnType::KANA),
            KanjiControl::GetFirstReading_Furigana(kanji, Kanji::ReadingReturnType::ROMAJI)};
}

void KanjiBlockController::SetKanji(const Kanji& kanji) {
    // The reading line has little room and gets the meaning cut to a length of 8, while the
    // callout below gets it whole.
    Readings lines = ReadingLines(
        kanji, StringUtility::TruncateWithEllipsis(kanji.GetFirstMeaning(false, false), 8));
    kanjiBlockView->SetTextDisplay(kanji, std::move(lines.kana), std::move(lines.romaji));
    kanjiBlockView->SetCalloutTextDisplay(kanji.GetFirstMeaning(false, false));
    kanjiBlockView->SetCalloutTextColor(kanji.IsStandalone());
}

void KanjiBlockController::SetPosition(GridPosition gridPosition) {
    node().localPosition = GridGeometry::ToWorld(gridPosition);
}

void KanjiBlockController::SetMovingView(bool isMoving) {
    isBlockMoving = isMoving;
    kanjiBlockView->SetShadow(isMoving);
    if (!isMoving) {
        // Update may have left a tint behind, so red, green and blue return to 1. Alpha is kept,
        // so a literal that has been faded does not reappear.
        kanjiBlockView->SetLiteralColor({1, 1, 1, kanjiBlockView->LiteralColor().a});
    }
}

void KanjiBlockController::SetPowered(bool isOn) {
    kanjiBlockView->SetPowerupView(isOn);
}

void KanjiBlockController::AnimateMovement(engine::Vector3 position, bool isWord, bool emphasis) {
    kanjiBlockView->AnimateMovement(position, isWord, emphasis);
}

// The falling literal swings between white and light cyan once per pulse, which follows the
// fall speed.
void KanjiBlockController::Update() {
    if (!isBlockMoving || !SettingsMenu::AreEmojiEnabled()) {
        return;
    }
    // One full swing takes pulseTime seconds, which must not be zero. At the starting value of 2,
    // red peaks at 0.95 after a quarter swing (0.5 s) and is lowest, 0.7, at 1.5 s. A fall
    // interval of 0.8 s gives the same pulse, 0.8 * 2.5 = 2.
    const double phase = 2 * std::numbers::pi * engine::Time::time / pulseTime;
    const float red = 0.825f + 0.125f * static_cast<float>(std::sin(phase));
    kanjiBlockView->SetLiteralColor({red, 1, 1, 1});
}

}  // namespace zorvane
