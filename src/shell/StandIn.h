#pragma once

#include <set>
#include <string>
#include <string_view>

namespace zorvane {

// A class whose own part is not built yet says, the first time it is used in a run, what it
// does instead, so a log shows which shortcuts a session went through.
class StandIn {
  public:
    static void Announce(std::string_view className, std::string_view whatItDoes);
    static void ResetClassState() { announced.clear(); }

  private:
    static inline std::set<std::string, std::less<>> announced;
};

}  // namespace zorvane
