#pragma once

#include "engine/core/Ref.h"
#include "src/shell/SelectView.h"

namespace zorvane {

class ThemeManager;

// The normal or the dark theme; showing it also re-applies the stored background switch.
class ThemeSelectView : public SelectView {
  public:
    engine::Ref<ThemeManager> themeManager;

    void Init() override;

  protected:
    int StoredChoice() const override;
    void Choose(int value) override;
};

}  // namespace zorvane
