#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane::server {

// The account forms' texts as the service reads them. Addresses and profile texts travel back
// inside comma-separated replies, so commas, quotes and control characters are refused.
class AccountText {
  public:
    static constexpr size_t maxEmailBytes = 254;
    static constexpr size_t maxProfileCharacters = 64;
    static constexpr size_t maxPasswordBytes = 1024;

    // Trimmed as the game trims (Unicode white space); an address stored URL-escaped (it holds
    // "%40" and no "@") is decoded once more, so both spellings the game sends meet.
    static std::string Email(std::string_view field);
    static bool IsValidEmail(std::string_view email);
    // The lookup key: the address lower-cased.
    static std::string EmailKey(std::string_view email);
    static std::string Password(std::string_view field);
    static bool IsProfileText(std::string_view text);
    // "" is 0; otherwise decimal digits within 0..150.
    static std::optional<int> Age(std::string_view field);
};

}  // namespace zorvane::server
