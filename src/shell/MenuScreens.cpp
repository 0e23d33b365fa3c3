/*
 * Builds the title menu and the in-game display as node trees in code and registers both templates
 * by name. Each template adds its screen component first, and the builders then fill that
 * component's fields with the nodes and texts they make. Click handlers hold references to
 * components that sit on the button's own node, so a handler and its component belong to the same
 * node.
 */
#include "src/shell/MenuScreens.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/CopyrightView.h"
#include "src/shell/GameBackButton.h"
#include "src/shell/GlossaryButton.h"
#include "src/shell/InGameUI.h"
#include "src/shell/MainMenu.h"
#include "src/shell/PopUpButton.h"
#include "src/shell/RestartButton.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StoreButtonController.h"
#include "src/shell/VersionDisplay.h"

namespace zorvane {

using namespace engine;

namespace {

// A round menu button with its emoji; its background is a child so that it can turn over.
Built<engine::Button> IconButton(UiBuilder& ui, Node& row, const char* name, const char* emoji) {
    const ShellLooks& looks = ShellLooks::Get();
    auto button = ui.Button(row, name, UiText::Verbatim(""), looks.icon);
    // The button's own image goes transparent, which leaves the BG child as the only background to
    // be seen and turned over.
    button->node().GetComponent<Image>()->color = Color::Clear();
    auto face = ui.Panel(button, "BG", looks.icon.face).Stretch();
    face->gradient = CornerColors::Vertical(Color::White(), Color::FromBytes(0xDD, 0xE4, 0xF4));
    // The face covers the whole button, so it is taken out of hit testing and taps reach the
    // button itself.
    face->raycastTarget = false;
    // First among the children, so that the face is drawn beneath the button's other content.
    face.node().SetAsFirstSibling();
    ui.Label(button, "Icon", UiText::Verbatim(emoji), looks.icon.label).Stretch()->raycastTarget =
        false;
    return button;
}

// An icon button that opens a pop-up, its background turning over while it is open.
PopUpButton& OpenerButton(UiBuilder& ui, Node& row, const char* name, const char* emoji,
                          std::string target) {
    auto button = IconButton(ui, row, name, emoji);
    PopUpButton& opener = button.Add<PopUpButton>();
    opener.target = std::move(target);
    // Found by the name IconButton gives the face; renaming it there means renaming it here and
    // for the store button in BuildRows.
    opener.buttonBG = button.node().Find("BG");
    // The handler keeps a reference to the component, which is on the button's own node. The
    // component is also returned, so callers can reach that node and add further handlers.
    button->onClick.Add([&opener] { opener.Open(); });
    return opener;
}

// Gives the row its size and centring but no position; a caller that needs another place moves the
// returned node, as BuildRows does with the middle row.
Node& IconRow(UiBuilder& ui, Node& menu, const char* name) {
    auto row = ui.Row(menu, name, 40).Size({1080, 170});
    row->childAlignment = TextAnchor::MiddleCenter;
    return row;
}

// Adds the title card and the two small texts at the bottom of the menu, and hands the card's node
// to the screen.
void BuildTitle(UiBuilder& ui, Node& menu, MainMenu& screen) {
    const ShellLooks& looks = ShellLooks::Get();
    // Opaque: the round waiting under the title must not show through it.
    auto title = ui.Panel(menu, "Title", {Tone::surface, 60}).Size({900, 400});
    // The seal under the name, whose line reaches into the card's corner.
    auto seal = ui.Panel(title, "Seal", {Color::FromBytes(0xE0, 0x4A, 0x3A), 24})
                    .At({330, 150}, {200, 104});
    // A tilt of 8 degrees about the z axis, so that the seal looks stamped on by hand.
    seal.node().localEulerAngles = {0, 0, 8};
    ui.Label(seal, "Kanji", UiText::Verbatim("漢字"), looks.seal.Sized(70)).Stretch();
    ui.Label(title, "Name", UiText::Verbatim("Zorvane"), looks.title).At({0, 30}, {860, 220});
    ui.Label(title, {"tagline", "Build kanji, spell words"}, looks.label.Sized(44))
        .At({0, -120}, {860, 70});
    screen.title = title.node();
    // Over the Continue row, which stands 21 units above the screen's bottom edge.
    constexpr float ABOVE_BUTTONS = 200;
    auto version = ui.Label(menu, "VersionDisplay", UiText::Verbatim(""),
                            looks.label.Sized(28).Aligned(engine::TextAlign::Right));
    // Anchored to the bottom right corner, so the position below counts from there: 170 units to
    // the left and 200 up.
    version.rect().SetAnchors({1, 0}, {1, 0});
    version.At({-170, ABOVE_BUTTONS}, {260, 44}).Add<VersionDisplay>();
    auto copyright = ui.Label(menu, "CopyrightView", UiText::Verbatim(""),
                              looks.label.Sized(24).Aligned(engine::TextAlign::Left));
    // The same from the bottom left corner: 290 units to the right and 200 up.
    copyright.rect().SetAnchors({0, 0}, {0, 0});
    CopyrightView& view = copyright.At({290, ABOVE_BUTTONS}, {460, 44}).Add<CopyrightView>();
    // The view gets the very label it sits on, which starts empty like the version text.
    view.copyrightText = *copyright;
}

// Builds the three button rows from top to bottom and gives the screen each row's node, so that it
// can handle a row as a whole.
void BuildRows(UiBuilder& ui, Node& menu, MainMenu& screen) {
    const ShellLooks& looks = ShellLooks::Get();
    Node& upper = IconRow(ui, menu, "UpperMenuButtons");
    Node& settings = OpenerButton(ui, upper, "SettingsButton", "⚙️", "settingsPopUp").node();
    // A second handler beside the one that opens the pop-up: a tap also stores that the settings
    // button has been used.
    settings.GetComponent<engine::Button>()->onClick.Add(
        [] { engine::Prefs::SetInt("settingsArrowSeen", 1); });
    OpenerButton(ui, upper, "PlayerStatsButton", "📊", "playerStatsPopUp");
    IconButton(ui, upper, "LocalizationButton", "🇬🇧");
    screen.upperMenuButtons = upper;

    Node& middle = IconRow(ui, menu, "MiddleMenuButtons");
    PopUpButton& glossary = OpenerButton(ui, middle, "GlossaryButton", "📖", "glossaryPopUp");
    // The glossary button carries two components, each with its own click handler: PopUpButton
    // opens the pop-up and GlossaryButton gets to know of the tap.
    GlossaryButton& glossaryButton = glossary.node().AddComponent<GlossaryButton>();
    glossary.node().GetComponent<engine::Button>()->onClick.Add(
        [&glossaryButton] { glossaryButton.OnClickGlossaryButton(); });
    auto arrow =
        ui.Label(glossary.node(), "AttentionArrow", UiText::Verbatim("⬇"),
                 looks.heading.Sized(64).Coloured(Color::FromBytes(0xE0, 0x4A, 0x3A)).Centred())
            .At({0, 120}, {120, 90});
    // The arrow hangs over the button's area, so it must not take the tap meant for the button.
    arrow->raycastTarget = false;
    glossaryButton.attentionArrow = arrow.node();
    OpenerButton(ui, middle, "HelpButton", "❓", "helpPopUp");
    // The store opens through its controller, which may be asked from elsewhere too.
    auto store = IconButton(ui, middle, "StoreButton", "🛒");
    // Wired by hand with the same target and background fields as in OpenerButton, but without a
    // click handler for Open. Using OpenerButton here would make one tap run both the opener and
    // the controller.
    PopUpButton& storeOpener = store.Add<PopUpButton>();
    storeOpener.target = "storePopUp";
    storeOpener.buttonBG = store.node().Find("BG");
    StoreButtonController& storeButton = store.Add<StoreButtonController>();
    store->onClick.Add([&storeButton] { storeButton.OnClickStoreButton(); });
    auto sash = ui.Panel(store, "SaleSash", {Color::FromBytes(0xE0, 0x4A, 0x3A), 12})
                    .At({0, -60}, {150, 44});
    // Neither the sash nor its label takes taps, so the part of the button they cover still works.
    sash->raycastTarget = false;
    ui.Label(sash, {"sale", "SALE"}, looks.seal.Sized(30)).Stretch()->raycastTarget = false;
    storeButton.saleSash = sash.node();
    RectTransform::Of(middle).SetAnchoredPosition({0, -560});
    screen.middleMenuButtons = middle;

    auto lower = ui.Row(menu, "MenuButtons", 25).Size({1080, 150});
    lower->childAlignment = TextAnchor::MiddleCenter;
    auto play = ui.Button(lower, "ContinueButton", {"continue", "Continue"}, looks.play);
    ContinueButton& continueButton = play.Add<ContinueButton>();
    play->onClick.Add([&continueButton] { continueButton.OnClickContinueButton(); });
    auto restart = ui.Button(lower, "RestartButton", {"restart", "Restart"}, looks.secondary);
    RestartButton& restartButton = restart.Add<RestartButton>();
    restart->onClick.Add([&restartButton] { restartButton.OnClickRestartButton(true); });
    screen.menuButtons = lower.node();
    // Handed over apart from its row, so that the screen can treat the restart button on its own.
    screen.restartButton = restart.node();
}

// One figure of the display: its caption over its value, at the top of the screen.
void Figure(UiBuilder& ui, Node& bar, float x, const char* name, UiText caption, Ref<Text>& label,
            Ref<Text>& value) {
    const ShellLooks& looks = ShellLooks::Get();
    // Moves a text's anchor to the top centre of the bar and passes the text on, so that the call
    // chain can continue. The x offsets then count from the middle: -330, 0 and 330 for the three
    // figures.
    auto top = [](Built<Text> text) {
        text.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
        return text;
    };
    // Into stores the built text in the screen's field, which is how the screen later finds the
    // caption and the value to change.
    top(ui.Label(bar, std::move(caption), looks.label)).At({x, 316}, {340, 60}).Into(label);
    top(ui.Label(bar, std::string(name) + " value", UiText::Verbatim("0"), looks.value))
        .At({x, 275}, {340, 80})
        .Into(value);
}

}  // namespace

const Template<MainMenu> MainMenuTemplate = [](Node& parent) -> MainMenu& {
    UiBuilder ui;
    auto menu = ui.Box(parent, "MainMenu").Stretch();
    MainMenu& screen = menu.Add<MainMenu>();
    // The screen component must exist before this call and the next, since both write into its
    // fields.
    BuildTitle(ui, menu, screen);
    BuildRows(ui, menu, screen);
    return screen;
};

const Template<InGameUI> InGameUITemplate = [](Node& parent) -> InGameUI& {
    UiBuilder ui;
    auto bar = ui.Box(parent, "InGameUI").Stretch();
    InGameUI& screen = bar.Add<InGameUI>();
    Figure(ui, bar, -330, "Score", {"score", "Score"}, screen.scoreLabel, screen.score);
    Figure(ui, bar, 0, "Best", {"highscore", "High score"}, screen.highScoreLabel,
           screen.highScore);
    Figure(ui, bar, 330, "Kanji", {"kanji", "Kanji"}, screen.numKanjiLabel, screen.numKanji);
    auto back = ui.Button(bar, "BackButton", UiText::Verbatim("◀"), ShellLooks::Get().close);
    // Anchored to the bottom left corner, so the button sits 80 units in from both edges. At gets
    // no size here.
    back.rect().SetAnchors({0, 0}, {0, 0});
    back.At({80, 80});
    GameBackButton& backButton = back.Add<GameBackButton>();
    back->onClick.Add([&backButton] { backButton.OnClickBackButton(); });
    return screen;
};

namespace {
// Initialising this constant is what runs the registration. It has to stay below both templates,
// because objects in one source file are initialised from top to bottom. The second registration
// runs only if the first returns true.
const bool registered = TemplateRegistry::Register("main menu", MainMenuTemplate) &&
                        TemplateRegistry::Register("in-game display", InGameUITemplate);
}

}  // namespace zorvane
