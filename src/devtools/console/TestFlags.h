#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// The test console's one-shot flags. Each frame the set ones run in the order of `Flag`; one
// that succeeds is cleared, one that fails stays set and ends that frame's run, so it and the
// flags after it are tried again next frame.
class TestFlags {
  public:
    enum class Flag {
        test_random,
        test_minigame,
        test_kanji,
        test_word,
        test_justmade_kanji,
        test_justmade_kanjidiff,
        test_justmade_word_kana,
        test_justmade_word_nokana,
        test_decrypt,
        jmdict_test,
        test,
    };
    static constexpr size_t count = static_cast<size_t>(Flag::test) + 1;

    // What a flag does; false with the reason when it failed.
    class Actions {
      public:
        virtual ~Actions() = default;
        virtual bool Run(Flag flag, std::string& error) = 0;
    };

    static std::string_view Name(Flag flag);
    static std::optional<Flag> Named(std::string_view name);

    // A new tick of a failing flag logs its next failure again.
    void Set(Flag flag, bool value);
    bool IsSet(Flag flag) const { return flags[Index(flag)]; }
    // A failure is logged once per tick, not on every frame it is tried again.
    void Dispatch(Actions& actions);

  private:
    static size_t Index(Flag flag) { return static_cast<size_t>(flag); }

    std::array<bool, count> flags{};
    std::optional<Flag> failing;
};

}  // namespace zorvane
