#pragma once

#include <cstdint>

namespace engine {

// What a tween writes, for the rule that the tween started last on a property wins. `key` is
// any address unique to the property, normally the address of the field written
// (&node.localPosition); `channels` are the parts written (X, Y, Z, also r, g, b, and A), so
// that a tween of y alone takes y over from a tween of the whole vector.
struct TweenProperty {
    static constexpr uint32_t AllChannels = ~0u;
    static constexpr uint32_t X = 1;
    static constexpr uint32_t Y = 2;
    static constexpr uint32_t Z = 4;
    static constexpr uint32_t A = 8;

    const void* key = nullptr;
    uint32_t channels = AllChannels;

    bool Overlaps(const TweenProperty& other) const {
        return key == other.key && (channels & other.channels) != 0;
    }
};

}  // namespace engine
