/*
 * Defines the virtual destructor out of line, giving the class one home for it.
 */
#include "engine/core/Component.h"

namespace engine {

Component::~Component() = default;

}  // namespace engine
