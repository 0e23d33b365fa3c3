#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace zorvane {

// A section header that shows or hides the objects below it, one object per frame so the
// layout settles between them, with "+" or "–" on its icon.
class CollapseButton : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Node>> collapsableObjects;
    engine::Ref<engine::Text> icon;
    std::string collapsedIcon = "+";
    std::string expandedIcon = "\u2013";
    float collapsedSize = 50;
    float expandedSize = 45;
    bool initState = true;
    bool isCollapsed = true;

    void Awake() override;
    void Setup() { StartRoutine(SetupRoutine()); }
    void SetCollapseState(bool isCollapse);
    void Toggle();

  private:
    engine::Routine SetupRoutine();
};

}  // namespace zorvane
