#pragma once

#include "src/shell/SelectView.h"

namespace zorvane {

// Whether meanings show on the compact card.
class MeaningModeSelectView : public SelectView {
  protected:
    int StoredChoice() const override;
    void Choose(int value) override;
};

}  // namespace zorvane
