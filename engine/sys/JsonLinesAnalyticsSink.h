#pragma once

#include "engine/sys/AnalyticsSink.h"

#include <filesystem>

namespace engine {

// Appends each event to a file as one line of JSON: {"event":NAME,"data":{KEY:VALUE,...}}, keys
// in the payload's order. A failed write is logged once and the game goes on.
class JsonLinesAnalyticsSink : public AnalyticsSink {
  public:
    explicit JsonLinesAnalyticsSink(std::filesystem::path file) : file(std::move(file)) {}
    void Send(const AnalyticsEvent& event) override;

    static std::string Line(const AnalyticsEvent& event);

  private:
    std::filesystem::path file;
    bool failureLogged = false;
};

}  // namespace engine
