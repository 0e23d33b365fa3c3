/*
 * Builds screens from templates with UiBuilder and checks them as a player and as the wiring check
 * would see them. A template creates the nodes under a parent and puts the widgets into the Wired
 * fields of its behaviour, which must happen before Awake uses them. TemplateRegistry::Check runs
 * a template, returns its complaints as strings and removes what was built. The remaining tests
 * cover tabs, label texts looked up by key, and theme switches. Installed texts and the current
 * theme are set through static calls, so they reach beyond a single builder.
 */
#include "WidgetScene.h"

#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Themed.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <stdexcept>

namespace {

using namespace engine;

// A small pop-up screen: its behaviour declares the references its template sets.
class Popup : public Behaviour, public Wiring {
  public:
    // The string is the name the wiring check reports for a field left unset, as in "popup:
    // Canvas/Popup volume", so renaming one changes the expected messages below. Wiring is a base
    // class and therefore already constructed when these members receive `this`.
    Wired<Button> close{this, "close"};
    Wired<Slider> volume{this, "volume"};
    Wired<Toggle> english{this, "english"};
    Wired<InputField> name{this, "name"};
    int closes = 0;
    // Starts at a value the slider cannot have, so a test can tell whether Awake ran and read the
    // wired slider.
    float startVolume = -1;

