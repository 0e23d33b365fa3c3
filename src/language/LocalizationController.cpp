#include "src/language/LocalizationController.h"

#include "engine/store/Prefs.h"
#include "src/language/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace zorvane {
std::string LocalizationController::GetLanguage() {
    return engine::Prefs::GetString(std::string(prefsKey), std::string(defaultLanguage));
}

void LocalizationController::SetLanguage(std::string_view languageCode) {
    const std::string code = AsciiCase::ToUpper(languageCode);
    if (code != GetLanguage()) {
        engine::Prefs::SetString(std::string(prefsKey), code);
    }
}

bool LocalizationController::IsArabic() {
    return AsciiCase::ToUpper(GetLanguage()) == "AR";
}

}  // namespace zorvane
