#pragma once

#include <string_view>

namespace zorvane {

// The account forms' checks before anything is sent. The password is counted trimmed, as the
// server counts it; an address with a comma or a quote would break the comma-separated
// replies it travels back in, so it is refused here as the server refuses it.
class AccountForm {
  public:
    static bool IsEmail(std::string_view field);
    static bool IsLongEnough(std::string_view password, int minPassword);
};

}  // namespace zorvane
