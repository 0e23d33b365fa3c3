#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace zorvane {

// The user-interface language (an upper-case code in the preference "localization") and the
// writer of the scene's interface texts: every text node named "text_uitext_<key>" shows the
// key's text of that language, written once per language.
class LocalizationController : public engine::Behaviour {
  public:
    static constexpr std::string_view prefsKey = "localization";
    static constexpr std::string_view defaultLanguage = "EN";

    static std::string GetLanguage();
    // Stores the upper-cased code when it differs from the stored one and rebuilds the texts.
    static void SetLanguage(std::string_view languageCode);
    static bool IsArabic();
    // The key a node name carries ("text_uitext_KEY", the first two parts in any case), or
    // the empty text.
    static std::string_view KeyOf(std::string_view nodeName);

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
