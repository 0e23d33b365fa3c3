#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"

namespace engine {
class Sprite;
}

namespace zorvane {

// One background cell of the grid: its sprite, the highlight that marks it as picked or hinted,
// and a short blink.
class GridItemView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Sprite> cellSprite{this, "cellSprite"};
    engine::Wired<engine::Node> clickSelectionObject{this, "clickSelectionObject"};
    float blinkTime = 0.5f;

    void Start() override;

    // Whether taps reach the cell.
    void SetCollider(bool setting) { clickCollider = setting; }
    bool IsColliderEnabled() const { return clickCollider; }
    void SetHighlight(bool setting);
    void ToggleHighlight();
    bool IsHighlighted() const;
    // Shows the highlight for `blinkTime`.
    void BlinkOnce();

  private:
    bool clickCollider = true;
};

// A cell one unit square, centred on its node.
extern const engine::Template<GridItemView> GridCellTemplate;

}  // namespace zorvane
