/*
 * Checks the registered UI templates as a group, then one pop-up from opening to closing. The
 * template tests go through TemplateRegistry by name, so a newly registered template is covered
 * without a change here. They build into the scene of a headless runner and compare labels with
 * the interface texts, which the fixture creates before each test. The pop-up test instead uses
 * the main scene and opens NoticePopUp through the same calls by name as the game's own pop-ups.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiText.h"
#include "src/language/LocalizationController.h"
#include "src/language/LocalizationText.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUps.h"
#include "tests/app/NoticePopUp.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace zorvane;

// Passed to the registry's checks as the test of whether a label's key exists; it reads the
// content SetUp creates.
bool IsInterfaceKey(std::string_view key) {
    return LocalizationText::GetContent().contains(std::string(key));
}

class Wiring : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        LocalizationText::CreateContent();
    }
    engine::HeadlessRunner runner;
};

TEST_F(Wiring, EveryRegisteredTemplateSetsItsReferencesAndKeysItsLabels) {
    EXPECT_THAT(engine::TemplateRegistry::Names(),
                testing::IsSupersetOf(
                    {"demo row", "demo screen", "demo world", "main menu", "in-game display",
                     "gameOverPopUp", "playerStatsPopUp", "settingsPopUp", "localizationPopUp",
                     "speedCheckinPopUp", "background streaks", "loading message box",
                     "points label", "combo text", "arrow counter", "free explosion", "tutorial"}))
        << "the screens' registrations are linked in";
    EXPECT_THAT(engine::TemplateRegistry::CheckAll(runner.scene(), &IsInterfaceKey),
                testing::IsEmpty());
    runner.Run(1);
}

// Shows that the check can fail, since the test above passes on an empty list. The card holds one
// misspelled key, one good key and one bare text; ElementsAre demands exactly two messages in this
// order, so a complaint about the "menu" button would fail it too.
TEST_F(Wiring, TheCheckFailsOnAKeyTheTextsLackAndOnALabelWithoutOne) {
    const engine::Template<> card = [](engine::Node& parent) -> engine::Node& {
        engine::UiBuilder ui;
        auto panel = ui.Panel(parent, "Card");
        ui.Label(panel, {"gameovr", "Game over"});
        ui.Button(panel, "Menu", {"menu", "Menu"});
        panel.node().CreateChild("Hint").AddComponent<engine::Text>().text = "Tap to go on";
        return panel.node();
    };
    EXPECT_THAT(engine::TemplateRegistry::Check(runner.scene(), "card", card, &IsInterfaceKey),
                testing::ElementsAre(
                    "card: Canvas/Card/text_uitext_gameovr has the text key \"gameovr\", which "
                    "the texts lack",
                    "card: Canvas/Card/Hint says \"Tap to go on\" without a text key"));
}

// Every keyed label of a template shows the German text where the texts have one: written by
// the language chain into screens built before the switch, and shown by screens built after it.
TEST_F(Wiring, EveryRegisteredTemplateSpeaksGermanWhereTheTextsDo) {
    LocalizationController::SetLanguage("DE");
    int keyed = 0;
    const auto check = [&](const std::string& name, bool builtAfter) {
        engine::UiText::UseTexts(builtAfter ? &LocalizationController::TextFor
                                            : engine::UiText::Texts());
        engine::Scene& scene = runner.scene();
        engine::Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.SetActive(false);  // nothing runs: only the built words count
        scene.Build([&](engine::Scene&) {
            engine::Instantiate(*engine::TemplateRegistry::Find(name), canvas);
        });
        // Labels built with other words are rewritten here from their keys; in the other pass the
        // words must already be right from the build.
        if (!builtAfter) {
            canvas.AddComponent<LocalizationController>().SetAllText();
        }
        // The true includes inactive nodes; without it the labels under the inactive canvas would
        // be missed.
        for (const engine::Text* label : canvas.GetComponentsInChildren<engine::Text>(true)) {
            // The key is carried by the node's name, as in "text_uitext_gameovr" for "gameovr".
            // Labels without a key, or whose key has no German text, are passed over and not
            // counted.
            const std::string_view key = engine::UiText::KeyOf(label->node().name);
            const std::string german = key.empty() ? "" : LocalizationText::GetText(key);
            if (!german.empty()) {
                ++keyed;
                EXPECT_EQ(label->text, german)
                    << name << ": " << key << (builtAfter ? " (built after)" : "");
            }
        }
        // Destroy alone leaves the removal pending, so the flush clears this canvas before the
        // next check builds another of the same name.
        engine::Destroy(canvas);
        scene.FlushDestroys();
    };
    for (const std::string& name : engine::TemplateRegistry::Names()) {
        check(name, false);
        check(name, true);
    }
    // Keeps the test from passing with nothing compared. Each template is built twice, so a label
    // can count twice: 240 comparisons stand for about 120 labels.
    EXPECT_GT(keyed, 2 * 120) << "the screens say something";
}

// A pop-up costs its file pair (NoticePopUp) and one entry in a list of pop-ups.
class AddedPopUp : public zvtest::MainSceneFixture {};

// Follows the registration through to the screen: opening makes the card active, raises the canvas
// to the registered order and sends the registered event; closing must undo the first two.
TEST_F(AddedPopUp, OpensByNameWithItsEventOrderTitleAndClose) {
    runner.WaitSeconds(1.5);
    UI().popUps->Build({"noticePopUp"});
    PopUps::Open("noticePopUp");
    engine::Node& card = *UI().popUps->Find("noticePopUp");
    EXPECT_TRUE(card.ActiveInHierarchy());
    EXPECT_EQ(UI().activePopUp, &card);
    EXPECT_EQ(UI().canvas->sortingOrder, PopUps::RAISED);
    EXPECT_NE(Event("NoticePopupOpened"), nullptr);
    EXPECT_EQ(card.GetComponent<zvtest::NoticePopUp>()->line->text, "Tap anywhere to continue");
    // This is the card's own close button, not the OK button the template adds, so the OK handler
    // is not exercised here.
    runner.Tap(*card.Find("CloseButton"));
    EXPECT_FALSE(card.ActiveInHierarchy());
    EXPECT_EQ(UI().canvas->sortingOrder, UIManager::origSortingOrder);
}

}  // namespace
