#pragma once

#include "engine/core/Behaviour.h"
#include "engine/sys/Analytics.h"

#include <optional>
#include <string>

namespace zorvane {

// Reports the player's progress with game events: on the managers object, beside the score
// manager whose running score it reads.
class AnalyticsManager : public engine::Behaviour {
  public:
    // The event `name` with the stats payload of this moment.
    void CustomAnalytic(std::string name) const;

    // The player's progress, read from the store at call time: "totalScore" and "score" as
    // integers, the rest as texts. Without a score (the menus' buttons) the "score" entry is
    // left out.
    static engine::AnalyticsPayload StatsPayload(std::optional<int> score);
};

}  // namespace zorvane
