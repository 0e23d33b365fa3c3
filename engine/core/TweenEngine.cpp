#include "engine/core/TweenEngine.h"

namespace engine {

void TweenEngine::Update(float, float) {}

}  // namespace engine
