#pragma once

#include "engine/sys/Bytes.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Zeros: encrypt pads with NUL bytes up to the block size (nothing when already whole) and
// decrypt removes nothing. PKCS7: the usual padding, checked on decrypt.
enum class Padding { Zeros, PKCS7 };

struct CryptoResult {
    bool ok = false;
    Bytes bytes;
    std::string error;
};

// Symmetric primitives over OpenSSL. Stateless and safe to call from any thread; failures
// come back as a CryptoResult with ok false and the reason in error.
class Crypto {
  public:
    static constexpr size_t kAesKeySize = 16;
    static constexpr size_t kAesBlockSize = 16;
    static constexpr size_t kDesKeySize = 8;

    // AES-128-CBC with a 16-byte key and a 16-byte IV.
    static CryptoResult AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                      std::span<const uint8_t> plain, Padding padding);
    static CryptoResult AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                      std::span<const uint8_t> cipher, Padding padding);
    // PBKDF2 with HMAC-SHA1 over the password's bytes; empty when the derivation fails.
    static Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                                int iterations, size_t length);
    // The SHA-256 digest of the bytes as 64 lower-case hex digits.
    static std::string Sha256Hex(std::string_view bytes);
    // DES-ECB with an 8-byte key and PKCS#7 padding (the older stored form).
    static CryptoResult DesEcbEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain);
    static CryptoResult DesEcbDecrypt(std::span<const uint8_t> key,
                                      std::span<const uint8_t> cipher);
};

}  // namespace engine
