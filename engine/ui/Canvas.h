#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectSource.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a user interface. An overlay canvas covers the screen (its size is the screen
// divided by the scaler's factor, origin at the centre, y up) and draws after the world, canvases
// by ascending sorting order. A world-space canvas is drawn by the camera like a sprite.
class Canvas : public Behaviour, public RectSource {
  public:
    static constexpr uint32_t COMPONENT_KIND = ComponentKind::CANVAS;
    Canvas() : Behaviour(COMPONENT_KIND) {}
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    int sortingLayer = 0;  // world-space canvases

    // Screen pixels per canvas unit (the scaler's factor; 1 without a scaler).
    float scaleFactor(Vector2 screen) const;
    // The canvas's size in its own units.
    Vector2 Size(Vector2 screen) const;
    Rect LocalRect() const override;
    // Canvas space (y up, origin at the centre) to screen pixels (overlay canvases).
    Affine2D ToScreen(Vector2 screen) const;
    DrawOrder Order() const;
    // Canvas units to screen pixels and back, for overlay canvases.
    Vector2 CanvasToScreen(Vector2 point, Vector2 screen) const {
        return ToScreen(screen).Apply(point);
    }
    Vector2 ScreenToCanvas(Vector2 point, Vector2 screen) const {
        return ToScreen(screen).Inverse().Apply(point);
    }
};

}  // namespace engine
