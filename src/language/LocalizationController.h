#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace zorvane {

// The user-interface language (an upper-case code in the preference "localization") and the
// writer of the scene's interface texts: every text node named "text_uitext_<key>"
// (engine::UiText::KeyOf) shows the key's text of that language, written once per language; and
// while it lives, screens built later show that language's texts from the start.
class LocalizationController : public engine::Behaviour {
  public:
    static constexpr std::string_view prefsKey = "localization";
    static constexpr std::string_view defaultLanguage = "EN";

    static std::string GetLanguage();
    // Stores the upper-cased code when it differs from the stored one and rebuilds the texts.
    static void SetLanguage(std::string_view languageCode);
    static bool IsArabic();
    // The key's text in the current language, shaped for Arabic unless it is rich text; empty
    // when the texts have none.
    static std::string TextFor(std::string_view key, bool richText);

    void Awake() override;
    void OnDestroy() override;
    // Applies a code stored by anyone else on the next frame.
    void Update() override;
    void UpdateLanguage();
    // Writes the texts into the scene once per stored code. Texts without rich text get the
    // Arabic shaping when the code is "AR".
    void SetAllText();

    std::string _language{defaultLanguage};
    std::string runCheck;
};

}  // namespace zorvane
