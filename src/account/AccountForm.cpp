/*
 * Checks an address and a password, and updates the form through Refs. A Ref is asked for its
 * target at the time of the call, and when it gives none the update is silently skipped.
 */
#include "src/account/AccountForm.h"

#include "engine/core/Utf.h"
#include "engine/ui/Text.h"
#include "src/account/LoginSaveController.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"

namespace zorvane {

bool AccountForm::IsEmail(std::string_view field) {
    const std::string_view email = WhiteSpace::Trim(field);
    return !email.empty() && email.find_first_of(",\"") == std::string_view::npos &&
           StringUtility::IsEmail(email);
}

bool AccountForm::IsLongEnough(std::string_view password, int minPassword) {
    // Counts UTF-16 units, so an emoji such as U+1F600 counts as two. A negative minimum would
    // turn into a huge size and refuse the password.
    return engine::Utf::Utf16Length(WhiteSpace::Trim(password)) >= static_cast<size_t>(minPassword);
}

void AccountForm::Show(const engine::Ref<engine::Text>& line, const std::string& text) {
    if (engine::Text* label = line.Get()) {
        label->text = text;
    }
}

void AccountForm::SetButtons(const engine::Ref<LoginSaveController>& panel, bool areEnabled) {
    if (LoginSaveController* shown = panel.Get()) {
        shown->SetLoginRegisterButtons(areEnabled);
    }
}

}  // namespace zorvane
