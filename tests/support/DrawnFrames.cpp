/*
 * Draws the runner's scene into a recording renderer after each frame, so layout checks can read
 * the last frame without a window.
 */
#include "tests/support/DrawnFrames.h"

#include "engine/backend/sdl/TtfFontBackend.h"
#include "tests/support/LayoutCheck.h"

namespace zvtest {

DrawnFrames::DrawnFrames(engine::HeadlessRunner& runner, engine::Vector2 size) : renderer(size) {
    engine::TtfFontBackend::InstallShared();
    // The callback captures this, so the object must stay where it was built.
    drawing = engine::Subscription(runner.OnAfterFrame,
                                   [this, &runner](int) { renderer.DrawScene(runner.scene()); });
}

std::vector<std::string> DrawnFrames::Faults() const {
    return LayoutCheck(Last()).Faults();
}

}  // namespace zvtest
