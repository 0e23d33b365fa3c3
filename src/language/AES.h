#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zorvane {

// The outcome of a cipher call: the text, or why there is none.
struct CipherResult {
    bool ok = false;
    std::string text;
    std::string error;
};

// The store cipher: AES-128-CBC under a key derived from a password with PBKDF2-HMAC-SHA1 (1,000
// iterations, the salt setting "store.cipherSalt"), the vector "store.cipherIv", zero padding,
// Base64 cipher text. Safe on any thread; the last derived key is kept for the next call.
class AES {
  public:
    static constexpr int KeyLength = 128;

    // Forgets the kept key.
    static void ResetClassState();

    static std::string SaltKey();
    static std::string VIKey();

    static CipherResult Encrypt(std::string_view value, std::string_view password);
    static CipherResult Encrypt(std::span<const uint8_t> plain, std::string_view password);
    // Fails only on text that is not Base64 or not whole 16-byte blocks: a wrong password or
    // damaged blocks give meaningless text. Trailing NULs are removed (the zero padding).
    static CipherResult Decrypt(std::string_view value, std::string_view password);
};

}  // namespace zorvane
