/*
 * Builds three cards, the speed question, the check-in and the deck tip, and registers each under
 * the key its pop-up is opened by. The cards hold no game logic: presses, slider moves and typed
 * values go to the SpeedChooserController that Find() returns at that moment. The check-in card
 * also carries a SpeedCheckinPopUp, whose references the template fills with the pages and
 * controls it has just made, so the controller can reach them later.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SpeedCheckinPopUp.h"
#include "src/shell/SpeedChooserController.h"
#include "src/study/CompactInfoBlockController.h"

#include <functional>

namespace zorvane {

using namespace engine;

namespace {

constexpr Vector2 CARD{920, 1080};

Built<engine::Text> Prompt(UiBuilder& ui, Node& parent, UiText text, float y) {
    return ui.Label(parent, std::move(text), ShellLooks::Get().prompt).At({0, y}, {800, 220});
}

// A button answering through the managers' speed chooser.
void Choice(UiBuilder& ui, Node& parent, const char* name, UiText text, float y,
            std::function<void(SpeedChooserController&)> answer) {
    ui.Button(parent, name, std::move(text), ShellLooks::Get().secondary)
        .At({0, y}, {640, 120})
        ->onClick.Add([answer = std::move(answer)] {
            // Looked up at each press instead of captured, so the card can be built with no
            // controller in the scene; a press then does nothing.
            if (SpeedChooserController* chooser = SpeedChooserController::Find()) {
                answer(*chooser);
            }
        });
}

// Ends the check-in for both "Keep" on the first page and "Done" on the second: it is marked as
// answered, then closed.
void Confirm(SpeedChooserController& c) {
    c.ClickSound();
    c.SetCheckinSelected();
    c.CloseCheckin();
}

const Template<> ChooserTemplate = [](Node& parent) -> Node& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "SpeedPopUp", {"speed", "Speed"}, CARD);
    Prompt(ui, card, {"speedquestion", "How fast should the blocks fall?"}, 250);
    const struct {
        const char* name;
        UiText text;
        void (SpeedChooserController::*answer)();
    } answers[] = {
        {"Slow", {"slow", "🐢 Slow"}, &SpeedChooserController::SetSlowOption},
        {"Fast", {"fast", "🐇 Fast"}, &SpeedChooserController::SetFastOption},
        {"AskLater", {"asklater", "Ask me later"}, &SpeedChooserController::SetAskLater}};
    // The answers step down by 160, to y 20, -140 and -300; at 120 high each, that leaves gaps of
    // 40 between them.
    float y = 20;
    for (const auto& answer : answers) {
        // The member pointer is copied into the lambda, because the button keeps the lambda after
        // `answers` and the loop variable are gone.
        Choice(ui, card, answer.name, answer.text, y, [step = answer.answer](auto& c) {
            (c.*step)();
            c.ClickSound();
            c.Close();
        });
        y -= 160;
    }
    return card;
};

const Template<SpeedCheckinPopUp> CheckinTemplate = [](Node& parent) -> SpeedCheckinPopUp& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "Check-inPopUp", {"checkin", "Check-in"}, CARD);
    SpeedCheckinPopUp& checkin = card.Add<SpeedCheckinPopUp>();
    auto first = ui.Box(card, "FirstPage").Stretch();
    checkin.firstPage = first.node();
    // Both pages are stretched over the whole card, so just one of them may be active at a time.
    Prompt(ui, first, {"checkinquestion", "Is the game's speed right for you?"}, 250);
    Choice(ui, first, "Keep", {"keepspeed", "Yes, keep it"}, 20, &Confirm);
    Choice(ui, first, "Adjust", {"adjustspeed", "Let me adjust it"}, -140, [](auto& c) {
        c.ClickSound();
        c.SetPage(false);
    });

    auto second = ui.Box(card, "SecondPage").Stretch();
    checkin.secondPage = second.node();
    Prompt(ui, second, {"intervalcaption", "Seconds each message stays"}, 330);
    CompactInfoBlockController& demo = Instantiate(CompactInfoBlockTemplate, second);
    // The demonstration card comes from its own template, not from the builder; wrapping its
    // transform in Built lets it be placed with the same At().
    Built<RectTransform>(RectTransform::Of(demo.node())).At({0, 90});
    checkin.displayInfoBlock = demo.node();
    checkin.displayCard = demo;
    // SpeedChooserController::Shown() reads this text, so it must be the label the demonstration
    // changes.
    checkin.displayText = demo.literalText.Get();
    demo.node().AddComponent<CanvasGroup>();
    demo.node().localScale = {0.5f, 0.5f, 0.5f};
    ui.Slider(second, "IntervalSlider", {SettingsMenu::MIN_INTERVAL, SettingsMenu::MAX_INTERVAL, 2})
        .At({-120, -200}, {560, 30})
        .Into(checkin.intervalSlider)
        ->onValueChanged.Add([](float v) {
            if (SpeedChooserController* chooser = SpeedChooserController::Find()) {
                chooser->OnSliderValueChanged(v);
            }
        });
    // Reports on the end of an edit, so the controller doesn't get half-typed numbers; the slider
    // above reports each change of value.
    ui.InputField(second, "IntervalInput", UiText::Verbatim(""))
        .At({340, -200}, {200, 100})
        .Into(checkin.intervalInput)
        ->onEndEdit.Add([](const std::string& t) {
            if (SpeedChooserController* chooser = SpeedChooserController::Find()) {
                chooser->OnIntervalInputValueChanged(t);
            }
        });
    Choice(ui, second, "Done", {"done", "Done"}, -380, &Confirm);
    // The check-in opens on the first page; "Adjust" asks for this one with SetPage(false).
    second.node().SetActive(false);
    return checkin;
};

const Template<> DeckTooltipTemplate = [](Node& parent) -> Node& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "Your deckPopUp", {"yourdeck", "Your deck"}, CARD);
    // Prompt() gives its label a height of 220; this longer text needs more, so the size is
    // replaced afterwards.
    Prompt(ui, card,
           {"decktip",
            "The kanji that fall come from your deck. Open the 📖 list to see the kanji you are "
            "learning and the words they make."},
           100)
        .Size({800, 420});
    return card;
};

// Runs during static initialisation and must stay below the templates, since the objects of one
// source file are initialised in the order they are defined. The chain stops at the first Register
// that returns false.
const bool registered =
    PopUps::Register("speedChooserPopUp", ChooserTemplate, {"SpeedChooserPopupOpened"}) &&
    PopUps::Register("speedCheckinPopUp", CheckinTemplate, {"SpeedCheckinPopupOpened"}) &&
    PopUps::Register("deckTooltipPopUp", DeckTooltipTemplate, {"DeckTooltipPopUpPopupOpened"});

}  // namespace

}  // namespace zorvane
