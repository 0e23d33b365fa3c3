#pragma once

#include "src/shell/StatesBase.h"

namespace zorvane {

// The title screen: the menu arrangement, the camera zoomed out.
class MenuState : public StatesBase {
  public:
    static inline bool IS_DEBUG = false;

    std::string ToString() const override { return "MenuState"; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;
};

}  // namespace zorvane
