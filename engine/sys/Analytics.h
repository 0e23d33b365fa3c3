#pragma once

#include "engine/sys/AnalyticsEvent.h"
#include "engine/sys/AnalyticsSink.h"

#include <memory>
#include <string>

namespace engine {

// The game's custom events, by name with an optional map of values. Nothing is sent over the
// network: unless a sink is set, the first event reads the setting `analytics.file` and, when it
// names a plain file, appends one JSON line per event to that file in the state folder; with the
// setting empty or absent events are dropped. Senders never wait for or read a reply.
class Analytics {
  public:
    static void CustomEvent(std::string name, AnalyticsPayload payload = {});
    // Replaces the sink (none: choose from the settings again at the next event).
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static void ResetClassState();
};

}  // namespace engine
