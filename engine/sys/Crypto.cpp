/*
 * Wraps OpenSSL's EVP calls for AES-128-CBC, DES-ECB, SHA-256 and PBKDF2 with HMAC-SHA1. The
 * cipher methods check sizes first and then share RunCipher, which reports failure as a
 * CryptoResult with a text. The hash and the key derivation carry no error text and return an
 * empty value instead. Calls share no state of their own but the DES cipher, which is fetched at
 * its first use.
 */
#include "engine/sys/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

// Lets unique_ptr release the context on every return path of RunCipher.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Loading "legacy" explicitly stops OpenSSL from loading "default" on its own, so both are
// loaded, once, and the fetched DES stays for the life of the process.
const EVP_CIPHER* DesEcb() {
    // A static initialiser runs once even with several threads calling. A failed fetch is kept as
    // null too, which RunCipher turns into an error on each call.
    static const EVP_CIPHER* cipher = [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        return EVP_CIPHER_fetch(nullptr, "DES-ECB", nullptr);
    }();
    return cipher;
}

// Reports the oldest queued OpenSSL error, then empties this thread's queue so that a later
// failure does not show leftovers of this one.
std::string LastError(std::string_view what) {
    std::string text(what);
    const unsigned long code = ERR_get_error();
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += ": ";
        text += buffer;
    }
    ERR_clear_error();
    return text;
}

CryptoResult Failure(std::string error) {
    return CryptoResult{false, {}, std::move(error)};
}

// One whole pass of a block cipher; pkcs7 turns OpenSSL's own padding on.
CryptoResult RunCipher(const EVP_CIPHER* cipher, bool encrypt, std::span<const uint8_t> key,
                       std::span<const uint8_t> iv, std::span<const uint8_t> input, bool pkcs7) {
    if (cipher == nullptr) {
        return Failure(LastError("cipher unavailable"));
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    // OpenSSL gets the key and IV as bare pointers and cannot check their lengths, so callers must
    // have done so. An empty IV becomes null, as ECB takes none.
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(),
                          iv.empty() ? nullptr : iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), pkcs7 ? 1 : 0) != 1) {
        return Failure(LastError("cipher set-up failed"));
    }
    const size_t block = static_cast<size_t>(EVP_CIPHER_block_size(cipher));
    // The extra block is room for padding: with PKCS7, 16 bytes of AES input encrypt to 32,
    // because a whole block is added when the input already ends on a boundary.
    Bytes output(input.size() + block);
    int written = 0;
    int finalWritten = 0;
    // The final call flushes the last block behind what the update wrote. It fails when decrypted
    // PKCS7 padding is malformed, or when padding is off and the input is not whole blocks.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return Failure(LastError(encrypt ? "encryption failed" : "decryption failed"));
    }
    // Cuts the buffer to what was really written; after decryption with PKCS7 this drops the
    // padding.
    output.resize(static_cast<size_t>(written + finalWritten));
    return CryptoResult{true, std::move(output), {}};
}

// An empty text means the arguments fit; callers turn anything else into a failed result.
std::string CheckAesArguments(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != Crypto::kAesKeySize) {
        return "AES-128 key must be 16 bytes, got " + std::to_string(key.size());
    }
    if (iv.size() != Crypto::kAesBlockSize) {
        return "AES IV must be 16 bytes, got " + std::to_string(iv.size());
    }
    return {};
}

std::string CheckDesKey(std::span<const uint8_t> key) {
    if (key.size() != Crypto::kDesKeySize) {
        return "DES key must be 8 bytes, got " + std::to_string(key.size());
    }
    return {};
}

}  // namespace

CryptoResult Crypto::AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> plain, Padding padding) {
    if (std::string error = CheckAesArguments(key, iv); !error.empty()) {
        return Failure(std::move(error));
    }
    if (padding == Padding::PKCS7) {
        return RunCipher(EVP_aes_128_cbc(), true, key, iv, plain, true);
    }
    Bytes padded(plain.begin(), plain.end());
    // Zero padding rounds up to whole blocks: 17 bytes become 32, while 16 stay 16 and 0 stay 0.
    // No length is recorded, so the added zeros cannot be told from zeros in the data.
    padded.resize((plain.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize, 0);
    return RunCipher(EVP_aes_128_cbc(), true, key, iv, padded, false);
}

CryptoResult Crypto::AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher, Padding padding) {
    if (std::string error = CheckAesArguments(key, iv); !error.empty()) {
        return Failure(std::move(error));
    }
    // Empty input passes this test, but with PKCS7 it still fails in RunCipher, since padded text
    // has at least one block.
    if (cipher.size() % kAesBlockSize != 0) {
        return Failure("cipher text is not a whole number of 16-byte blocks (" +
                       std::to_string(cipher.size()) + " bytes)");
    }
    // Without PKCS7 the plain text comes back at full block length, any zero padding still on it.
    return RunCipher(EVP_aes_128_cbc(), false, key, iv, cipher, padding == Padding::PKCS7);
}

std::string Crypto::Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // On success length is 32, giving 64 lower-case hex digits; an empty string means the digest
    // failed.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0xf];
    }
    return hex;
}

// The result has exactly length bytes, or none when iterations is below 1 or OpenSSL fails, so
// callers must check for an empty key before using it.
Bytes Crypto::Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                             int iterations, size_t length) {
    Bytes key(length);
    if (iterations < 1 ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), key.data()) != 1) {
        // The error is not reported, so it is cleared here to keep it out of the next LastError.
        ERR_clear_error();
        return {};
    }
    return key;
}

CryptoResult Crypto::DesEcbEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain) {
    if (std::string error = CheckDesKey(key); !error.empty()) {
        return Failure(std::move(error));
    }
    return RunCipher(DesEcb(), true, key, {}, plain, true);
}

// Block length is not checked here: 12 bytes of cipher text, for example, are refused by the final
// step in RunCipher.
CryptoResult Crypto::DesEcbDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher) {
    if (std::string error = CheckDesKey(key); !error.empty()) {
        return Failure(std::move(error));
    }
    return RunCipher(DesEcb(), false, key, {}, cipher, true);
}

}  // namespace engine
