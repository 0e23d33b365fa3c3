/*
 * Opens an SDL window with its renderer, fonts and clipboard, turns its events into input records
 * and paces its frames. PollInput drains the event queue into one record; Present shows what was
 * drawn, and Pace waits for a deadline that SetFrameRateCap shifts. The destructor takes the parts
 * down in the reverse of the order in which Open made them.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include "engine/backend/sdl/SdlClipboard.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL.h>

#include <thread>

namespace engine {

namespace {

// Keycodes follow the keyboard layout, so a letter key means the letter typed, not a place on the
// keyboard. Keys with no case here are still reported, as Unknown.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_p:
            return Key::P;
        case SDLK_c:
            return Key::C;
        case SDLK_v:
            return Key::V;
        case SDLK_x:
            return Key::X;
        case SDLK_ESCAPE:
        // Android's Back button arrives as this code and so acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return Key::Unknown;
    }
}

// SDL numbers left, middle and right 1, 2 and 3; input records use 0, 1 and 2.
int ButtonOf(Uint8 button) {
    return button == SDL_BUTTON_MIDDLE ? 1 : button == SDL_BUTTON_RIGHT ? 2 : 0;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LOG_ERROR(SdlWindow, "SDL video did not start: {}", SDL_GetError());
        return nullptr;
    }
    // Made only once the subsystems have started, because its destructor quits them. The failing
    // returns below rely on that destructor to release whatever exists by then.
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    self->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!self->window) {
        LOG_ERROR(SdlWindow, "no window: {}", SDL_GetError());
        return nullptr;
    }
    // SDL_RENDER_DRIVER in the environment chooses the driver (software in tests).
    Uint32 renderFlags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    self->sdlRenderer = SDL_CreateRenderer(self->window, -1, renderFlags);
    if (!self->sdlRenderer) {
        LOG_ERROR(SdlWindow, "no renderer: {}", SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the renderer makes
    // its first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto ttf = std::make_shared<TtfFontBackend>();
    FontLibrary& fonts = FontLibrary::Shared();
    fonts.SetBackend(ttf);
    // Faces already in the shared library, from an earlier window for instance, are kept and not
    // installed again.
    if (fonts.FaceCount() == 0) {
        fonts.InstallSystemFonts();
    }
    self->renderer = std::make_unique<SdlRenderer>(self->sdlRenderer, fonts, ttf);
    // Must be known before the cap is set, since vsync makes the frame period zero.
    self->vsync = options.vsync;
    self->nextFrame = std::chrono::steady_clock::now();
    self->SetFrameRateCap(options.frameRateCap);
    Clipboard::SetBackend({&SdlClipboard::GetText, &SdlClipboard::SetText});
    return self;
}

SdlWindow::~SdlWindow() {
    // Open has no failing return after the renderer exists, so a non-null one means the clipboard
    // was switched to SDL; otherwise it is left as it was.
    if (sdlRenderer) {
        Clipboard::UseMemory();  // SDL's clipboard goes with the video subsystem
    }
    // It holds textures of the SDL renderer, so it must go first. Left to the member's own
    // destruction, it would outlive that renderer.
    renderer.reset();
    if (sdlRenderer) {
        SDL_DestroyRenderer(sdlRenderer);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Compares widths only: 1080 pixels across 540 points give 2. A width of zero gives 1 and avoids
// the division.
float SdlWindow::PixelRatio() const {
    int points = 0, pixels = 0, h = 0;
    SDL_GetWindowSize(window, &points, &h);
    SDL_GetRendererOutputSize(sdlRenderer, &pixels, &h);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

InputFrame SdlWindow::PollInput() {
    InputFrame frame;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Translate(event, frame);
    }
    return frame;
}

void SdlWindow::Translate(const SDL_Event& event, InputFrame& frame) {
    float ratio = PixelRatio();
    Vector2 size = renderer->OutputSize();
    switch (event.type) {
        case SDL_QUIT:
            frame.quit = true;
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this for size changes made by the user and by the program alike.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                frame.resized = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches. They are skipped, or each touch would
            // count twice, here and as a finger.
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                frame.pointers.push_back(
                    {0, event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                     Vector2{static_cast<float>(event.button.x),
                             static_cast<float>(event.button.y)} *
                         ratio,
                     ButtonOf(event.button.button)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                frame.pointers.push_back({0, PointerPhase::Move,
                                          Vector2{static_cast<float>(event.motion.x),
                                                  static_cast<float>(event.motion.y)} *
                                              ratio,
                                          0});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
            // The added 1 keeps finger 0 apart from the mouse, which is pointer 0; finger 2005
            // becomes 6. Touch positions are fractions of the window, so 0.5 on an output 1080
            // wide is 540, with no pixel ratio involved.
            frame.pointers.push_back({static_cast<int>(event.tfinger.fingerId % 1000) + 1,
                                      phase,
                                      {event.tfinger.x * size.x, event.tfinger.y * size.y},
                                      0});
            break;
        }
        case SDL_MOUSEWHEEL:
            // Added up, as several wheel events can fall into one frame.
            frame.wheel += {event.wheel.preciseX, event.wheel.preciseY};
            break;
        case SDL_TEXTINPUT:
            frame.text += event.text.text;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Uint16 mod = event.key.keysym.mod;
            frame.keys.push_back({KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                                  event.key.repeat != 0, (mod & KMOD_CTRL) != 0,
                                  (mod & KMOD_SHIFT) != 0});
            break;
        }
        default:
            break;
    }
}

void SdlWindow::Present() {
    SDL_RenderPresent(sdlRenderer);
}

// Cheap to call every frame, as an unchanged cap returns at once. Going from 60 to 30 a second
// moves the deadline about 16.7 ms later, the difference between the two periods.
void SdlWindow::SetFrameRateCap(int perSecond) {
    if (perSecond == frameRateCap) {
        return;
    }
    frameRateCap = perSecond;
    const std::chrono::nanoseconds period(vsync || perSecond <= 0 ? 0 : 1'000'000'000 / perSecond);
    // The frame under way ends one new period after it began, not one old one.
    nextFrame += period - framePeriod;
    framePeriod = period;
}

void SdlWindow::Pace() {
    if (framePeriod.count() == 0) {
        return;
    }
    auto now = std::chrono::steady_clock::now();
    // This also renews a deadline gone stale while no cap was set.
    if (nextFrame <= now) {
        nextFrame = now + framePeriod;  // late: do not try to catch up
        return;
    }
    // A long wait (a lowered rate) ends when input comes, so it never delays the player.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - now);
    // At 60 a second the wait is cut to 16 whole milliseconds at most, so it just sleeps; at 30 it
    // can reach 33 and input may end it. The null event leaves the input queued for the next poll,
    // and a timeout falls through to sleep off the rest.
    if (wait > MAX_INPUT_DELAY && SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()))) {
        nextFrame = std::chrono::steady_clock::now() + framePeriod;
        return;
    }
    std::this_thread::sleep_until(nextFrame);
    // Counted from the deadline and not from the time of waking, so late wake-ups do not add up.
    nextFrame += framePeriod;
}

}  // namespace engine
