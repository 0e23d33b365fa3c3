#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, bool, std::string>;

struct AnalyticsField {
    std::string key;
    AnalyticsValue value;
    bool operator==(const AnalyticsField&) const = default;
};
// Keys in the order the sender gives them.
using AnalyticsPayload = std::vector<AnalyticsField>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsPayload payload;
    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace engine
