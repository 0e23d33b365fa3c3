/*
 * Pushes made-up SDL events into the real queue and checks the records that the window's PollInput
 * turns them into, along with the default window size and the clipboard. The fixture opens a
 * window for each test and polls once to clear the queue, so the test's own poll starts from what
 * it pushed. Positions are expected in output pixels, which is why they are multiplied by the
 * pixel ratio.
 */
#include "engine/backend/sdl/SdlClipboard.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/ui/Clipboard.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace engine;

class WindowInput : public testing::Test {
  protected:
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests use
        // the window without checking it again.
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display (the xvfb-run CTest entry runs these cases)";
        }
        window = SdlWindow::Open({});
        ASSERT_TRUE(window);
        window->PollInput();  // the window's own start-up events
    }
    // SDL copies the event into its queue, so the caller may change the same struct and push it
    // again. A failed assertion here leaves only Push, not the calling test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(WindowInput, PortraitWindowOfTheDefaultSize) {
    // At a pixel ratio of 2 this would be 1080 × 1920.
    EXPECT_EQ(window->Renderer().OutputSize(),
              Vector2(540 * window->PixelRatio(), 960 * window->PixelRatio()));
}

TEST_F(WindowInput, EventsBecomePointerKeyAndTextRecords) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    Push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: the finger event counts
    Push(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // SDL gives finger positions as shares of the window: 0.5 of 540 is 270 and 0.25 of 960 is
    // 240, before the pixel ratio.
    f.tfinger.fingerId = 3;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    Push(f);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    k.key.keysym.mod = KMOD_LCTRL;
    Push(k);
    k.type = SDL_KEYUP;
    k.key.keysym.sym = SDLK_a;
    k.key.keysym.mod = 0;
    Push(k);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "漢");
    Push(t);
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);

    InputFrame input = window->PollInput();
    // Three pointer events went in and two come out, since the touch copy of the mouse is dropped.
    ASSERT_EQ(input.pointers.size(), 2u);
    float r = window->PixelRatio();
    EXPECT_EQ(input.pointers[0].id, 0);
    EXPECT_EQ(input.pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(input.pointers[0].position, Vector2(10 * r, 20 * r));
    // Finger 3 is reported as 4, apart from the mouse's 0.
    EXPECT_EQ(input.pointers[1].id, 4);
    EXPECT_EQ(input.pointers[1].position, Vector2(270 * r, 240 * r));
    ASSERT_EQ(input.keys.size(), 2u);
    EXPECT_EQ(input.keys[0].key, Key::Escape);
    EXPECT_TRUE(input.keys[0].down);
    EXPECT_TRUE(input.keys[0].control);
    EXPECT_EQ(input.keys[1].key, Key::A);
    EXPECT_FALSE(input.keys[1].down);
    EXPECT_EQ(input.text, "漢");
    EXPECT_TRUE(input.quit);
    EXPECT_TRUE(window->PollInput().pointers.empty()) << "each event is reported once";
}

TEST_F(WindowInput, ClipboardRoundTrip) {
    ASSERT_TRUE(Clipboard::SetText("漢字 kanji"));  // through the window's backend
    EXPECT_EQ(SdlClipboard::GetText(), "漢字 kanji");
    EXPECT_EQ(Clipboard::GetText(), "漢字 kanji");
}

}  // namespace
