/*
 * Keeps a colour table for each instance and publishes the gram one class-wide, so the static
 * getters need no instance. Awake saves the original order, SwapGramColors alters the working
 * table and SetupColors restores it, the last two publishing the result. Until a table is
 * published, and again after ResetClassState, the getters answer white.
 */
#include "src/shell/ColorManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace zorvane {

using engine::Color;

namespace {
const bool registered =
    engine::ClassState::Register("ColorManager", &ColorManager::ResetClassState);

// The second modulo brings negative indexes into range: with 8 entries, -1 gives -1, then 7, where
// a plain % would leave -1. The size must not be zero, so callers test for an empty table first.
int Wrap(int index, size_t size) {
    const int n = static_cast<int>(size);
    return ((index % n) + n) % n;
}
}  // namespace

std::vector<Color> ColorManager::BlockColours() {
    return {Color::FromBytes(0xF2, 0x6D, 0x5B), Color::FromBytes(0xF7, 0xA8, 0x3E),
            Color::FromBytes(0xF5, 0xD0, 0x42), Color::FromBytes(0x6C, 0xC5, 0x70),
            Color::FromBytes(0x3E, 0xB8, 0xC8), Color::FromBytes(0x4A, 0x86, 0xE8),
            Color::FromBytes(0x8E, 0x6C, 0xE0), Color::FromBytes(0xE2, 0x6C, 0xB8)};
}

std::vector<Color> ColorManager::PastelColours() {
    return {Color::FromBytes(0xFF, 0xC8, 0xC2), Color::FromBytes(0xFF, 0xE0, 0xB5),
            Color::FromBytes(0xFF, 0xF3, 0xB8), Color::FromBytes(0xC9, 0xF0, 0xC6),
            Color::FromBytes(0xBF, 0xE9, 0xF2), Color::FromBytes(0xC6, 0xD6, 0xFA),
            Color::FromBytes(0xDD, 0xCF, 0xF7), Color::FromBytes(0xF7, 0xCC, 0xE6)};
}

void ColorManager::Awake() {
    // Saved before SetupColors, which copies it back over the working table; in the other order
    // the table would end up empty.
    themePack_Gram_orig = themePack_Gram;
    SetupColors();
}

void ColorManager::SetupColors() {
    themePack_Gram = themePack_Gram_orig;
    gramColor = themePack_Gram;
}

void ColorManager::ManuallySetupColors(bool, bool) {
    SetupColors();
}

Color ColorManager::GetGramColor(int index) {
    return gramColor.empty() ? Color::White() : gramColor[Wrap(index, gramColor.size())];
}

Color ColorManager::GetNextGramColor() {
    if (gramColor.empty()) {
        return Color::White();
    }
    Color c = gramColor[Wrap(gramIndex, gramColor.size())];
    // Stored already wrapped, so the index goes from 7 back to 0 with eight colours and does not
    // grow without limit.
    gramIndex = Wrap(gramIndex + 1, gramColor.size());
    return c;
}

void ColorManager::SwapGramColors(int a, int b) {
    // Unlike the getters, at() does not wrap: an index outside the table throws std::out_of_range.
    // The saved original is untouched, so SetupColors undoes the swap.
    std::swap(themePack_Gram.at(a), themePack_Gram.at(b));
    gramColor = themePack_Gram;
}

Color ColorManager::TurnRandomColorFromTheme() const {
    const std::vector<Color>* table = activeTheme == 1   ? &themePack_Gram
                                      : activeTheme == 0 ? &themePack_Pastel
                                                         : nullptr;
    if (!table || table->empty()) {
        return {0.5f, 0.5f, 0.5f, 1};
    }
    // Eight entries give 6 choices and four give 4, so a short table is not overrun.
    const int choices = static_cast<int>(std::min<size_t>(6, table->size()));
    return (*table)[engine::Random::Range(0, choices)];
}

void ColorManager::ResetClassState() {
    gramColor.clear();
    gramIndex = 0;
}

}  // namespace zorvane
