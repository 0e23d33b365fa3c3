#pragma once

#include "engine/sys/AnalyticsSink.h"

#include <vector>

namespace engine {

// Keeps every event it is sent, for tests.
class RecordingAnalyticsSink : public AnalyticsSink {
  public:
    std::vector<AnalyticsEvent> events;

    void Send(const AnalyticsEvent& event) override { events.push_back(event); }
};

}  // namespace engine
