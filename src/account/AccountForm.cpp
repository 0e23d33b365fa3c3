#include "src/account/AccountForm.h"

#include "engine/core/Utf.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"

namespace zorvane {

bool AccountForm::IsEmail(std::string_view field) {
    const std::string_view email = WhiteSpace::Trim(field);
    return !email.empty() && email.find_first_of(",\"") == std::string_view::npos &&
           StringUtility::IsEmail(email);
}

bool AccountForm::IsLongEnough(std::string_view password, int minPassword) {
    return engine::Utf::Utf16Length(WhiteSpace::Trim(password)) >= static_cast<size_t>(minPassword);
}

}  // namespace zorvane
