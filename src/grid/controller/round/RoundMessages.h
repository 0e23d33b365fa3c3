#pragma once

#include "src/language/JapaneseLexigram.h"

namespace zorvane {

// The message card that names what fell, was made or cleared.
class RoundMessages {
  public:
    virtual ~RoundMessages() = default;
    virtual void Display(const JapaneseLexigram& lexigram, bool isPriority) = 0;
    virtual bool IsStillDisplaying() const = 0;
    // A new round: the queue is dropped.
    virtual void Reset() = 0;
};

}  // namespace zorvane
