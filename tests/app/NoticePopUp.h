#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"

namespace zvtest {

// A pop-up added the way every pop-up is: this file pair, and its name in a list of pop-ups.
class NoticePopUp : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> line{this, "line"};
};

}  // namespace zvtest
