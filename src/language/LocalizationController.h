#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// The user-interface language: an upper-case code in the preference "localization".
class LocalizationController {
  public:
    static constexpr std::string_view prefsKey = "localization";
    static constexpr std::string_view defaultLanguage = "EN";

    static std::string GetLanguage();
    // Stores the upper-cased code when it differs from the stored one.
    static void SetLanguage(std::string_view languageCode);
    static bool IsArabic();
};

}  // namespace zorvane
