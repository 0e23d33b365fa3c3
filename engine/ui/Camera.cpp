/*
 * Finds the scene's main camera and converts between world units and screen pixels. Both
 * conversions rest on View, one applying it and the other its inverse, and the overloads without a
 * size use the current Screen.
 */
#include "engine/ui/Camera.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}
}  // namespace

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    return scene ? MainIn(*scene) : nullptr;
}

Camera* Camera::MainIn(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (!camera->enabled()) {
            continue;
        }
        if (camera->node().tag == "MainCamera") {
            return camera;
        }
        // Remembered only as a fallback: the scan goes on in case a tagged camera follows.
        first = first ? first : camera;
    }
    return first;
}

Affine2D Camera::View(Vector2 screen) const {
    // Pixels per world unit: a height of 1000 with size 5 gives 100.
    float s = screen.y / (2 * orthographicSize);
    Vector3 p = node().position();
    // The negative scale turns world y up into screen y down. The offsets put the camera's own
    // position at the screen's centre.
    return {s, 0, 0, -s, screen.x / 2 - p.x * s, screen.y / 2 + p.y * s};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screen) const {
    Vector2 p = View(screen).Apply(world.XY());
    return {p.x, p.y, world.z - node().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint, Vector2 screen) const {
    Vector2 p = View(screen).Inverse().Apply(screenPoint.XY());
    return {p.x, p.y, screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenPoint(world, ScreenSize());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ScreenToWorldPoint(screenPoint, ScreenSize());
}

}  // namespace engine
