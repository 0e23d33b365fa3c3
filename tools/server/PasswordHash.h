#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvane::server {

// Argon2id through libsodium (interactive limits: 2 passes over 64 MiB), at most two hashes at
// a time so that a burst of logins cannot take the machine's memory.
class PasswordHash {
  public:
    // Throws when libsodium cannot start.
    PasswordHash();

    // The PHC string ("$argon2id$v=19$m=65536,t=2,p=1$..."); none when out of memory.
    std::optional<std::string> Hash(std::string_view password) const;
    // A stored string that is empty checks against a fixed dummy, so an unknown address takes
    // as long as a wrong password.
    bool Verify(const std::string& stored, std::string_view password) const;
    static bool NeedsRehash(const std::string& stored);

  private:
    std::string dummy;
};

}  // namespace zorvane::server
