/*
 * Sizes the picture to the camera's view in every LateUpdate and centres it on the camera at z 0.
 */
#include "src/shell/BackgroundFit.h"

#include "engine/core/Node.h"
#include "engine/ui/Screen.h"

namespace zorvane {

void BackgroundFit::LateUpdate() {
    // The orthographic size is half the view's height: 11 shows 22 units.
    const float height = 2 * view->orthographicSize;
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width),
                                 static_cast<float>(engine::Screen::height)};
    picture->size = {height * view->aspect(screen), height};
    const engine::Vector3 centre = view->node().position();
    node().localPosition = {centre.x, centre.y, 0};
}

}  // namespace zorvane
