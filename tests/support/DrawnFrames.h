#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace zvtest {

// Every frame of a headless run recorded as the window would draw it, texts laid out with the
// window's fonts, for layout checks.
class DrawnFrames {
  public:
    explicit DrawnFrames(engine::HeadlessRunner& runner, engine::Vector2 size = {540, 960});

    // The window's size from the next frame on.
    void Resize(engine::Vector2 size) { renderer.SetOutputSize(size); }
    const std::vector<engine::DrawRecord>& Last() const { return renderer.LastFrame(); }
    // The last frame's layout faults (LayoutCheck::Faults).
    std::vector<std::string> Faults() const;
    engine::RecordingRenderer renderer;

  private:
    engine::Subscription drawing;
};

}  // namespace zvtest
