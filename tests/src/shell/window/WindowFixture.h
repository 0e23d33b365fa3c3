#pragma once

#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainScene.h"
#include "src/shell/SceneLoader.h"
#include "tests/support/TestHome.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zvtest {

using namespace engine;

// The start is over: the title has slid in and the language set-up has run, so the menu and
// the round answer. The set-up runs on a worker: on a loaded machine it ends after the slide.
inline bool StartedUp() {
    return Time::time > 1.5 && zorvane::LocalizationView::HasCompletedOnce();
}

// Does something once, when the start is over.
class ActLater : public Behaviour {
  public:
    std::function<void()> action;

    void Update() override {
        if (action && StartedUp()) {
            std::exchange(action, nullptr)();
        }
    }
};

inline std::function<void(Scene&)> Later(std::function<void()> action) {
    return [action](Scene& main) {
        main.CreateNode("Script").AddComponent<ActLater>().action = action;
    };
}

// A screenshot's pixels, counted by a colour test over a box (pixels, y down).
class Picture {
  public:
    explicit Picture(const std::filesystem::path& png) {
        if (SDL_Surface* image = IMG_Load(png.c_str())) {
            rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(image);
        }
    }
    ~Picture() { SDL_FreeSurface(rgba); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Loaded() const { return rgba != nullptr; }

    int Count(int x0, int y0, int x1, int y1,
              const std::function<bool(int, int, int)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
                n += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return n;
    }

  private:
    SDL_Surface* rgba = nullptr;
};

inline bool Blue(int r, int g, int b) {
    return b > 150 && r < 130 && b > g;
}
inline bool Red(int r, int g, int b) {
    return r > 180 && g < 110 && b < 100;
}
inline bool Dim(int r, int g, int b) {
    return r < 150 && g < 150 && b < 160;
}
inline bool Grey90(int r, int g, int b) {
    return r > 70 && r < 130 && std::abs(r - g) < 12 && std::abs(g - b) < 16;
}

// Ends the run a number of frames after the start is over, so a slow start takes none of them.
class QuitAfterStart : public Behaviour {
  public:
    std::function<bool()> started;
    int frames = 0;
    std::shared_ptr<bool> hasStarted;

    void Update() override {
        *hasStarted = *hasStarted || started();
        if (*hasStarted && frames-- <= 0) {
            FrameLoop::Quit();
        }
    }
};

// The program's start in a window of a fresh home, to a screenshot `frames` frames after the
// start is over (or when the case ends the run itself).
class WindowFixture : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
        }
        ASSERT_TRUE(TtfFontBackend::InstallShared());
        Paths::Configure(home.Path());
        Prefs::Open(home.Path() / "prefs.sqlite");
        Analytics::SetSink(std::make_shared<RecordingAnalyticsSink>());
        // A later start without a data server: the chain runs in English at once.
        Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
        setenv("ZORVANE_SERVER_DATABASEURL", "", 1);
        SpeechService::Install(std::make_unique<RecordingSpeech>());
    }
    void TearDown() override {
        unsetenv("ZORVANE_SERVER_DATABASEURL");
        Prefs::Close();
        Paths::Configure(std::nullopt);
    }
    std::filesystem::path Shoot(const std::string& name, int frames,
                                const std::function<void(Scene&)>& alsoInMain = {}) {
        std::filesystem::path png = BinaryDir() / "screenshots" / (name + ".png");
        std::filesystem::create_directories(png.parent_path());
        std::filesystem::remove(png);
        SceneRunOptions options;
        options.frames.frames = frames + HANG_FRAMES;
        options.frames.screenshot = png;
        options.frames.mirror = &drawn;
        options.window = window;
        drawn.SetOutputSize({static_cast<float>(window.width), static_cast<float>(window.height)});
        const auto hasStarted = std::make_shared<bool>(false);
        const auto build = [=, mainScene = mainScene, started = started](Scene& scene) {
            zorvane::BuildStartScene(scene);
            zorvane::SceneLoader::mainGame = [=](Scene& main) {
                mainScene(main);
                if (alsoInMain) {
                    alsoInMain(main);
                }
                QuitAfterStart& quit =
                    main.CreateNode("QuitAfterStart").AddComponent<QuitAfterStart>();
                quit.started = started;
                quit.frames = frames;
                quit.hasStarted = hasStarted;
            };
        };
        EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
        EXPECT_TRUE(*hasStarted) << name << ": the start never ended";
        return png;
    }
    size_t Shown(std::string_view text) const { return drawn.FindTexts(text).size(); }

    // A stop should the start never end: 100 s at 120 frames a second.
    static constexpr int HANG_FRAMES = 12000;

    TestHome home;
    WindowOptions window;
    RecordingRenderer drawn{{540, 960}};
    // The main scene the start scene loads.
    SceneBuild mainScene = zorvane::BuildMainScene;
    // When the picture's frames begin to count.
    std::function<bool()> started = StartedUp;
};

// The window in one of the player's looks: the interface language (set by the case), the theme
// and the window's width.
struct Look {
    const char* name;
    const char* language;
    bool isDark;
    int width;
};

inline void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

class LookWindowFixture : public WindowFixture, public testing::WithParamInterface<Look> {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Prefs::SetInt("theme", GetParam().isDark ? 1 : 0);
        window.width = GetParam().width;
    }
    bool InGerman() const { return GetParam().language == std::string("DE"); }
};

// English and German, light and dark, narrow and wide.
inline std::vector<Look> PlayerLooks() {
    return {{"English-light-540", "EN", false, 540},
            {"German-dark-900", "DE", true, 900},
            {"German-light-540", "DE", false, 540},
            {"English-dark-900", "EN", true, 900}};
}

// A look's name as a test name ("German-dark-900" gives "Germandark900").
inline std::string LookName(const testing::TestParamInfo<Look>& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
}

}  // namespace zvtest
