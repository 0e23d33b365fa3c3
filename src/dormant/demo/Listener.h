#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

#include <string>

namespace zorvane {

// Who wants messages of one name: the object to deliver to (and everything below it) and the
// name of the handler there.
struct Listener {
    std::string ListenFor;
    engine::Ref<engine::Node> ForwardToObject;
    std::string ForwardToMethod;
};

}  // namespace zorvane
