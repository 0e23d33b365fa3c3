#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/PopUpScreens.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SpeedChooserController.h"

#include <functional>

namespace zorvane {

using namespace engine;

namespace {

constexpr Vector2 CARD{920, 1080};

Built<engine::Text> Prompt(UiBuilder& ui, Node& parent, const char* name, const char* text,
                           float y) {
    TextStyle style = ShellLooks::Get().theme.body.Centred();
    style.settings.wrap = true;
    return ui.Label(parent, name, text, style).At({0, y}, {800, 220});
}

void Choice(UiBuilder& ui, Node& parent, const char* name, const char* text, float y,
            std::function<void()> handler) {
    ui.Button(parent, name, text, ShellLooks::Get().secondary)
        .At({0, y}, {640, 120})
        ->onClick.Add(std::move(handler));
}

Node& BuildChooser(UiBuilder& ui, Node& holder, SpeedChooserController& c) {
    Node& card = BuildPopUpCard(holder, "SpeedPopUp", "Speed", CARD);
    Prompt(ui, card, "Question", "How fast should the blocks fall while you learn?", 250);
    const std::pair<const char*, void (SpeedChooserController::*)()> answers[] = {
        {"Slow", &SpeedChooserController::SetSlowOption},
        {"Fast", &SpeedChooserController::SetFastOption},
        {"AskLater", &SpeedChooserController::SetAskLater}};
    const char* texts[] = {"🐢 Slow", "🐇 Fast", "Ask me later"};
    float y = 20;
    for (size_t i = 0; i < std::size(answers); ++i) {
        Choice(ui, card, answers[i].first, texts[i], y, [&c, answer = answers[i].second] {
            (c.*answer)();
            c.ClickSound();
            c.Close();
        });
        y -= 160;
    }
    return card;
}

Node& BuildCheckin(UiBuilder& ui, Node& holder, SpeedChooserController& c) {
    Node& card = BuildPopUpCard(holder, "Check-inPopUp", "Check-in", CARD);
    auto first = ui.Box(card, "FirstPage").Stretch();
    c.firstPage = first.node();
    Prompt(ui, first, "Question", "Is the game's speed right for you?", 250);
    Choice(ui, first, "Keep", "Yes, keep it", 20, [&c] {
        c.ClickSound();
        c.SetCheckinSelected();
        c.CloseCheckin();
    });
    Choice(ui, first, "Adjust", "Let me adjust it", -140, [&c] {
        c.ClickSound();
        c.SetPage(false);
    });

    auto second = ui.Box(card, "SecondPage").Stretch();
    c.secondPage = second.node();
    Prompt(ui, second, "Hint", "Seconds each message stays", 330);
    auto demo = ui.Panel(second, "DisplayInfoBlock", ShellLooks::Get().theme.popupPanel)
                    .At({0, 90}, {700, 400});
    demo.Add<CanvasGroup>();
    demo.node().localScale = {0.5f, 0.5f, 0.5f};
    c._displayInfoBlock = demo.node();
    ui.Label(demo, "Literal", "", ShellLooks::Get().title.Sized(200)).Stretch().Into(c.displayText);
    ui.Slider(second, "IntervalSlider", {SettingsMenu::MIN_INTERVAL, SettingsMenu::MAX_INTERVAL, 2})
        .At({-120, -200}, {560, 30})
        .Into(c.intervalSlider);
    c.intervalSlider->onValueChanged.Add([&c](float v) { c.OnSliderValueChanged(v); });
    ui.InputField(second, "IntervalInput", "").At({340, -200}, {200, 100}).Into(c.intervalInput);
    c.intervalInput->onEndEdit.Add(
        [&c](const std::string& t) { c.OnIntervalInputValueChanged(t); });
    Choice(ui, second, "Done", "Done", -380, [&c] {
        c.ClickSound();
        c.SetCheckinSelected();
        c.CloseCheckin();
    });
    second.node().SetActive(false);
    return card;
}

Node& BuildDeckTooltip(UiBuilder& ui, Node& holder) {
    Node& card = BuildPopUpCard(holder, "Your deckPopUp", "Your deck", CARD);
    Prompt(ui, card, "Tip",
           "The kanji that fall come from your deck. Open the 📖 list to see the kanji you are "
           "learning and the words they make.",
           100)
        .Size({800, 420});
    return card;
}

}  // namespace

SpeedChooserPopUps BuildSpeedChooserPopUps(Node& holder, SpeedChooserController& controller) {
    UiBuilder ui(ShellLooks::Get().theme);
    Node& chooser = BuildChooser(ui, holder, controller);
    LocaliseLabels(chooser, {{"Title", "speed"},
                             {"Question", "speedquestion"},
                             {"Slow", "slow"},
                             {"Fast", "fast"},
                             {"AskLater", "asklater"}});
    Node& checkin = BuildCheckin(ui, holder, controller);
    LocaliseLabels(checkin, {{"Title", "checkin"},
                             {"FirstPage/Question", "checkinquestion"},
                             {"FirstPage/Keep", "keepspeed"},
                             {"FirstPage/Adjust", "adjustspeed"},
                             {"SecondPage/Hint", "intervalcaption"},
                             {"SecondPage/Done", "done"}});
    Node& tooltip = BuildDeckTooltip(ui, holder);
    LocaliseLabels(tooltip, {{"Title", "yourdeck"}, {"Tip", "decktip"}});
    return {chooser, checkin, tooltip};
}

const Template<SpeedChooserController> SpeedChooserTemplate =
    [](Node& parent) -> SpeedChooserController& {
    Node& node = parent.CreateChild("SpeedChooser");
    SpeedChooserController& controller = node.AddComponent<SpeedChooserController>();
    BuildSpeedChooserPopUps(node, controller);
    return controller;
};

namespace {
const bool registered = TemplateRegistry::Register("speed chooser pop-ups", SpeedChooserTemplate);
}

}  // namespace zorvane
