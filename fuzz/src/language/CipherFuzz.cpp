// The store cipher's decryption of outside text (stored data, cloud payloads, shipped tables).
#include "src/language/AES.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)zorvane::AES::Decrypt(text, "fuzzpass");
    return 0;
}
