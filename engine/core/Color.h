/*
 * A small colour value with constexpr arithmetic on all four channels, alpha included. Nothing
 * clamps, so intermediate results may leave [0, 1]: White() + White() has every channel at 2.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA in [0, 1], as the game's colours are written.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 maps both ends exactly: 0 gives 0 and 255 gives 1, while 51 gives about
        // 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Values of t outside [0, 1] extrapolate. Black to white at 0.25 gives 0.25 in r, g and b,
    // with alpha staying 1.
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
