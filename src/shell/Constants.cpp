/*
 * Looks the addresses up in the settings at each call and caches none.
 */
#include "src/shell/Constants.h"

#include "engine/store/Settings.h"

namespace zorvane {

std::string Constants::Url(const char* link) {
    return engine::Settings::Get(link);
}

std::string Constants::FaqUrl() {
    const std::string server = engine::Settings::Get("server.dataBaseUrl");
    // Joined without a slash, so the base address must end in one.
    return server.empty() ? std::string() : server + "app/zorvane/data/faq.html";
}

}  // namespace zorvane
