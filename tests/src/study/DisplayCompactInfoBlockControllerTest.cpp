/*
 * Checks that a card shows one of two buttons according to a stored setting, follows a change made
 * while it is active, and reads the setting again when it is next activated. The fixture stores 0
 * before the scene is built, so the first activation starts from a known value.
 */
#include "src/study/DisplayCompactInfoBlockController.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/settings/SettingsMenu.h"
#include "tests/support/PrefsFixture.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

class DisplayCompactCard : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        engine::Prefs::SetInt("topblockaction", 0);
        runner.Build([this](engine::Scene& scene) {
            engine::Node& node = scene.CreateNode("Card");
            // The node stays inactive while it is built, so both button fields are assigned before
            // the test activates the card.
            node.SetActive(false);
            card = &node.AddComponent<DisplayCompactInfoBlockController>();
            card->button_SpecificQuiz = node.CreateChild("SpecificQuiz");
            card->button_History = node.CreateChild("History");
        });
        runner.Wait();
    }
    void TearDown() override {
        runner.Shutdown();
        PrefsFixture::TearDown();
    }
    bool ShowsQuiz() const { return card->button_SpecificQuiz->activeSelf(); }
    bool ShowsHistory() const { return card->button_History->activeSelf(); }

    engine::HeadlessRunner runner;
    DisplayCompactInfoBlockController* card = nullptr;
};

TEST_F(DisplayCompactCard, ShowsTheButtonOfTheSettingAndFollowsItWhileActive) {
    card->node().SetActive(true);
    EXPECT_TRUE(ShowsHistory());
    EXPECT_FALSE(ShowsQuiz());

    SettingsMenu::SetCIBAction(true);
    EXPECT_TRUE(ShowsQuiz());
    EXPECT_FALSE(ShowsHistory());

    // The setting changes behind the hidden card, so the old button must stay until the next
    // activation.
    card->node().SetActive(false);
    SettingsMenu::SetCIBAction(false);
    EXPECT_TRUE(ShowsQuiz()) << "a hidden card does not listen";
    card->node().SetActive(true);
    EXPECT_TRUE(ShowsHistory()) << "and catches up when shown";
    EXPECT_FALSE(ShowsQuiz());
}

}  // namespace
}  // namespace zorvane
