#pragma once

#include <string>

namespace zorvane {

class ComboView {
  public:
    // Shows the message for a second.
    static void AnimateLimitBreak(std::string msg);
};

}  // namespace zorvane
