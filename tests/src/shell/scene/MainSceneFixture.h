#pragma once

#include "engine/core/Node.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/ui/RectTransform.h"
#include "src/language/LocalizationController.h"
#include "src/shell/GameManager.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "src/shell/UIManager.h"
#include "tests/src/shell/ShellFixture.h"
#include "tests/support/DrawnFrames.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace zvtest {

inline constexpr const char* CONTINUE = "Canvas/MainMenu/MenuButtons/ContinueButton";
inline constexpr const char* STATS_BUTTON = "Canvas/MainMenu/UpperMenuButtons/PlayerStatsButton";
inline constexpr const char* STATS_POPUP = "Canvas/PopUps/StatsPopUpParent/StatsPopUp";
inline constexpr const char* BACK_BUTTON = "Canvas/InGameUI/BackButton";

// The program's start: the start scene, then the main scene in the next frame, in a fresh home
// whose first language was chosen before, without a data server (the language check fails at
// once and the chain runs in English).
class MainSceneFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        setenv("ZORVANE_SERVER_DATABASEURL", "", 1);
        // eSpeak NG starts once per process; scene tests speak into a recording.
        engine::SpeechService::Install(std::make_unique<engine::RecordingSpeech>());
        if (languageChosen) {
            engine::Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
        }
        for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                                 "wordTutorialHappened", "thirdInstructionsHappened"}) {
            engine::Prefs::SetInt(flag, tutorialDone ? 1 : 0);
        }
        runner.Build(zorvane::BuildStartScene);
        runner.Wait(2);  // the start scene's frame, then the main scene's first
    }
    void TearDown() override {
        drawn.reset();
        runner.Shutdown();
        unsetenv("ZORVANE_SERVER_DATABASEURL");
        ShellFixture::TearDown();
    }

    static zorvane::GameManager& Game() { return *zorvane::Managers::Game(); }
    static zorvane::UIManager& UI() { return *zorvane::Managers::UI(); }
    float AnchoredY(std::string_view path) {
        return engine::RectTransform::Of(runner.NodeAt(path)).anchoredPosition().y;
    }
    // From now on every frame is recorded as the window would draw it.
    void RecordDrawing() { drawn.emplace(runner); }
    // The interface in another language from the next frame on.
    void SpeakLanguage(const char* code) {
        zorvane::LocalizationController::SetLanguage(code);
        runner.Wait(2);
    }
    std::optional<DrawnFrames> drawn;
    // A first start shows the language pop-up.
    bool languageChosen = true;
    // Done: no tutorial page pauses play.
    bool tutorialDone = false;
    bool Shown(std::string_view path) { return runner.NodeAt(path).ActiveInHierarchy(); }
    const engine::AnalyticsEvent* Event(std::string_view name) const {
        for (const auto& event : analytics->events) {
            if (event.name == name) {
                return &event;
            }
        }
        return nullptr;
    }
};

}  // namespace zvtest
