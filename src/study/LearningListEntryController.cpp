/*
 * Builds a learning-list row and runs its buttons. The template creates the nodes and attaches the
 * handlers once; Init then fills the row for an entry and can run again on the same row for
 * another. Presses act on the entry stored by the latest Init and go to LearningList, while texts
 * and enabled states come from LearningListRowState.
 */
#include "src/study/LearningListEntryController.h"

#include "engine/sys/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/LearningList.h"
#include "src/language/LocalizationController.h"
#include "src/shell/ShellLooks.h"
#include "src/study/GlossaryRow.h"
#include "src/study/model/LearningListRowState.h"

namespace zorvane {

using namespace engine;

namespace {

Built<engine::Button> RowButton(UiBuilder& ui, Node& row, std::string name, UiText text, float x,
                                float width) {
    // A copy of the shared style, so the size and label changes stay with these buttons.
    ButtonStyle style = ShellLooks::Get().secondary;
    style.size = {width, 96};
    style.label = style.label.Sized(26);
    style.label.settings.shrinkToFit = 0.6f;
    return ui.Button(row, std::move(name), std::move(text), style).At({x, -110});
}

// The result is dereferenced at once, so the button must contain a Text.
Text& CaptionOf(engine::Button& button) {
    return *button.node().GetComponentInChildren<Text>(true);
}

}  // namespace

const Template<LearningListEntryController> LearningListEntryController::Template =
    [](Node& parent) -> LearningListEntryController& {
    UiBuilder ui;
    const ShellLooks& looks = ShellLooks::Get();
    // With HEIGHT at 330 the box is 318 high, which leaves 12 units between neighbouring rows.
    auto box = ui.Box(parent, "LearningListEntry").Size({940, HEIGHT - 12});
    LearningListEntryController& row = box.Add<LearningListEntryController>();
    GlossaryRow& card = GlossaryRow::Template(box);
    RectTransform::Of(card.node()).SetAnchoredPosition({0, 60});
    row.compactInfoBlockController = card;
    auto overlay =
        ui.Panel(card.node(), "DeselectedOverlay", {Shade(Tone::background, 0.6f), 12}).Stretch();
    // The overlay is stretched over the card, so it must not catch the taps meant for the card
    // below it.
    overlay->raycastTarget = false;
    row.deselectedOverlay = overlay.node();
    ui.Label(box, "RankText", UiText::Verbatim(""), looks.value.Centred())
        .At({-425, -110}, {90, 96})
        .Into(row.rankText);
    auto suspend = RowButton(ui, box, "SuspendButton", UiText::Verbatim(""), -170, 330)
                       .Into(row.suspendButton);
    // The handler captures the row, not an entry, and the row's stored entry is read at the press.
    // Refilling the row therefore needs no new handler.
    suspend->onClick.Add([&row] { row.ToggleSuspend(); });
    row.suspendButtonText = CaptionOf(*suspend);
    auto exclude =
        RowButton(ui, box, "ExcludeButton", UiText::Verbatim(""), 115, 220).Into(row.excludeButton);
    exclude->onClick.Add([&row] { row.ToggleExclude(); });
    row.excludeButtonText = CaptionOf(*exclude);
    RowButton(ui, box, "ToTopButton", {"movetotop", "To top"}, 290, 120)
        .Into(row.toTopButton)
        ->onClick.Add([&row] { row.MoveToTop(); });
    RowButton(ui, box, "BuryButton", {"buryrow", "Bury"}, 415, 120)
        .Into(row.buryButton)
        ->onClick.Add([&row] { row.Bury(); });
    return row;
};

void LearningListEntryController::Init(const LearningListEntry& learningListEntry, int rank) {
    // Must come first: the lines below and later presses read this copy, and a stale one would act
    // on the former kanji.
    lle = learningListEntry;
    compactInfoBlockController->Show({JapaneseLexigram(lle.kanji)});
    const LearningListRowState state =
        LearningListRowState::Of(lle, rank, LocalizationController::GetLanguage());
    rankText->text = state.rankText;
    suspendButton->SetInteractable(state.isSuspendInteractable);
    excludeButton->SetInteractable(state.isExcludeInteractable);
    // To top and bury share one flag, so they are enabled and disabled together.
    toTopButton->SetInteractable(state.areRankButtonsInteractable);
    buryButton->SetInteractable(state.areRankButtonsInteractable);
    deselectedOverlay->SetActive(state.isDimmed);
    suspendButtonText->text = state.suspendButtonText;
    excludeButtonText->text = state.excludeButtonText;
}

// Rewrites just the two captions. Rank, enabled states and dimming stay as they are until the next
// Init.
void LearningListEntryController::UpdateButtonText() {
    const std::string language = LocalizationController::GetLanguage();
    suspendButtonText->text = LearningListRowState::SuspendButtonText(lle.kanji, language);
    excludeButtonText->text = LearningListRowState::ExcludeButtonText(lle.kanji, language);
}

void LearningListEntryController::ToggleSuspend() {
    Analytics::CustomEvent("LearningList_SuspendToggle");
    // The list is asked at the press instead of the row remembering the state, so the toggle is
    // right even if the kanji was changed elsewhere since the row was filled.
    if (LearningList::IsSuspended(lle.kanji)) {
        LearningList::UnSuspendKanji(lle.kanji);
    } else {
        LearningList::SuspendKanji(lle.kanji);
    }
    // Comes after the change, so that the caption is worked out from the new state.
    UpdateButtonText();
}

void LearningListEntryController::ToggleExclude() {
    Analytics::CustomEvent("LearningList_ExcludeToggle");
    if (LearningList::IsIncluded(lle.kanji)) {
        LearningList::ExcludeKanji(lle.kanji, true, false, false);
    } else {
        LearningList::IncludeKanji(lle.kanji, true, false, false);
    }
    UpdateButtonText();
}

void LearningListEntryController::MoveToTop() {
    Analytics::CustomEvent("LearningList_MoveToTop");
    // Takes the whole entry rather than its kanji. The row's rank text is not touched here; it
    // changes when Init fills the row again.
    LearningList::MoveToHighestRank(lle);
}

void LearningListEntryController::Bury() {
    Analytics::CustomEvent("LearningList_Bury");
    LearningList::MoveToLowestRank(lle);
}

}  // namespace zorvane
