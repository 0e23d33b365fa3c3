/*
 * Keeps the scene's text labels in step with the language code in the preferences. Update compares
 * the stored code with _language each frame, and a difference runs UpdateLanguage, which brings
 * the table of LocalizationText to that code before SetAllText writes the labels from it. Between
 * Awake and OnDestroy the engine's UiText also draws its texts from TextFor.
 */
#include "src/language/LocalizationController.h"

#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/AsciiCase.h"
#include "src/language/LocalizationText.h"

namespace zorvane {

std::string LocalizationController::GetLanguage() {
    return engine::Prefs::GetString(std::string(prefsKey), std::string(defaultLanguage));
}

void LocalizationController::SetLanguage(std::string_view languageCode) {
    const std::string code = AsciiCase::ToUpper(languageCode);
    // Compared after upper-casing, so "en" over a stored "EN" neither writes nor rebuilds.
    if (code != GetLanguage()) {
        engine::Prefs::SetString(std::string(prefsKey), code);
        LocalizationText::CreateContent();
    }
}

bool LocalizationController::IsArabic() {
    return AsciiCase::ToUpper(GetLanguage()) == "AR";
}

std::string LocalizationController::TextFor(std::string_view key, bool richText) {
    std::string text = LocalizationText::GetText(key);
    return IsArabic() && !richText && !text.empty() ? ArabicTextFixer::Fix(text, false) : text;
}

void LocalizationController::Awake() {
    engine::UiText::UseTexts(&TextFor);
}

void LocalizationController::OnDestroy() {
    engine::UiText::UseTexts(nullptr);
}

void LocalizationController::Update() {
    if (GetLanguage() != _language) {
        UpdateLanguage();
    }
}

void LocalizationController::UpdateLanguage() {
    _language = GetLanguage();
    // Changes something only when the stored code is not upper case: "de" becomes "DE" while
    // _language stays "de", so the next frame runs this once more and then settles.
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
    for (engine::Text* label : node().scene().FindObjectsOfType<engine::Text>(true)) {
        const std::string_view key = engine::UiText::KeyOf(label->node().name);
        if (key.empty()) {
            continue;
        }
        // A key without text leaves the label as it was.
        if (std::string text = TextFor(key, label->settings.richText); !text.empty()) {
            label->text = std::move(text);
        }
    }
    runCheck = language;
}

}  // namespace zorvane
