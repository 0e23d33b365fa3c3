/*
 * Writes one log line per class name: `emplace` reports true just for a new name, so repeats stay
 * silent until the set is cleared.
 */
#include "src/shell/StandIn.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("StandIn", &StandIn::ResetClassState);
}

void StandIn::Announce(std::string_view className, std::string_view whatItDoes) {
    if (announced.emplace(className).second) {
        engine::Log::Write(engine::Log::Level::Info, className,
                           "stand-in: " + std::string(whatItDoes));
    }
}

}  // namespace zorvane
