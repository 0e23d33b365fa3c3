#pragma once

#include "engine/sys/Bytes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
  public:
    // No line breaks.
    static std::string Encode(std::span<const uint8_t> bytes);
    // Skips spaces, tabs, CR and LF anywhere; otherwise the text must be whole 4-character
    // groups with at most two "=" at the very end. nullopt on anything else.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace engine
