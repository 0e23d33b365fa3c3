#pragma once

#include <string>
#include <string_view>

namespace zorvane::server {

// Session tokens and mailed codes: 32 random bytes as unpadded base64url (43 characters, no
// comma, safe in a link). Only their SHA-256 is stored.
class SecretToken {
  public:
    static std::string New();
    static std::string Digest(std::string_view token);
};

}  // namespace zorvane::server
