/*
 * Finds the words a label shows for a keyed text, and turns keys into node names and back. The
 * texts come from one process-wide function, set through UseTexts and emptied by the reset
 * registered with ClassState; Shown asks it on each call and falls back to its own words when it
 * is unset or answers with an empty text.
 */
#include "engine/ui/UiText.h"

#include "engine/core/ClassState.h"

#include <algorithm>

namespace engine {

namespace {

UiText::Texts& InstalledTexts() {
    static UiText::Texts texts;
    return texts;
}

const bool resetRegistered = ClassState::Register("UiText", [] { InstalledTexts() = nullptr; });

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    // ASCII only: node names are code, never the locale's.
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace

std::string UiText::Shown(bool richText) const {
    if (IsKeyed() && InstalledTexts()) {
        if (std::string text = InstalledTexts()(key, richText); !text.empty()) {
            return text;
        }
    }
    return words;
}

std::string UiText::NodeName(std::string_view key) {
    return "text_uitext_" + std::string(key);
}

std::string_view UiText::KeyOf(std::string_view name) {
    // Exactly two underscores are accepted: "text_uitext_menu" splits at 4 and 11 and gives
    // "menu", while a key with an underscore of its own gives the empty text.
    const size_t first = name.find('_');
    const size_t second = first == std::string_view::npos ? first : name.find('_', first + 1);
    if (second == std::string_view::npos || name.find('_', second + 1) != std::string_view::npos ||
        !EqualsIgnoringCase(name.substr(0, first), "text") ||
        !EqualsIgnoringCase(name.substr(first + 1, second - first - 1), "uitext")) {
        return {};
    }
    return name.substr(second + 1);
}

void UiText::UseTexts(Texts texts) {
    InstalledTexts() = std::move(texts);
}

}  // namespace engine
