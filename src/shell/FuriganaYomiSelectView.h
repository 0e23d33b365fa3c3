#pragma once

#include "src/shell/SelectView.h"

namespace zorvane {

// Which kind of reading the furigana under the blocks show.
class FuriganaYomiSelectView : public SelectView {
  protected:
    int StoredChoice() const override;
    void Choose(int value) override;
};

}  // namespace zorvane
