/*
 * Translates the kinds and directions of power-ups to and from the names used in text tables, and
 * tells which kinds carry a strength. Names are found by a linear search through constant arrays,
 * while a kind's name is read directly at its enum value.
 */
#include "src/grid/model/SpecialAttackAction.h"

#include <array>
#include <utility>

namespace zorvane {

namespace {

using Type = SpecialAttackAction::SpecialAttackType;

// NameOf indexes this array by enum value, so the entries must stay in enum order without gaps:
// EXPLODE is 4 and stands at position 4. A new kind needs its entry here and a larger array size.
constexpr std::array<std::pair<std::string_view, Type>, 11> typeNames = {{
    {"SHAPE", Type::SHAPE},
    {"DIRECTION", Type::DIRECTION},
    {"NEXT_VIEW", Type::NEXT_VIEW},
    {"SHOW_ARROWS", Type::SHOW_ARROWS},
    {"EXPLODE", Type::EXPLODE},
    {"SWAP", Type::SWAP},
    {"LUCKY", Type::LUCKY},
    {"MANUAL_REMOVE", Type::MANUAL_REMOVE},
    {"SLOW_DOWN", Type::SLOW_DOWN},
    {"REMOVE_COMPONENT", Type::REMOVE_COMPONENT},
    {"DOUBLE_BONUS", Type::DOUBLE_BONUS},
}};

// This array is only searched by name, so its order carries no meaning.
constexpr std::array<std::pair<std::string_view, SweepDirection>, 4> directionNames = {{
    {"RIGHT", SweepDirection::RIGHT},
    {"UP", SweepDirection::UP},
    {"LEFT", SweepDirection::LEFT},
    {"DOWN", SweepDirection::DOWN},
}};

// The match is exact and case-sensitive; "Swap" finds nothing.
template <typename Value, size_t N>
std::optional<Value> Named(const std::array<std::pair<std::string_view, Value>, N>& names,
                           std::string_view name) {
    for (const auto& [text, value] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view SpecialAttackAction::NameOf(SpecialAttackType type) {
    return typeNames[static_cast<size_t>(type)].first;
}

bool SpecialAttackAction::HasStrength(SpecialAttackType type) {
    return type == Type::SHOW_ARROWS || type == Type::EXPLODE || type == Type::SWAP ||
           type == Type::LUCKY || type == Type::MANUAL_REMOVE;
}

std::optional<SpecialAttackAction::SpecialAttackType> SpecialAttackAction::TypeNamed(
    std::string_view name) {
    return Named(typeNames, name);
}

std::optional<SweepDirection> SpecialAttackAction::DirectionNamed(std::string_view name) {
    return Named(directionNames, name);
}

}  // namespace zorvane
