/*
 * Builds one background cell and switches the ring that marks it. The ring's node being active is
 * the whole highlight state: SetHighlight writes it, IsHighlighted reads it, and toggling and
 * blinking go through these. The template must wire both the sprite and the ring before any of
 * them is used.
 */
#include "src/grid/view/GridItemView.h"

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateRegistry.h"

namespace zorvane {

void GridItemView::Start() {
    SetCollider(true);
    SetHighlight(false);
}

void GridItemView::SetHighlight(bool setting) {
    clickSelectionObject->SetActive(setting);
}

void GridItemView::ToggleHighlight() {
    SetHighlight(!IsHighlighted());
}

bool GridItemView::IsHighlighted() const {
    return clickSelectionObject->activeSelf();
}

// The ring goes off at the end whatever it showed before, so blinking a highlighted cell leaves it
// unmarked.
void GridItemView::BlinkOnce() {
    SetHighlight(true);
    StartRoutine([this]() -> engine::Routine {
        co_await engine::Wait(blinkTime);
        SetHighlight(false);
    });
}

const engine::Template<GridItemView> GridCellTemplate = [](engine::Node& parent) -> GridItemView& {
    engine::Node& node = parent.CreateChild("Block");
    GridItemView& cell = node.AddComponent<GridItemView>();
    engine::Sprite& sprite = node.AddComponent<engine::Sprite>();
    sprite.size = {0.92f, 0.92f};
    sprite.radius = 0.11f;
    sprite.sortingOrder = 1;
    cell.cellSprite = sprite;
    engine::Node& highlight = node.CreateChild("Selection");
    engine::Sprite& ring = highlight.AddComponent<engine::Sprite>();
    // Slightly larger than the 0.92 tile, so the ring reaches 0.02 beyond it on each side and
    // still fits in the unit cell.
    ring.size = {0.96f, 0.96f};
    ring.radius = 0.13f;
    ring.outline = 0.07f;
    ring.color = engine::Color::FromBytes(255, 170, 40);
    ring.sortingOrder = 5;
    highlight.SetActive(false);
    cell.clickSelectionObject = highlight;
    return cell;
};

namespace {

const bool registered = engine::TemplateRegistry::Register("grid cell", GridCellTemplate);

}  // namespace

}  // namespace zorvane
