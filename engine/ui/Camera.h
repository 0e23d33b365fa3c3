#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Scene;

// The orthographic world camera: it shows `orthographicSize` world units from the centre to the
// top edge of the screen, centred on its node's position.
class Camera : public Behaviour {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f};
    bool orthographic = true;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    // The same for a given scene.
    static Camera* MainIn(const Scene& scene);

    // World to screen pixels (y down) on a screen of this size.
    Affine2D View(Vector2 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screen) const;
    // Screen pixels to the world plane z = 0 (the pixel's z is kept as the world z).
    Vector3 ScreenToWorldPoint(Vector3 screenPoint, Vector2 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    float aspect(Vector2 screen) const { return screen.y > 0 ? screen.x / screen.y : 1; }
};

}  // namespace engine
