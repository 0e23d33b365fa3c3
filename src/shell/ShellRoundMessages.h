#pragma once

#include "src/grid/controller/round/RoundMessages.h"

namespace zorvane {

// The round's cards on the message display.
class ShellRoundMessages : public RoundMessages {
  public:
    void Display(const JapaneseLexigram& lexigram, bool isPriority) override;
    bool IsStillDisplaying() const override;
    void Reset() override;
};

}  // namespace zorvane
