#pragma once

#include "engine/core/Event.h"
#include "src/language/Singleton.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

using WordDictionariesReadyAction = engine::Event<>;

// The Chinese word-dictionary holder. Its tables are not filled in this build; what it does is
// time stages of database work for the developer tools.
class ChineseWordControl : public Singleton<ChineseWordControl> {
  public:
    static constexpr int MAXALLHANZIWORDSIZE = 3;
    static inline bool DEBUGGING = false;
    static inline bool useStopwatch = false;
    static inline WordDictionariesReadyAction OnWordDictionariesReady;

    bool isSetupDoneInternally = true;

    // When asked (or useStopwatch is set): logs the running stage's time, then starts timing
    // the stage named `state`. Returns the finished stage's milliseconds.
    static std::optional<double> Diagnostic(std::string_view state, bool diagOverride);
    static void ResetClassState();

  private:
    static inline std::string swState = "START";
    static inline std::optional<std::chrono::steady_clock::time_point> swStart;
};

}  // namespace zorvane
