#pragma once

#include "src/shell/SelectView.h"

namespace zorvane {

// Which kind of reading the message card shows: the most common, on or kun.
class MessageYomiSelectView : public SelectView {
  protected:
    int StoredChoice() const override;
    void Choose(int value) override;
};

}  // namespace zorvane
