/*
 * Defines the template of the random quiz button, a square tile with a question mark, and
 * registers it by name. A press goes to whichever round is current at that moment.
 */
#include "src/quiz/RandomQuizButton.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/view/KanjiBlockView.h"

namespace zorvane {

using namespace engine;

namespace {
constexpr float SIDE = 90;
const Color FACE = Color::FromBytes(0x4A, 0x86, 0xE8);
}  // namespace

const Template<Button> RandomQuizButtonTemplate = [](Node& parent) -> Button& {
    UiBuilder ui;
    // Left of the message card, above the next block.
    auto box = ui.Box(parent, "RandomQuizButton").At({-400, 740}, {SIDE, SIDE});
    Image& tile = KanjiBlockView::BuildTile(box.node(), "?", FACE, SIDE);
    Button& button = box.Add<Button>();
    button.SetTargetGraphic(&tile);
    button.onClick.Add([] {
        // Looked up at each press, so the button keeps no pointer to a round and does nothing when
        // there is none.
        if (BlockGridController* round = BlockGridController::current.Get()) {
            round->ActivateRandomQuiz();
        }
    });
    return button;
};

namespace {
// Initialised after the template above, since statics in one source file are set up in order.
const bool registered = TemplateRegistry::Register("random quiz button", RandomQuizButtonTemplate);
}  // namespace

}  // namespace zorvane
