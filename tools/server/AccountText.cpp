/*
 * Cleans and checks the text fields of account forms, keeping no state between calls. An address
 * goes through Email first, then IsValidEmail and EmailKey, as those two neither trim nor decode.
 * Bad input comes back as false or an empty optional, so the caller chooses the reply.
 */
#include "tools/server/AccountText.h"

#include "engine/core/Utf.h"
#include "engine/net/UrlEncodedForm.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <charconv>

namespace zorvane::server {
namespace {

bool HasRefused(std::string_view text, std::string_view refused) {
    return std::any_of(text.begin(), text.end(), [refused](char ch) {
        // A signed char would make UTF-8 bytes from 0x80 up negative, hence below 0x20 and
        // refused.
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 || byte == 0x7F || refused.find(ch) != std::string_view::npos;
    });
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    // Only A to Z change, so the key does not depend on the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; });
    return lower;
}

}  // namespace

std::string AccountText::Email(std::string_view field) {
    const std::string_view trimmed = WhiteSpace::Trim(field);
    if (trimmed.find('@') == std::string_view::npos &&
        AsciiLower(trimmed).find("%40") != std::string::npos) {
        // Trimmed again because decoding can uncover white space, as in "%20a%40b.c".
        return std::string(WhiteSpace::Trim(engine::UrlEncodedForm::Unescape(trimmed)));
    }
    return std::string(trimmed);
}

bool AccountText::IsValidEmail(std::string_view email) {
    return !email.empty() && email.size() <= maxEmailBytes && !HasRefused(email, ",\" ") &&
           StringUtility::IsEmail(email);
}

std::string AccountText::EmailKey(std::string_view email) {
    return AsciiLower(email);
}

std::string AccountText::Password(std::string_view field) {
    return std::string(WhiteSpace::Trim(field));
}

bool AccountText::IsProfileText(std::string_view text) {
    // The limit counts code points, not bytes.
    return engine::Utf::CodePoints(text).size() <= maxProfileCharacters &&
           !HasRefused(text, ",\"<>");
}

std::optional<int> AccountText::Age(std::string_view field) {
    if (field.empty()) {
        return 0;
    }
    int age = -1;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), age);
    // "12a" stops before the end and a huge number sets error; "-0" parses as 0, so only the sign
    // test refuses it.
    if (error != std::errc() || end != field.data() + field.size() || age < 0 || age > 150 ||
        field.front() == '-' || field.front() == '+') {
        return std::nullopt;
    }
    return age;
}

}  // namespace zorvane::server
