#pragma once

namespace engine {

// A font as texts use it: a handle to a fallback chain of faces held by the FontLibrary.
struct Font {
    int id = 0;
    constexpr bool operator==(const Font&) const = default;
};

// The fonts the game's views choose between.
enum class FontRole {
    Ui,          // interface text in Latin, Cyrillic, kana and kanji, Arabic, emoji
    Kanji,       // kanji literals: the Japanese glyph forms first
    AllLiteral,  // kanji and components, private-use stand-ins mapped to real characters
    Emoji,       // colour emoji first
};

}  // namespace engine
