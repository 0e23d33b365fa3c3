#pragma once

#include "engine/sys/AnalyticsEvent.h"

namespace engine {

// Where events go. Called on the main thread; a sink never blocks the game for long.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
