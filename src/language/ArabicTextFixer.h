#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace zorvane {

// Arabic text for a left-to-right renderer: letters in their joined presentation forms, in
// visual order, with diacritics kept and Arabic-Indic digits. Speech uses the unshaped text.
// On a node it fixes its label once, the first time it is enabled.
class ArabicTextFixer : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> myText;
    bool hasRun = false;

    void OnEnable() override;

    static inline bool tashkeel = true;
    static inline bool hinduNumbers = true;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    // With swapparens, "(" and ")" change places first.
    static std::string Fix(std::string_view text, bool swapparens);
    // The UTF-16 units in reverse order.
    static std::string Reverse(std::string_view s);
};

}  // namespace zorvane
