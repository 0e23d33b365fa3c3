#include "src/language/LocalizationController.h"

#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/AsciiCase.h"
#include "src/language/LocalizationText.h"

namespace zorvane {

std::string LocalizationController::GetLanguage() {
    return engine::Prefs::GetString(std::string(prefsKey), std::string(defaultLanguage));
}

void LocalizationController::SetLanguage(std::string_view languageCode) {
    const std::string code = AsciiCase::ToUpper(languageCode);
    if (code != GetLanguage()) {
        engine::Prefs::SetString(std::string(prefsKey), code);
        LocalizationText::CreateContent();
    }
}

bool LocalizationController::IsArabic() {
    return AsciiCase::ToUpper(GetLanguage()) == "AR";
}

std::string_view LocalizationController::KeyOf(std::string_view name) {
    const size_t first = name.find('_');
    const size_t second = first == std::string_view::npos ? first : name.find('_', first + 1);
    if (second == std::string_view::npos || name.find('_', second + 1) != std::string_view::npos ||
        AsciiCase::ToLower(name.substr(0, first)) != "text" ||
        AsciiCase::ToLower(name.substr(first + 1, second - first - 1)) != "uitext") {
        return {};
    }
    return name.substr(second + 1);
}

void LocalizationController::Update() {
    if (GetLanguage() != _language) {
        UpdateLanguage();
    }
}

void LocalizationController::UpdateLanguage() {
    _language = GetLanguage();
    SetLanguage(_language);
    // A code stored by another part (a cloud reload) without SetLanguage.
    if (LocalizationText::ContentLanguage() != _language) {
        LocalizationText::CreateContent();
    }
    SetAllText();
}

void LocalizationController::SetAllText() {
    const std::string language = GetLanguage();
    if (runCheck == language) {
        return;
    }
    const bool arabic = IsArabic();
    for (engine::Text* label : node().scene().FindObjectsOfType<engine::Text>(true)) {
        const std::string_view key = KeyOf(label->node().name);
        if (key.empty()) {
            continue;
        }
        std::string text = LocalizationText::GetText(key);
        if (text.empty()) {
            continue;
        }
        label->text = arabic && !label->settings.richText ? ArabicTextFixer::Fix(text, false)
                                                          : std::move(text);
    }
    runCheck = language;
}

}  // namespace zorvane
