/*
 * Presses a card that carries a LongPress component for different lengths of time and checks which
 * of its two events, click or long press, each press raises.
 */
#include "WidgetScene.h"

#include "engine/ui/LongPress.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class LongPressTest : public zvtest::WidgetScene {};

TEST_F(LongPressTest, TellsHoldsFromTaps) {
    auto& press = Box(*canvas, {0, 0}, {100, 100}, "card").AddComponent<LongPress>();
    std::vector<std::string> log;
    press.onClick.Add([&] { log.push_back("click"); });
    press.onLongPress.Add([&] { log.push_back("long"); });
    auto hold = [&](int frames, Vector2 release) {
        Pointer(PointerPhase::Down, {270, 480});
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
        Pointer(PointerPhase::Up, release);
    };
    hold(30, {270, 480});  // half a second
    hold(70, {270, 480});  // over the hold time
    EXPECT_TRUE(press.held);
    // The card spans y 430 to 530, so releasing at 900 must leave the log with the entries of the
    // first two holds.
    hold(30, {270, 900});  // released off the card: neither
    EXPECT_EQ(log, (std::vector<std::string>{"click", "long"}));
}

}  // namespace
