#pragma once

#include "src/shell/SelectView.h"

namespace zorvane {

// How readings show on the compact card: kana and romaji, kana only or none.
class ReadingModeSelectView : public SelectView {
  protected:
    int StoredChoice() const override;
    void Choose(int value) override;
};

}  // namespace zorvane
