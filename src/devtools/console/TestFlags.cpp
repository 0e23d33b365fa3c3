/*
 * Maps flags to their typed names and runs the set ones through an Actions object. The enum value
 * is the index into both the names and the ticks, and one remembered failing flag keeps a repeated
 * failure from being logged each frame.
 */
#include "src/devtools/console/TestFlags.h"

#include "engine/core/Log.h"

namespace zorvane {

namespace {

// Must follow the order of the enum. An entry left out would leave an empty name at the end, which
// Named would match to an empty word.
constexpr std::array<std::string_view, TestFlags::count> names = {
    "test_random",
    "test_minigame",
    "test_kanji",
    "test_word",
    "test_justmade_kanji",
    "test_justmade_kanjidiff",
    "test_justmade_word_kana",
    "test_justmade_word_nokana",
    "test_decrypt",
    "jmdict_test",
    "test",
};

}  // namespace

std::string_view TestFlags::Name(Flag flag) {
    return names[Index(flag)];
}

std::optional<TestFlags::Flag> TestFlags::Named(std::string_view name) {
    for (size_t n = 0; n < count; ++n) {
        if (names[n] == name) {
            return static_cast<Flag>(n);
        }
    }
    return std::nullopt;
}

void TestFlags::Set(Flag flag, bool value) {
    flags[Index(flag)] = value;
    if (failing == flag) {
        failing.reset();
    }
}

void TestFlags::Dispatch(Actions& actions) {
    for (size_t n = 0; n < count; ++n) {
        const Flag flag = static_cast<Flag>(n);
        if (!flags[n]) {
            continue;
        }
        std::string error;
        if (!actions.Run(flag, error)) {
            if (failing != flag) {
                LOG_ERROR(Test, "{} failed: {}", Name(flag), error);
                failing = flag;
            }
            return;
        }
        // Going through Set also forgets a remembered failure, so the next tick starts afresh.
        Set(flag, false);
    }
}

}  // namespace zorvane
