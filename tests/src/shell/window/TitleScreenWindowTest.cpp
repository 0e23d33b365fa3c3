#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/MainScene.h"
#include "src/shell/PlayerStatsButton.h"
#include "src/shell/SceneLoader.h"
#include "tests/support/TestHome.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace engine;

// Does something once, when the title has slid in.
class ActLater : public Behaviour {
  public:
    std::function<void()> action;

    void Update() override {
        if (action && Time::time > 1.5) {
            std::exchange(action, nullptr)();
        }
    }
};

std::function<void(Scene&)> Later(std::function<void()> action) {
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

bool Blue(int r, int g, int b) {
    return b > 150 && r < 130 && b > g;
}
bool Red(int r, int g, int b) {
    return r > 180 && g < 110 && b < 100;
}
bool Dim(int r, int g, int b) {
    return r < 150 && g < 150 && b < 160;
}
bool Grey90(int r, int g, int b) {
    return r > 70 && r < 130 && std::abs(r - g) < 12 && std::abs(g - b) < 16;
}

// The program's start in a window of a fresh home, to a screenshot after `frames` frames.
class WindowTitle : public testing::Test {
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
        std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / (name + ".png");
        std::filesystem::create_directories(png.parent_path());
        std::filesystem::remove(png);
        SceneRunOptions options;
        options.frames.frames = frames;
        options.frames.screenshot = png;
        options.frames.mirror = &drawn;
        const auto build = [alsoInMain](Scene& scene) {
            zorvane::BuildStartScene(scene);
            if (alsoInMain) {
                zorvane::SceneLoader::mainGame = [alsoInMain](Scene& main) {
                    zorvane::BuildMainScene(main);
                    alsoInMain(main);
                };
            }
        };
        EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
        return png;
    }
    size_t Shown(std::string_view text) const { return drawn.FindTexts(text).size(); }

    zvtest::TestHome home;
    RecordingRenderer drawn{{540, 960}};
};

TEST_F(WindowTitle, TheTitleScreenShowsTheNameTheKanjiAndContinue) {
    Picture shot(Shoot("title-screen", 120));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Zorvane"), 1u);
    EXPECT_EQ(Shown("漢字"), 1u);
    EXPECT_EQ(Shown("Continue"), 1u);
    EXPECT_EQ(Shown("Restart"), 0u) << "hidden without a saved round";
    EXPECT_GT(shot.Count(130, 150, 410, 215, Blue), 2000) << "the name";
    EXPECT_GT(shot.Count(390, 90, 480, 140, Red), 800) << "the kanji seal";
    EXPECT_GT(shot.Count(180, 885, 360, 940, Red), 4000) << "the Continue button";
}

TEST_F(WindowTitle, TheStatisticsPopUpOpensOverTheDimmedTitle) {
    Picture shot(Shoot("statistics-popup", 120, Later([] {
                           Scene::Current()
                               ->FindObjectOfType<zorvane::PlayerStatsButton>()
                               ->OnClickPlayerStatsButton();
                       })));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Statistics"), 1u);
    EXPECT_EQ(Shown("Games played"), 1u);
    EXPECT_GT(shot.Count(0, 0, 30, 960, Dim), 20000) << "the dimmed edge outside the card";
    EXPECT_GT(shot.Count(60, 300, 480, 660,
                         [](int r, int g, int b) { return r > 240 && g > 240 && b > 230; }),
              60000)
        << "the card";
}

TEST_F(WindowTitle, ContinueZoomsIntoTheGridUnderTheInGameDisplay) {
    Picture shot(Shoot(
        "in-game", 200, Later([] {
            Scene::Current()->FindObjectOfType<zorvane::ContinueButton>()->OnClickContinueButton();
        })));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("SCORE"), 1u);
    EXPECT_EQ(Shown("2200/2200"), 1u) << "all kanji unlocked outside a progress reset";
    EXPECT_EQ(Shown("Zorvane"), 0u);
}

TEST_F(WindowTitle, TheDarkThemeGreysTheBackground) {
    Prefs::SetInt("theme", 1);
    Picture shot(Shoot("dark-theme", 120));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Zorvane"), 1u);
    EXPECT_GT(shot.Count(0, 350, 60, 700, Grey90), 15000) << "the grey camera background";
}

}  // namespace
