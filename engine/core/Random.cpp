#include "engine/core/Random.h"

#include "engine/core/ClassState.h"

namespace engine {
namespace {

// Decoration's seed is derived, so one number reproduces a whole run.
constexpr uint32_t DECORATION_OFFSET = 0x6a09e667u;

RandomStream gameplay{Random::DEFAULT_SEED};
RandomStream decoration{Random::DEFAULT_SEED + DECORATION_OFFSET};

const bool resetRegistered = ClassState::Register("Random", &Random::ResetClassState);

}  // namespace

void Random::InitState(uint32_t seed) {
    gameplay.Seed(seed);
    decoration.Seed(seed + DECORATION_OFFSET);
}

RandomStream& Random::Gameplay() {
    return gameplay;
}

RandomStream& Random::Decoration() {
    return decoration;
}

}  // namespace engine
