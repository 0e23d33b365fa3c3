#pragma once

#include <string>
#include <vector>

namespace engine {

// A voice the speech service offers: a display name ("English"), the game's language code
// ("en") and the eSpeak NG voice that speaks it ("en").
struct SpeechLocale {
    std::string displayName;
    std::string languageCode;
    std::string voice;
    bool operator==(const SpeechLocale&) const = default;

    // The voices for the game's languages, in this order; a service offers those that load.
    static const std::vector<SpeechLocale>& Catalogue();
};

}  // namespace engine
