/*
 * Checks how TestFlags stores flags and hands them to its Actions. Tests tick flags with Set, call
 * Dispatch once per simulated frame and compare the recorded runs with the flags still set
 * afterwards. RecordedActions stands in for the console's real actions and fails on request, which
 * shows what a failure does to the flags behind it. The table of cases covers single frames, and a
 * separate test follows the same flags over four.
 */
#include "src/devtools/console/TestFlags.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zorvane {
namespace {

using Flag = TestFlags::Flag;

// Records the order the flags ran in; the flags in `failing` fail.
struct RecordedActions : TestFlags::Actions {
    std::set<Flag> failing;
    std::vector<Flag> ran;
    // The error text is filled in on success as well, so Dispatch has to go by the return value: a
    // flag that returns true must be cleared even though a text was set.
    bool Run(Flag flag, std::string& error) override {
        ran.push_back(flag);
        error = "no input";
        return !failing.contains(flag);
    }
};

// Walks the numbers from 0 to count, which requires the flags to be numbered without gaps. The
// result is in numeric order, whatever order they were ticked in.
std::vector<Flag> SetFlags(const TestFlags& flags) {
    std::vector<Flag> set;
    for (size_t n = 0; n < TestFlags::count; ++n) {
        if (flags.IsSet(static_cast<Flag>(n))) {
            set.push_back(static_cast<Flag>(n));
        }
    }
    return set;
}

// One frame of input and its outcome. A failing flag belongs in ran as well as in stillSet, since
// it was tried; stillSet has to be listed in the flags' numeric order because vectors are compared
// element by element.
struct DispatchCase {
    const char* name;
    std::vector<Flag> ticked;
    std::set<Flag> failing;
    std::vector<Flag> ran;
    std::vector<Flag> stillSet;
};

class TestFlagsDispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(TestFlagsDispatch, RunsTickedFlagsInOrderAndKeepsAFailingOneAndThoseAfterIt) {
    const DispatchCase& c = GetParam();
    TestFlags flags;
    for (Flag flag : c.ticked) {
        flags.Set(flag, true);
    }
    RecordedActions actions;
    // Set before Dispatch, as Run consults it during the call.
    actions.failing = c.failing;
    flags.Dispatch(actions);
    EXPECT_EQ(actions.ran, c.ran);
    EXPECT_EQ(SetFlags(flags), c.stillSet);
}

// The case with all flags ticks them in exactly the reverse of the expected order, so running them
// in ticking order would fail. In failureStopsTheFrame the first flag runs and is cleared, the
// second fails and stays, and the last is never tried. The names become part of the test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestFlagsDispatch,
    testing::Values(DispatchCase{"nothing", {}, {}, {}, {}},
                    DispatchCase{"kanjiAlone", {Flag::test_kanji}, {}, {Flag::test_kanji}, {}},
                    DispatchCase{"randomAndWordInOneFrame",
                                 {Flag::test_word, Flag::test_random},
                                 {},
                                 {Flag::test_random, Flag::test_word},
                                 {}},
                    DispatchCase{
                        "allInTheirOrder",
                        {Flag::test, Flag::jmdict_test, Flag::test_decrypt,
                         Flag::test_justmade_word_nokana, Flag::test_justmade_word_kana,
                         Flag::test_justmade_kanjidiff, Flag::test_justmade_kanji, Flag::test_word,
                         Flag::test_kanji, Flag::test_minigame, Flag::test_random},
                        {},
                        {Flag::test_random, Flag::test_minigame, Flag::test_kanji, Flag::test_word,
                         Flag::test_justmade_kanji, Flag::test_justmade_kanjidiff,
                         Flag::test_justmade_word_kana, Flag::test_justmade_word_nokana,
                         Flag::test_decrypt, Flag::jmdict_test, Flag::test},
                        {}},
                    DispatchCase{"failureStopsTheFrame",
                                 {Flag::test_random, Flag::test_justmade_word_nokana, Flag::test},
                                 {Flag::test_justmade_word_nokana},
                                 {Flag::test_random, Flag::test_justmade_word_nokana},
                                 {Flag::test_justmade_word_nokana, Flag::test}},
                    DispatchCase{"failureOfTheLast",
                                 {Flag::test_minigame, Flag::test},
                                 {Flag::test},
                                 {Flag::test_minigame, Flag::test},
                                 {Flag::test}}),
    [](const testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

TEST(TestFlagsTest, AFlagRunsOncePerTickAndAFailingOneAgainEachFrameUntilItSucceeds) {
    TestFlags flags;
    flags.Set(Flag::test_decrypt, true);
    flags.Set(Flag::test, true);
    RecordedActions actions;
    actions.failing = {Flag::test_decrypt};
    // In frames one and two test_decrypt fails and holds test back. In the third it succeeds and
    // test follows, and the fourth finds nothing set: three runs of test_decrypt, one of test.
    flags.Dispatch(actions);
    flags.Dispatch(actions);
    // Only the cause of the failure is removed; the flag is not ticked again, so its third run
    // comes from having stayed set.
    actions.failing.clear();
    flags.Dispatch(actions);
    flags.Dispatch(actions);
    EXPECT_EQ(actions.ran, (std::vector<Flag>{Flag::test_decrypt, Flag::test_decrypt,
                                              Flag::test_decrypt, Flag::test}));
    EXPECT_TRUE(SetFlags(flags).empty());
}

TEST(TestFlagsTest, NamesAreTheFlagsOwn) {
    for (size_t n = 0; n < TestFlags::count; ++n) {
        const Flag flag = static_cast<Flag>(n);
        // Name and Named must be inverses, which also means that no two flags may share a name.
        EXPECT_EQ(TestFlags::Named(TestFlags::Name(flag)), flag);
    }
    // Names are matched with their case: one capital letter is enough to find nothing. An empty
    // name gives nullopt too, not the first flag.
    EXPECT_EQ(TestFlags::Named("test_Random"), std::nullopt);
    EXPECT_EQ(TestFlags::Named(""), std::nullopt);
}

}  // namespace
}  // namespace zorvane
