/*
 * Builds two hint cards from one shared layout; they differ in node name, text key and hint text.
 * Both templates are registered by name during static initialisation. A built card is inactive and
 * its literal and counter are empty, so the code that shows it has to fill those two texts through
 * the panel.
 */
#include "src/grid/view/PickInstructionPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/ShellLooks.h"

#include <string>

namespace zorvane {

namespace {

// A card between the score line and the grid: the literal on a tile, the hint, the uses left.
PickInstructionPanel& BuildPanel(engine::Node& parent, const char* name, const char* key,
                                 const char* hint) {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto card = ui.Panel(parent, name, looks.card);
    // Both anchors sit at the middle of the parent's top edge, so the offset of -272 is counted
    // down from that edge and not from the parent's centre.
    card.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    card.At({0, -272}, {860, 136});
    PickInstructionPanel& panel = card.Add<PickInstructionPanel>();
    auto tile = ui.Panel(card, "LiteralTile", {.color = Tone::accent, .radius = 20});
    tile.At({-355, 0}, {112, 112});
    TextStyle literal = looks.seal.Sized(86).Coloured(Tone::onAccent);
    literal.role = FontRole::AllLiteral;
    ui.Label(tile, "Literal", UiText::Verbatim(""), literal).Stretch().Into(panel.kanjiLiteral);
    ui.Label(card, {key, hint}, looks.label.Sized(40)).At({0, 0}, {540, 130});
    ui.Label(card, "Counter", UiText::Verbatim(""), looks.value.Sized(84))
        .At({350, 0}, {130, 130})
        .Into(panel.counterText);
    card.node().SetActive(false);
    return panel;
}

}  // namespace

const engine::Template<PickInstructionPanel> SwapInstructionsTemplate =
    [](engine::Node& parent) -> PickInstructionPanel& {
    return BuildPanel(parent, "SwapInstructions", "swaphint", "Tap two blocks to swap them");
};

const engine::Template<PickInstructionPanel> DestroyInstructionsTemplate =
    [](engine::Node& parent) -> PickInstructionPanel& {
    return BuildPanel(parent, "DestroyInstructions", "removehint", "Tap blocks to remove them");
};

namespace {

// The second registration runs only if the first returns true. Both templates are defined earlier
// in this file, so they are initialised before this line uses them.
const bool registered =
    engine::TemplateRegistry::Register("swap instructions", SwapInstructionsTemplate) &&
    engine::TemplateRegistry::Register("remove instructions", DestroyInstructionsTemplate);

}  // namespace

}  // namespace zorvane
