#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Text.h"

#include <string>

namespace zorvane {

// The title screen's copyright line, from the deployment settings: "© FIRST–THIS YEAR HOLDER",
// a single year while they are the same, and the contact after it when one is set.
class CopyrightView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> copyrightText{this, "copyrightText"};

    void Start() override;
    static std::string CopyrightLine(int thisYear);
};

}  // namespace zorvane
