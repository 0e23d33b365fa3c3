/*
 * Passes each custom event to one current sink, chosen from the settings when an event finds none
 * set. The choice then stays, so a changed setting has no effect until the sink is cleared by
 * SetSink(nullptr) or a class-state reset. No lock guards the sink, so all calls belong on one
 * thread.
 */
#include "engine/sys/Analytics.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Settings.h"
#include "engine/sys/JsonLinesAnalyticsSink.h"

#include <algorithm>

namespace engine {

namespace {

// Drops every event: analytics are off.
class NoAnalytics : public AnalyticsSink {
  public:
    void Send(const AnalyticsEvent&) override {}
};

std::shared_ptr<AnalyticsSink> current;

// Only a name inside the state folder: no separators, not only dots.
bool IsPlainFileName(const std::string& name) {
    // "events.jsonl" passes; "", ".." and "logs/a" do not, so the joined path cannot leave the
    // state folder.
    return !name.empty() && name.find_first_not_of('.') != std::string::npos &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
           });
}

std::shared_ptr<AnalyticsSink> SinkFromSettings() {
    const std::string file = Settings::Get("analytics.file");
    if (file.empty()) {
        // A sink that drops events, rather than null, keeps CustomEvent from reading the settings
        // again at every event.
        return std::make_shared<NoAnalytics>();
    }
    if (!IsPlainFileName(file)) {
        LOG_WARNING(Analytics, "analytics.file is not a plain file name; analytics are off");
        return std::make_shared<NoAnalytics>();
    }
    return std::make_shared<JsonLinesAnalyticsSink>(Paths::StateDir() / file);
}

const bool resetRegistered = ClassState::Register("Analytics", &Analytics::ResetClassState);

}  // namespace

void Analytics::CustomEvent(std::string name, AnalyticsPayload payload) {
    if (!current) {
        current = SinkFromSettings();
    }
    current->Send({std::move(name), std::move(payload)});
}

void Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
    current = std::move(sink);
}

void Analytics::ResetClassState() {
    current.reset();
}

}  // namespace engine
