#include "engine/sys/Base64.h"

#include <cstdlib>
#include <string_view>

// Any text either fails or decodes to bytes that encode back to the same text without its
// white space (up to the spare bits of the last digit, which the decoder ignores).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Bytes> bytes = engine::Base64::Decode(text);
    if (!bytes) {
        return 0;
    }
    const std::string encoded = engine::Base64::Encode(*bytes);
    if (engine::Base64::Decode(encoded) != bytes) {
        std::abort();
    }
    size_t digits = 0;
    for (char c : text) {
        digits += c != ' ' && c != '\t' && c != '\r' && c != '\n';
    }
    if (digits != encoded.size()) {
        std::abort();
    }
    return 0;
}
