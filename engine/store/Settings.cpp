/*
 * Looks settings up in the environment first and then in a map parsed from settings.ini. The map
 * is loaded by the first Get that no variable answers and then kept, under a mutex, until Reload
 * drops it. Reload itself reads nothing, so the file is only opened again by a later Get.
 * Registering Reload with ClassState ties it to the class-state reset.
 */
#include "engine/store/Settings.h"

#include "engine/core/AsciiSpace.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Assets.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct SettingsState {
    std::mutex mutex;
    // No value means not loaded yet; an empty map means loaded with nothing found, so a missing
    // file is not looked for on every Get.
    std::optional<Values> values;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

Values Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Values values;
    std::string section;
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        const std::string_view line = AsciiSpace::Trim(text.substr(0, end));
        // The last line may lack a newline. Adding 1 to npos would wrap to 0, remove nothing and
        // loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line[0] == '#' || line[0] == ';') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            section = AsciiSpace::Trim(line.substr(1, line.size() - 2));
            continue;
        }
        const size_t equals = line.find('=');
        const std::string_view key = AsciiSpace::Trim(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty()) {
            LOG_WARNING(Settings, "settings.ini line {} is neither a section nor a setting",
                        number);
            continue;
        }
        const std::string name =
            section.empty() ? std::string(key) : section + "." + std::string(key);
        // The split is at the first '=', so "a = b=c" gives "b=c". A repeated name keeps its last
        // value.
        values[name] = AsciiSpace::Trim(line.substr(equals + 1));
    }
    return values;
}

Values Load() {
    const std::optional<std::string> text = Assets::LoadText("settings.ini");
    if (!text) {
        LOG_ERROR(Settings, "no settings.ini found; only environment settings apply");
        return {};
    }
    return Parse(*text);
}

// "analytics.file" becomes ZORVANE_ANALYTICS_FILE. Different keys can meet in one variable: "a.b"
// and "a_b" both give ZORVANE_A_B.
std::string VariableName(std::string_view key) {
    std::string name = "ZORVANE_";
    for (const char c : key) {
        const bool digit = c >= '0' && c <= '9';
        const bool lower = c >= 'a' && c <= 'z';
        const bool upper = c >= 'A' && c <= 'Z';
        name += lower ? static_cast<char>(c - 'a' + 'A') : (digit || upper) ? c : '_';
    }
    return name;
}

}  // namespace

std::string Settings::Get(std::string_view key, std::string_view defaultValue) {
    if (const char* value = std::getenv(VariableName(key).c_str())) {
        return value;
    }
    SettingsState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.values) {
        state.values = Load();
    }
    const auto found = state.values->find(key);
    // The value is copied while the lock is held, because Reload may destroy the map right after.
    return std::string(found == state.values->end() ? defaultValue : found->second);
}

void Settings::Reload() {
    SettingsState& state = State();
    std::lock_guard lock(state.mutex);
    state.values.reset();
}

const bool resetRegistered = ClassState::Register("Settings", &Settings::Reload);

}  // namespace engine
