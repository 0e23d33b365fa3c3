#pragma once

#include "engine/store/Prefs.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zorvane {

// One stored setting: its key in the preferences store, its type and its fresh-install value.
// Switches are stored as the integers 1 and 0 and read as non-zero; enumerations as their
// integer values. Reading never writes.
template <class T>
struct PreferenceKey {
    std::string_view key;
    T defaultValue;

    T Get() const {
        const std::string name(key);
        if constexpr (std::is_same_v<T, bool>) {
            return engine::Prefs::GetInt(name, defaultValue ? 1 : 0) != 0;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(engine::Prefs::GetInt(name, static_cast<int>(defaultValue)));
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::Prefs::GetFloat(name, defaultValue);
        } else {
            static_assert(std::is_same_v<T, int>, "settings are switches, integers or floats");
            return engine::Prefs::GetInt(name, defaultValue);
        }
    }

    void Set(T value) const {
        const std::string name(key);
        if constexpr (std::is_same_v<T, bool>) {
            engine::Prefs::SetInt(name, value ? 1 : 0);
        } else if constexpr (std::is_enum_v<T>) {
            engine::Prefs::SetInt(name, static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            engine::Prefs::SetFloat(name, value);
        } else {
            engine::Prefs::SetInt(name, value);
        }
    }
};

}  // namespace zorvane
