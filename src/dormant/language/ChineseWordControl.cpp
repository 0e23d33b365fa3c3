/*
 * Times consecutive stages of work with one shared stopwatch: a counted Diagnostic call closes the
 * running stage and opens the next. ResetClassState is registered by name during static
 * initialisation and returns the shared flags, event and stopwatch to their starting values.
 */
#include "src/dormant/language/ChineseWordControl.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

namespace zorvane {

namespace {
const bool resetRegistered =
    engine::ClassState::Register("ChineseWordControl", &ChineseWordControl::ResetClassState);
}

void ChineseWordControl::ResetClassState() {
    DEBUGGING = false;
    useStopwatch = false;
    OnWordDictionariesReady = {};
    swState = "START";
    swStart.reset();
    Singleton<ChineseWordControl>::ResetClassState();
}

std::optional<double> ChineseWordControl::Diagnostic(std::string_view state, bool diagOverride) {
    // While timing is off the running stage stays open, so its later time includes this gap.
    if (!diagOverride && !useStopwatch) {
        return std::nullopt;
    }
    const auto now = std::chrono::steady_clock::now();
    std::optional<double> elapsed;
    // The first counted call has nothing to measure from: it returns nothing but still starts the
    // clock.
    if (swStart) {
        elapsed = std::chrono::duration<double, std::milli>(now - *swStart).count();
        LOG(ChineseWordControl, "swState={}; time={:.3f}", swState, *elapsed);
    }
    swState = state;
    swStart = now;
    return elapsed;
}

}  // namespace zorvane
