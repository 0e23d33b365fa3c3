#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The advertising front's place in the manager registry. The desktop has no advertising
// service; the front and its offline advertisement come later.
class AdvertisementManager : public engine::Behaviour {};

}  // namespace zorvane
