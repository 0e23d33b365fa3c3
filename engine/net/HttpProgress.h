#pragma once

#include <cstdint>

namespace engine {

// Bytes of the response body received so far; total is 0 while the size is unknown.
struct HttpProgress {
    uint64_t received = 0;
    uint64_t total = 0;

    float Fraction() const {
        return total == 0 ? 0.0f : static_cast<float>(received) / static_cast<float>(total);
    }
};

}  // namespace engine
