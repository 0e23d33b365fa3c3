#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Rect.h"

namespace engine {

// The base of everything that draws on a node: images, sprites, texts, particles. In a canvas
// it draws in canvas order; outside one, with the camera by sorting layer and order.
class Graphic : public Behaviour {
  public:
    static constexpr uint32_t COMPONENT_KIND = ComponentKind::GRAPHIC;
    Graphic() : Behaviour(COMPONENT_KIND) {}
    Color color = Color::White();
    // A widget's state shade (a pressed button's), multiplied into `color` when drawn: game code
    // recolours through `color`, widgets tint through this, neither undoes the other.
    Color tint = Color::White();
    bool raycastTarget = true;
    int sortingLayer = 0;  // world graphics only (see SortingLayer)
    int sortingOrder = 0;
    // The rectangle when the node has no rect source: `size` around the node by `pivot`.
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    Color DrawColor() const { return color * tint; }
    // The node's rectangle, y up, in the node's units: its rect transform's, else another rect
    // source's (a canvas), else `size` by `pivot`.
    Rect LocalRect() const;
    // Adds this graphic's commands. Called by the scene drawer for active, enabled graphics.
    void Draw(DrawContext& context);

    // Hit testing against where the graphic was last drawn.
    bool WasDrawn() const { return drawn; }
    bool ContainsScreenPoint(Vector2 point) const;
    // Larger is drawn later (on top) in the last frame.
    std::pair<DrawOrder, int> DrawRank() const { return {lastOrder, lastSerial}; }

    // The visited node's drawing space (y down, origin at the node) to screen pixels.
    static Affine2D ToScreen(const DrawContext& context);
    // LocalRect() in drawing space.
    Rect DrawingRect() const;

  protected:
    virtual void Emit(DrawContext& context, const Affine2D& toScreen, DrawOrder order) = 0;

  private:
    Affine2D lastTransform;
    DrawOrder lastOrder;
    int lastSerial = 0;
    bool drawn = false;
};

}  // namespace engine
