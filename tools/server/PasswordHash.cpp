/*
 * Hashes and checks passwords through libsodium, with both operations drawing on one pair of
 * slots. The constructor must start the library before anything is hashed, and prepares the dummy
 * that Verify falls back on.
 */
#include "tools/server/PasswordHash.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace zorvane::server {
namespace {

// Shared by every PasswordHash in the process, not counted per object.
std::counting_semaphore<2> hashSlots(2);

// Gives the slot back on each way out, early returns included; a copy would release it twice.
struct HashSlot {
    HashSlot() { hashSlots.acquire(); }
    ~HashSlot() { hashSlots.release(); }
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;
};

}  // namespace

PasswordHash::PasswordHash() {
    // sodium_init returns 1 when already started, so only a negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
    std::string random(16, '\0');
    randombytes_buf(random.data(), random.size());
    dummy = Hash(random).value_or("");
}

std::optional<std::string> PasswordHash::Hash(std::string_view password) const {
    char out[crypto_pwhash_STRBYTES];
    HashSlot slot;
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return std::nullopt;
    }
    return std::string(out);
}

bool PasswordHash::Verify(const std::string& stored, std::string_view password) const {
    const std::string& against = stored.empty() ? dummy : stored;
    HashSlot slot;
    const bool same =
        crypto_pwhash_str_verify(against.c_str(), password.data(), password.size()) == 0;
    // Even a password that matched the dummy must not pass.
    return same && !stored.empty();
}

bool PasswordHash::NeedsRehash(const std::string& stored) {
    return crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
}

}  // namespace zorvane::server
