#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerEventHandlers.h"

#include <functional>

namespace engine {

class Graphic;

// The base of widgets the player presses: it follows the pointer (over, pressed, selected),
// knows whether it can react (its own flag and the canvas groups above), and tints its target
// graphic with the colour block of its state.
class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
  public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    ColorBlock colors;

    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above allowing interaction.
    bool IsInteractable() const;

    // The graphic to tint (its `tint`, so its own colour stays the game's); a graphic it no
    // longer tints is left untinted.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* targetGraphic() const { return target.Get(); }
    // Where the tint goes instead of a graphic (or beside it): called with each faded colour.
    std::function<void(Color)> onTint;

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return pointerInside && pointerDown; }
    bool IsHighlighted() const { return pointerInside; }
    void Select();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    // The event system's selection moved to or from this node.
    virtual void SelectionChanged() { Refresh(false); }

    void OnEnable() override;
    void OnDisable() override;
    // Follows changes it is not told about: a canvas group above turning inert, new colours.
    void Update() override;

  protected:
    // Re-tints for the current state, at once or faded.
    void Refresh(bool instant);

  private:
    void Tint(Color color);

    bool isInteractable = true;
    bool pointerInside = false;
    bool pointerDown = false;
    Ref<Graphic> target;
    Color tint = Color::White();
    SelectionState shownState = SelectionState::Normal;
    ColorBlock shownColors;
    Tween fade;
};

}  // namespace engine
