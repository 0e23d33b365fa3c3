#include "src/language/LocalizationController.h"

#include "engine/store/Prefs.h"

#include <algorithm>
#include <cctype>

namespace zorvane {
namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return out;
}

}  // namespace

std::string LocalizationController::GetLanguage() {
    return engine::Prefs::GetString(std::string(prefsKey), std::string(defaultLanguage));
}

void LocalizationController::SetLanguage(std::string_view languageCode) {
    const std::string code = Upper(languageCode);
    if (code != GetLanguage()) {
        engine::Prefs::SetString(std::string(prefsKey), code);
    }
}

bool LocalizationController::IsArabic() {
    return Upper(GetLanguage()) == "AR";
}

}  // namespace zorvane
