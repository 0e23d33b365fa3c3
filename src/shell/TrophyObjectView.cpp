/*
 * Builds a trophy panel and fills it with a kanji. The template lays an unlocked and a locked box
 * over the same panel, wires their parts into the view and is registered under "trophy".
 * SetupTrophy then writes the texts and shows just one of the boxes.
 */
#include "src/shell/TrophyObjectView.h"

#include "engine/core/Node.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/TrophyCounts.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

// Writes every text in either state, so a view set up again keeps nothing of its previous kanji.
void TrophyObjectView::SetupTrophy(const Kanji& kanji, int numRemaining, int index) {
    // Kept so that OnEnable can write the index labels again.
    idx = index;
    kanjiIconText->settings.font = kanji.IsStandalone() ? standaloneFont : nonStandaloneFont;
    kanjiIconText->text = kanji.Literal();
    emojiText->text = kanji.Emoji();
    meaningText->text = kanji.GetFirstMeaning(false, false);
    remainderText->text = TrophyCounts::RemainderText(numRemaining);
    // Zero still counts as seen and gets the unlocked look; only a negative number locks.
    const bool locked = numRemaining < 0;  // not seen yet
    lockedLook->SetActive(locked);
    unlockedLook->SetActive(!locked);
    SetupIndexLabel(idx);
}

// The template adds one index label to each box, so both are written and the number is right
// whichever look is showing.
void TrophyObjectView::SetupIndexLabel(int index) {
    for (const engine::Ref<engine::Text>& label : indexTMP) {
        if (label) {
            label->text = TrophyCounts::IndexLabel(index);
        }
    }
}

const engine::Template<TrophyObjectView> TrophyObjectTemplate =
    [](engine::Node& parent) -> TrophyObjectView& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto panel = ui.Panel(parent, "Trophy", looks.band).Size({250, 300});
    TrophyObjectView& trophy = panel.Add<TrophyObjectView>();
    trophy.standaloneFont = FontLibrary::Shared().Role(FontRole::Kanji);
    trophy.nonStandaloneFont = FontLibrary::Shared().Role(FontRole::AllLiteral);
    auto unlocked = ui.Box(panel, "Unlocked").Stretch();
    trophy.unlockedLook = unlocked.node();
    ui.Label(unlocked, "Literal", UiText::Verbatim(""), looks.title.Sized(90))
        .At({-30, 45}, {150, 120})
        .Into(trophy.kanjiIconText);
    ui.Label(unlocked, "Emoji", UiText::Verbatim(""), looks.title.Sized(50))
        .At({80, 75}, {80, 70})
        .Into(trophy.emojiText);
    // A separate copy of the style, so that wrapping applies to the meaning alone.
    TextStyle meaning = looks.label.Sized(26);
    meaning.settings.wrap = true;
    ui.Label(unlocked, "Meaning", UiText::Verbatim(""), meaning)
        .At({0, -60}, {230, 70})
        .Into(trophy.meaningText);
    ui.Label(unlocked, "Remainder", UiText::Verbatim(""), looks.value.Sized(30))
        .At({75, -120}, {90, 40})
        .Into(trophy.remainderText);
    auto locked = ui.Box(panel, "Locked").Stretch();
    trophy.lockedLook = locked.node();
    ui.Label(locked, "Lock", UiText::Verbatim("🔒"), looks.title.Sized(90)).At({0, 30}, {200, 140});
    // Each box needs its own index label because the other box is hidden. Both labels take the
    // same place, so the number stays put when the look changes.
    for (Node* look : {&unlocked.node(), &locked.node()}) {
        trophy.indexTMP.emplace_back(
            &*ui.Label(*look, "Index", UiText::Verbatim(""), looks.label.Sized(26))
                  .At({-75, -120}, {90, 40}));
    }
    return trophy;
};

namespace {
// The constant exists for the registration its initialiser performs. It must stay below the
// template, as objects in one source file are initialised in order of definition.
const bool templateRegistered = engine::TemplateRegistry::Register("trophy", TrophyObjectTemplate);
}

}  // namespace zorvane
