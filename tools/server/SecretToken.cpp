/*
 * Makes random tokens and the digests under which they can be looked up.
 */
#include "tools/server/SecretToken.h"

#include "engine/sys/Crypto.h"

#include <sodium.h>

namespace zorvane::server {

std::string SecretToken::New() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The encoded length includes the closing NUL: 44 bytes for 43 characters, so the array
    // converts straight to a string.
    char text[sodium_base64_ENCODED_LEN(sizeof bytes, variant)];
    sodium_bin2base64(text, sizeof text, bytes, sizeof bytes, variant);
    return text;
}

std::string SecretToken::Digest(std::string_view token) {
    return engine::Crypto::Sha256Hex(token);
}

}  // namespace zorvane::server
