/*
 * Turns text into Base64 cipher text and back, with errors returned in the result rather than
 * thrown. Both directions read the vector from the settings and get their key from one helper,
 * which keeps the last derived key behind a lock. Encryption ends with Base64 and decryption
 * starts with it; decryption then repairs the UTF-8 and strips the padding.
 */
#include "src/language/AES.h"

#include "engine/core/ClassState.h"
#include "engine/core/Utf.h"
#include "engine/store/Settings.h"
#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"

#include <mutex>

namespace zorvane {
namespace {

constexpr int kIterations = 1000;

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The last key derived, by its password and salt: start-up deciphers several tables under one
// password, and each derivation is a thousand rounds of HMAC.
struct DerivedKey {
    std::mutex lock;
    std::string password;
    std::string salt;
    engine::Bytes key;
};
DerivedKey& LastKey() {
    static DerivedKey last;
    return last;
}

engine::Bytes Key(std::string_view password) {
    // The salt is read on each call, so a changed setting leads to a new derivation instead of the
    // stale key.
    const std::string salt = AES::SaltKey();
    DerivedKey& last = LastKey();
    // Held during the derivation too, so a second thread asking for the same key waits and reuses
    // it. The key is returned as a copy, made before the lock is released.
    const std::lock_guard<std::mutex> hold(last.lock);
    // An empty key means nothing is kept yet, which is also the state ResetClassState leaves
    // behind.
    if (last.key.empty() || last.password != password || last.salt != salt) {
        last.key = engine::Crypto::Pbkdf2HmacSha1(password, AsBytes(salt), kIterations,
                                                  AES::KeyLength / 8);
        last.password = password;
        last.salt = salt;
    }
    return last.key;
}

}  // namespace

void AES::ResetClassState() {
    DerivedKey& last = LastKey();
    const std::lock_guard<std::mutex> hold(last.lock);
    last.password.clear();
    last.salt.clear();
    last.key.clear();
}

const bool resetRegistered = engine::ClassState::Register("AES", &AES::ResetClassState);

std::string AES::SaltKey() {
    return engine::Settings::Get("store.cipherSalt");
}

std::string AES::VIKey() {
    return engine::Settings::Get("store.cipherIv");
}

CipherResult AES::Encrypt(std::string_view value, std::string_view password) {
    return Encrypt(AsBytes(value), password);
}

CipherResult AES::Encrypt(std::span<const uint8_t> plain, std::string_view password) {
    const std::string iv = VIKey();
    const auto result =
        engine::Crypto::AesCbcEncrypt(Key(password), AsBytes(iv), plain, engine::Padding::Zeros);
    if (!result.ok) {
        return {false, {}, result.error};
    }
    return {true, engine::Base64::Encode(result.bytes), {}};
}

CipherResult AES::Decrypt(std::string_view value, std::string_view password) {
    const auto cipher = engine::Base64::Decode(value);
    if (!cipher) {
        return {false, {}, "The input is not a valid Base-64 string."};
    }
    const std::string iv = VIKey();
    const auto result =
        engine::Crypto::AesCbcDecrypt(Key(password), AsBytes(iv), *cipher, engine::Padding::Zeros);
    if (!result.ok) {
        return {false, {}, result.error};
    }
    // A wrong password can yield bytes that are not valid UTF-8, so they are cleaned up before
    // they leave as text.
    std::string text = engine::Utf::Sanitize(
        std::string_view(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size()));
    // For "abc" followed by 13 NULs the last other character is at index 2, so erasing starts at
    // 3. If all are NULs, npos + 1 wraps to 0 and the text becomes empty.
    text.erase(text.find_last_not_of('\0') + 1);
    return {true, std::move(text), {}};
}

}  // namespace zorvane
