#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/language/LocalizationController.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUps.h"
#include "src/shell/UIManager.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <cstdlib>
#include <string>

namespace {

using namespace engine;
using zvtest::Later;
using zvtest::Picture;

bool Light(int r, int g, int b) {
    return r > 215 && g > 215 && b > 205;
}
// The dark theme's card surface, 0x2A2B33.
bool DarkSurface(int r, int g, int b) {
    return std::abs(r - 0x2A) < 8 && std::abs(g - 0x2B) < 8 && std::abs(b - 0x33) < 8;
}

// Opens one pop-up of the main scene's list once the title is in, as its opener would.
std::function<void(Scene&)> Open(const std::string& name) {
    return Later([name] {
        zorvane::PopUps::Open(name);
        zorvane::Managers::UI()->ShowPanel();
    });
}

// Each run of the program closes the store at its end: the next run opens it again.
class WindowPopUps : public zvtest::WindowFixture {
  protected:
    void Reopen(int theme) {
        Prefs::Close();
        Prefs::Open(home.Path() / "prefs.sqlite");
        Prefs::SetInt("theme", theme);
        Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
    }
};

// The card's middle, where the light theme's surface would fill most of the box.
int LightInCard(const Picture& shot) {
    return shot.Count(100, 320, 440, 640, Light);
}

TEST_F(WindowPopUps, EveryPopUpAndTheTitleAreDarkInTheDarkTheme) {
    constexpr int BOX = 340 * 320;
    for (const std::string& name : zorvane::PopUps::Names()) {
        Reopen(1);
        Picture shot(Shoot("dark-" + name, 240, Open(name)));
        ASSERT_TRUE(shot.Loaded());
        EXPECT_LT(LightInCard(shot), BOX / 5) << name << " stays light";
        // Over the whole card: a form's fields and buttons may fill its middle.
        EXPECT_GT(shot.Count(60, 230, 480, 730, DarkSurface), BOX / 4) << name << " is not open";
    }
    Reopen(1);
    Picture title(Shoot("dark-title", 120));
    ASSERT_TRUE(title.Loaded());
    EXPECT_LT(LightInCard(title), BOX / 5) << "the title stays light";
}

TEST_F(WindowPopUps, TheGameOverStatsAndSettingsCardsSpeakGerman) {
    const struct {
        const char* name;
        const char* german;
        const char* english;
    } cards[] = {{"gameOverPopUp", "Spiel vorbei", "Game over"},
                 {"playerStatsPopUp", "Statistik", "Statistics"},
                 {"settingsPopUp", "Einstellungen", "Settings"}};
    for (const auto& card : cards) {
        Reopen(0);
        Shoot(std::string("german-") + card.name, 120, Later([name = std::string(card.name)] {
                  zorvane::LocalizationController::SetLanguage("DE");
                  zorvane::PopUps::Open(name);
                  zorvane::Managers::UI()->ShowPanel();
              }));
        EXPECT_GE(Shown(card.german), 1u) << card.name;
        EXPECT_EQ(Shown(card.english), 0u) << card.name;
    }
}

}  // namespace
