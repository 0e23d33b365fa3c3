#pragma once

#include <memory>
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

// Where events go. Called on the main thread; a sink never blocks the game for long.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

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
