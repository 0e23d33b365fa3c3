#pragma once

#include "src/shell/SelectView.h"

namespace zorvane {

// What the furigana under the blocks are written in: romaji, kana or nothing. The round
// controller stores the choice when it notices its changed furigana type.
class FuriganaStyleSelectView : public SelectView {
  protected:
    // Any stored text but the three leaves the toggles as they are.
    int StoredChoice() const override;
    void Choose(int value) override;
};

}  // namespace zorvane
