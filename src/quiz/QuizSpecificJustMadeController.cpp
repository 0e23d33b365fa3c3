/*
 * Builds and fills the page that shows what a merge made above the blocks it came from. Build lays
 * out the captions, two empty rows and the next button, and keeps them on the page; Setup then
 * picks one caption and fills both rows with tiles. Setup adds tiles and removes none, so it
 * expects rows that are still empty.
 */
#include "src/quiz/QuizSpecificJustMadeController.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/language/JapaneseWord.h"
#include "src/quiz/QuizletView.h"
#include "src/shell/ColorManager.h"
#include "src/shell/ShellLooks.h"

#include <algorithm>

namespace zorvane {

using namespace engine;

namespace {

constexpr float TILE = 170;
constexpr float ROW = 840;
constexpr float GAP = 16;

// Tiles shrink to fit a long word on the row.
float TileSide(size_t count) {
    const float n = static_cast<float>(std::max<size_t>(count, 1));
    // The gaps come off the row before it is divided: five tiles give (840 - 64) / 5 = 155.2,
    // while four would give 198 and are held at 170. The count is at least 1, so an empty list
    // never divides by zero.
    return std::min(TILE, (ROW - GAP * (n - 1)) / n);
}

void AddTile(Node& row, std::string_view literal, int componentCount, float side) {
    Node& holder = row.CreateChild("Tile");
    RectTransform::Of(holder).SetSizeDelta({side, side});
    KanjiBlockView::BuildTile(holder, literal.empty() ? "?" : literal,
                              ColorManager::GetGramColor(componentCount), side);
}

// The position here is the justMadeType that Setup compares with, so the order must follow
// JUSTMADE_TYPE and the length must fit justMadeLabels.
const UiText CAPTIONS[] = {
    {"justmadeword", "You made a word!"},
    {"justmadewordkana", "You made a word with kana!"},
    {"justmadekanji", "You made a kanji!"},
    {"justmadekanjidiff", "You made a kanji from other parts!"},
    {"justmadepart", "You made a part of kanji!"},
};

}  // namespace

void QuizSpecificJustMadeController::Setup(const JapaneseLexigram& sourceLex,
                                           const KanjiHand& constituents,
                                           const std::vector<int>& numComponentsPerConstituent,
                                           int justMadeType) {
    // The captions share one spot, so the others are hidden; a type outside the array hides them
    // all.
    for (size_t i = 0; i < justMadeLabels.size(); ++i) {
        justMadeLabels[i]->SetActive(static_cast<int>(i) == justMadeType);
    }
    // A word gets one tile per literal; anything else becomes a single tile with its whole text.
    const std::vector<std::string> made = sourceLex.word ? sourceLex.word->GetLiteralList()
                                                         : std::vector{sourceLex.ToLiteralString()};
    for (const std::string& element : made) {
        AddTile(*lexigramBlocksParent, element, 0, TileSide(made.size()));
    }
    size_t at = 0;
    for (const Kanji& part : constituents) {
        // A block with no entry in the counts is coloured as one component.
        AddTile(*constituentBlocksParent, part.Literal(),
                at < numComponentsPerConstituent.size() ? numComponentsPerConstituent[at] : 1,
                TileSide(static_cast<size_t>(constituents.Size())));
        ++at;
    }
}

QuizSpecificJustMadeController& QuizSpecificJustMadeController::Build(Node& parent) {
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto box = QuizletView::BuildPage(parent, "JustMadePage");
    auto& page = box.Add<QuizSpecificJustMadeController>();
    for (size_t i = 0; i < std::size(CAPTIONS); ++i) {
        page.justMadeLabels[i] =
            ui.Label(box, CAPTIONS[i], looks.heading.Sized(64)).At({0, 480}, {840, 120}).node();
    }
    page.lexigramBlocksParent = ui.Row(box, "Made", GAP).At({0, 200}, {ROW, TILE}).node();
    ui.Label(box, {"justmadefrom", "made from"}, looks.label).At({0, 20}, {840, 80});
    page.constituentBlocksParent = ui.Row(box, "MadeFrom", GAP).At({0, -160}, {ROW, TILE}).node();
    ui.Button(box, "NextButton", {"quiznext", "Next"}, looks.secondary)
        .At({0, -500})
        ->onClick.Add([&page] {
            // Read at the moment of the press, so onNext may be set after Build; unset, the press
            // does nothing.
            if (page.onNext) {
                page.onNext();
            }
        });
    return page;
}

}  // namespace zorvane