    // Uses a reference: the wiring check must not let it run on a screen missing one.
    void Awake() override { startVolume = volume->value(); }
};

// Leaves `skipped` unset, for the wiring check.
Template<Popup> PopupTemplate(const Theme& theme, std::string skipped = "") {
    // The theme is captured by reference and must outlive the template; `skipped` is copied,
    // because the parameter is gone by the time the template runs.
    return [&theme, skipped](Node& parent) -> Popup& {
        UiBuilder ui(theme);
        auto panel = ui.Panel(parent, "Popup", theme.popupPanel).Size({500, 900});
        Popup& popup = panel.Add<Popup>();
        ui.Button(panel, "Close", UiText::Verbatim("×"), theme.iconButton)
            .At({0, 350})
            .Into(popup.close);
        // Must follow Into, which sets the reference used here.
        popup.close->onClick.Add([&popup] { ++popup.closes; });
        auto slider = ui.Slider(panel, "Volume", {.max = 10, .value = 5, .wholeNumbers = true});
        slider.At({0, 200}).Size({400, 30});
        auto languages = ui.ToggleGroup(panel, "Languages").At({0, 50}, {400, 200});
        // Japanese starts on, so that turning English on later has a toggle to switch off.
        ui.Toggle(languages.node(), "Japanese", {"japanese", "日本語"}).At({0, 50})->SetIsOn(true);
        auto english = ui.Toggle(languages.node(), "English", {"english", "English"}).At({0, -50});
        ui.InputField(panel, "Name", {"name", "名前 Name"}).At({0, -200}).Into(popup.name);
        // The slider itself is built either way; only its reference is left out. The check then
        // has to notice the unset field, not an absent node.
        if (skipped != "volume") {
            slider.Into(popup.volume);
        }
        if (skipped != "english") {
            english.Into(popup.english);
        }
        return popup;
    };
}

class UiBuilderTest : public zvtest::WidgetScene {};

TEST_F(UiBuilderTest, ATypedTemplateBuildsAWorkingScreenInItsTheme) {
    Popup& popup = Instantiate(PopupTemplate(Theme::Dark()), *canvas);
    EXPECT_TRUE(popup.UnsetReferences().empty());
    EXPECT_EQ(popup.startVolume, 5);
    EXPECT_EQ(popup.node().GetComponent<Image>()->color, Theme::Dark().colors.surface);
    // A keyed label's node is named "text_uitext_" followed by its key, which is how the toggle's
    // label is found here.
    EXPECT_EQ(popup.english->node().Find("text_uitext_english")->GetComponent<Text>()->text,
              "English");
    Frame();

    Tap({270, 130});  // the close button, 350 above the centre
    EXPECT_EQ(popup.closes, 1);
    // The slider is 400 wide around x 270, so it ends at 470 and the handle stops at 440. A tap at
    // 460 is clamped to the full value, 10.
    Tap({270 + 190, 280});  // past the handle's travel, which stops 30 short of the end
    EXPECT_EQ(popup.volume->value(), 10);
    // The group sits 50 above the centre and the toggle 50 below the group's, so the toggle lies
    // at the screen centre.
    Tap({270, 480});  // the English toggle leaves Japanese off
    EXPECT_TRUE(popup.english->isOn());
    EXPECT_EQ(popup.english->group()->ActiveToggles().size(), 1u);
    Frame();

    Text& hint = *popup.name->placeholder;
    EXPECT_EQ(hint.text, "名前 Name");
    EXPECT_EQ(hint.color, Theme::Dark().colors.hint);
    EXPECT_NE(Theme::Dark().colors.surface, Theme::Light().colors.surface);
}

TEST_F(UiBuilderTest, TabsShowOnePageAndMarkTheCurrentButton) {
    UiBuilder ui(Theme::Light());
    auto tabs = ui.Tabs(*canvas, "Tabs");
    std::vector<Button*> buttons;
    for (int i = 0; i < 2; ++i) {
        auto button = ui.TabButton(*tabs, {"tab", "Tab"}).At({-170.0f + 340 * i, 400});
        ui.Page(*tabs, *button).At({0, -50}, {500, 700});
        buttons.push_back(&*button);
    }
    // Goes into the second page, which is not the one shown first, so its sizes are checked only
    // after the tap has switched to it.
    auto column = ui.Column(*tabs->Page(1), "Column", 10).Size({500, 700});
    ui.Label(column.node(), "First", UiText::Verbatim("一")).Size({200, 50});
    auto scroll = ui.ScrollView(column.node(), "Scroll").Size({400, 200});
    Frame();
    const Palette& light = Theme::Light().colors;
    const TabStyle& style = Theme::Light().tab;
    EXPECT_EQ(buttons[0]->targetGraphic()->color, light.Of(style.selected));
    EXPECT_EQ(buttons[1]->targetGraphic()->color, light.Of(style.button.face.color));

    // The second button is at -170 + 340 = 170 right of the centre and 400 above it, which is
    // (440, 80) on screen.
    Tap({270 + 170, 80});
    EXPECT_EQ(tabs->CurrentTab(), 1);
    EXPECT_FALSE(tabs->Page(0)->activeSelf());
    EXPECT_EQ(buttons[1]->targetGraphic()->color, light.Of(style.selected));
    // The scroll view keeps its own 400 although the column around it is 500 wide.
    EXPECT_EQ(RectTransform::Of(scroll.node()).ScreenRect().width, 400);
    EXPECT_EQ(scroll->content->ScreenRect().width, 400) << "the content spans the viewport";
}

TEST_F(UiBuilderTest, TheWiringCheckReportsReferencesLeftUnsetAndFailedBuilds) {
    // Accepts every text key, so only wiring complaints and failed builds can appear in the
    // result.
    auto check = [&](const Template<>& build) {
        return TemplateRegistry::Check(scene, "popup", build,
                                       [](std::string_view) { return true; });
    };
    // The check takes a template that returns a plain Node, so this wraps the typed one and hands
    // back the popup's node.
    auto popup = [](std::string skipped) -> Template<> {
        return [t = PopupTemplate(Theme::Light(), std::move(skipped))](Node& parent) -> Node& {
            return t(parent).node();
        };
    };
    EXPECT_TRUE(check(popup("")).empty());
    EXPECT_EQ(check(popup("volume")), (std::vector<std::string>{"popup: Canvas/Popup volume"}));
    EXPECT_EQ(check(popup("english")), (std::vector<std::string>{"popup: Canvas/Popup english"}));
    // An exception from a build becomes a line in the report, with its message, and does not reach
    // the caller.
    auto broken = check([](Node&) -> Node& { throw std::runtime_error("no data"); });
    EXPECT_EQ(broken, (std::vector<std::string>{"popup: the build failed: no data"}));
    EXPECT_EQ(scene.Find("Popup"), nullptr) << "each check removes what it built";
}

TEST_F(UiBuilderTest, TheWiringCheckReportsLabelsWithoutAKeyAndKeysTheTextsLack) {
    // Title and text are copied into the template, since it runs after this function has returned.
    const auto build = [](UiText title, std::string plain) -> Template<> {
        return [title, plain](Node& parent) -> Node& {
            UiBuilder ui;
            auto card = ui.Panel(parent, "Card");
            ui.Label(card, title);
            ui.Button(card, "Close", UiText::Verbatim("×"));
            ui.Label(card, "Score", UiText::Verbatim("0"));
            // A text made without the builder, shown once its node is.
            Node& hidden = card.node().CreateChild("Hint");
            hidden.AddComponent<Text>().text = plain;
            // Left inactive on purpose: the check must report texts on hidden nodes too.
            hidden.SetActive(false);
            return card;
        };
    };
    const auto isKnown = [](std::string_view key) { return key == "title"; };
    const auto check = [&](UiText title, std::string plain) {
        return TemplateRegistry::Check(scene, "card", build(std::move(title), std::move(plain)),
                                       isKnown);
    };
    EXPECT_TRUE(check({"title", "Title"}, "").empty()) << "verbatim and empty labels need no key";
    // The misspelt key is deliberate; isKnown accepts "title" alone. The node's name carries the
    // key, so it shows the same spelling.
    EXPECT_EQ(check({"titel", "Title"}, ""),
              (std::vector<std::string>{
                  "card: Canvas/Card/text_uitext_titel has the text key \"titel\", which the "
                  "texts lack"}));
    EXPECT_EQ(
        check({"title", "Title"}, "Tap here"),
        (std::vector<std::string>{"card: Canvas/Card/Hint says \"Tap here\" without a text key"}));
    EXPECT_THROW(UiBuilder().Label(*canvas, "Named", {"title", "Title"}), std::logic_error)
        << "a keyed label is named after its key";
}

TEST_F(UiBuilderTest, KeyedLabelsShowTheInstalledTextsWhenBuilt) {
    UiBuilder ui;
    // No text is installed for the key yet, so the label shows the wording given beside it.
    EXPECT_EQ(ui.Label(*canvas, {"greeting", "Hello"})->text, "Hello");
    // An empty string stands for a key without a text, and the label then falls back to its own
    // wording, as "farewell" does below.
    UiText::UseTexts([](std::string_view key, bool) {
        return key == "greeting" ? std::string("Hallo") : std::string();
    });
    auto greeting = ui.Label(*canvas, {"greeting", "Hello"});
    EXPECT_EQ(greeting->text, "Hallo");
    EXPECT_EQ(greeting.node().name, "text_uitext_greeting");
    EXPECT_EQ(UiText::KeyOf(greeting.node().name), "greeting");
    EXPECT_EQ(ui.Label(*canvas, {"farewell", "Bye"})->text, "Bye") << "a key without a text";
    // Verbatim text is never looked up: it stays "greeting" although that is a key with a text.
    EXPECT_EQ(ui.Label(*canvas, UiText::Verbatim("greeting"))->text, "greeting");
}

TEST_F(UiBuilderTest, ASwitchOfThemeRestylesWhatWasBuiltButNotWhatTheScreenRecoloured) {
    UiBuilder ui;
    auto card = ui.Panel(*canvas, "Card", Theme::Current().popupPanel);
    auto title = ui.Label(card, {"title", "Title"});
    auto warning = ui.Label(card, {"warning", "Careful"});
    // Assigned directly, so the colour no longer matches what the theme gave and a switch must
    // leave it alone.
    warning->color = {0.8f, 0.1f, 0.1f};
    auto closed = ui.Panel(card, "Closed");
    closed.node().SetActive(false);
    // Only the alpha differs from the theme's colour. The label therefore still follows the theme:
    // a switch replaces red, green and blue and keeps the 0.5.
    title->color.a = 0.5f;  // half way through a fade
    // Built with a fixed colour instead of one of the theme's, so there is nothing to restyle.
    auto fixed = ui.Panel(card, "Fixed", {Color::Black()});

    Theme::Use(Theme::Dark());
    const Palette& dark = Theme::Dark().colors;
    EXPECT_EQ(card->color, dark.surface);
    EXPECT_EQ(closed->color, dark.surface) << "closed screens too";
    EXPECT_EQ(title->color, (Color{dark.ink.r, dark.ink.g, dark.ink.b, 0.5f}));
    EXPECT_EQ(warning->color, (Color{0.8f, 0.1f, 0.1f}));
    EXPECT_EQ(fixed->color, Color::Black());
    EXPECT_EQ(UiBuilder().Panel(*canvas, "Later")->color, dark.surface) << "and later ones";

    // Gives the recoloured label a tone of the theme again, so the next switch repaints it with
    // the light accent.
    Themed::Paint(*warning, Tone::accent);
    Theme::Use(Theme::Light());
    EXPECT_EQ(card->color, Theme::Light().colors.surface);
    EXPECT_EQ(warning->color, Theme::Light().colors.accent);
}

}  // namespace
