#pragma once

#include <memory>
#include <string>

namespace zorvane {

// A table text held once and shared by the tables whose rows view it.
using SharedText = std::shared_ptr<const std::string>;

}  // namespace zorvane
