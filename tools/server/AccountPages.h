#pragma once

#include <string>
#include <string_view>

namespace zorvane::server {

// The few web pages the account mails lead to: small, self-contained HTML with every outside
// text escaped.
class AccountPages {
  public:
    static std::string Message(std::string_view title, std::string_view text);
    // The reset form for a code from a mail; it posts code and password back to itself.
    static std::string ResetForm(std::string_view code, std::string_view notice, int minPassword);
    static std::string Escape(std::string_view text);
};

}  // namespace zorvane::server
