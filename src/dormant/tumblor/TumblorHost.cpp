/*
 * Registers the reset that clears the installed host, during static initialisation.
 */
#include "src/dormant/tumblor/TumblorHost.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool resetRegistered =
    engine::ClassState::Register("TumblorHost", &TumblorHost::ResetClassState);
}

}  // namespace zorvane
