#pragma once

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace zorvane {

// The world text of the feedback views on `node`: bold, one line, centred in a `box` of local
// units, `fontSize` local units high.
engine::Text& AddFeedbackText(engine::Node& node, engine::Vector2 box, float fontSize);

}  // namespace zorvane
