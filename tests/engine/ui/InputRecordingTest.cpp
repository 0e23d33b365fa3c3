/*
 * Checks that recorded input survives saving and loading, and that damaged text is refused with a
 * precise message. A recording is a list of frames, each with a time step and the input that
 * arrived in it. One test sends a recording through a real file in a temporary home; the other
 * parses strings directly with FromText.
 */
#include "engine/ui/InputRecording.h"

#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace engine;

TEST(InputRecording, EveryKindOfRecordAndExactStepsSurviveTheFile) {
    InputFrame busy;
    busy.pointers = {{0, PointerPhase::Down, {12.5f, 300}, 0},
                     {2, PointerPhase::Move, {-1, 1e-3f}, 0},
                     {0, PointerPhase::Cancel, {7, 8}, 2}};
    busy.keys = {{Key::Escape, true, false, false, false},
                 {Key::V, true, true, true, true},
                 {Key::Space, false, false, false, false}};
    // Spaces, a line break and characters outside ASCII would upset a format read line by line if
    // they were written raw; text records hold hex digits instead.
    busy.text = "かな 😀\n";
    busy.wheel = {0, -1.5f};
    InputFrame closing;
    closing.quit = true;
    closing.resized = true;
    InputRecording recording;
    recording.Add(0.1 + 0.2, busy);  // not a short decimal: the step must come back bit for bit
    // A frame with no step and no input must still be kept, or the frames after it would move up
    // by one.
    recording.Add(0, {});
    recording.Add(1.0 / 3, closing);

    zvtest::TestHome home;
    ASSERT_TRUE(recording.Save(home.Path() / "a.input"));
    std::string error;
    auto loaded = InputRecording::Load(home.Path() / "a.input", error);
    ASSERT_TRUE(loaded) << error;
    // Equal text alone would not reveal a field that ToText leaves out on both sides, so the
    // values are also checked one by one below.
    EXPECT_EQ(loaded->ToText(), recording.ToText());
    ASSERT_EQ(loaded->Size(), 3u);
    EXPECT_EQ(loaded->Frames()[0].step, 0.1 + 0.2);
    EXPECT_EQ(loaded->Frames()[2].step, 1.0 / 3);
    const InputFrame& back = loaded->Frames()[0].input;
    ASSERT_EQ(back.pointers.size(), 3u);
    EXPECT_EQ(back.pointers[1].position, (Vector2{-1, 1e-3f}));
    EXPECT_EQ(back.pointers[2].phase, PointerPhase::Cancel);
    EXPECT_EQ(back.pointers[2].button, 2);
    ASSERT_EQ(back.keys.size(), 3u);
    EXPECT_TRUE(back.keys[1].repeat && back.keys[1].control && back.keys[1].shift);
    EXPECT_FALSE(back.keys[2].down);
    EXPECT_EQ(back.text, busy.text);
    EXPECT_EQ(back.wheel, busy.wheel);
    EXPECT_TRUE(loaded->Frames()[2].input.quit && loaded->Frames()[2].input.resized);
    EXPECT_FALSE(InputRecording::Load(home.Path() / "missing.input", error));
}

TEST(InputRecording, AMalformedFileIsRefusedWithItsLine) {
    const std::string header = "zorvane-input 1\n";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "line 0: empty file"},
        {"zorvane-input 2\nframe 0.1\n", "line 1: not an input recording"},
        {header + "key Escape down\n", "line 2: a record before the first frame"},
        {header + "frame -0.1\n", "line 2: a frame needs a step of 0 to 60 seconds"},
        {header + "frame nan\n", "line 2: a frame needs a step of 0 to 60 seconds"},
        {header + "frame 1e9\n", "line 2: a frame needs a step of 0 to 60 seconds"},
        {header + "frame 0.1\npointer 0 hover 1 2 0\n",
         "line 3: cannot read \"pointer 0 hover 1 2 0\""},
        {header + "frame 0.1\npointer 0 down 1 inf 0\n",
         "line 3: cannot read \"pointer 0 down 1 inf 0\""},
        {header + "frame 0.1\npointer 0 down 1 2\n", "line 3: cannot read \"pointer 0 down 1 2\""},
        {header + "frame 0.1\nkey F13 down\n", "line 3: cannot read \"key F13 down\""},
        {header + "frame 0.1\nkey A down twice\n", "line 3: cannot read \"key A down twice\""},
        {header + "frame 0.1\ntext e381\ntext zz\n", "line 4: cannot read \"text zz\""},
        {header + "frame 0.1\ntext abc\n", "line 3: cannot read \"text abc\""},
        {header + "frame 0.1\nquit now\n", "line 3: cannot read \"quit now\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputRecording::FromText(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    // Windows line ends and blank lines are accepted, and the wheel record still belongs to the
    // frame above the blank line.
    auto windows = InputRecording::FromText(header + "frame 0.5\r\n\r\nwheel 1 2\r\n", error);
    ASSERT_TRUE(windows) << error;
    EXPECT_EQ(windows->Frames()[0].input.wheel, (Vector2{1, 2}));
}

}  // namespace
