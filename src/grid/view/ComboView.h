#pragma once

#include <string>
#include <vector>

namespace zorvane {

// The floating combo and limit-break texts.
class ComboView {
  public:
    static inline std::vector<std::string> limitBreaks;

    static void AnimateLimitBreak(std::string msg);
    static void ResetClassState() { limitBreaks.clear(); }
};

}  // namespace zorvane
