/*
 * Builds a button for one kanji and recolours it on demand. The template lays out the node and
 * fills the four wired fields; Make instantiates it, calls Show for the texts and then adds the
 * tap. Show writes straight to the wired texts, so the template has to run first. The look setters
 * touch colours only and can come before or after Show.
 */
#include "src/study/InfoBlockComponentButton.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

InfoBlockComponentButton& InfoBlockComponentButton::Make(engine::Node& parent, const Kanji& c,
                                                         std::function<void()> tap) {
    InfoBlockComponentButton& made = engine::Instantiate(InfoBlockComponentButtonTemplate, parent);
    made.Show(c);
    made.button->onClick.Add(std::move(tap));
    return made;
}

void InfoBlockComponentButton::Show(const Kanji& c) {
    literalColor->settings.font = engine::FontLibrary::Shared().Role(
        c.IsStandalone() ? engine::FontRole::Kanji : engine::FontRole::AllLiteral);
    literalColor->text = c.Literal();
    meaningColor->text = c.GetFirstMeaning(false, true);
}

void InfoBlockComponentButton::SetWordLook() {
    SetLook(PINK, engine::Color::White());
}

void InfoBlockComponentButton::SetKanjiLook() {
    SetLook(engine::Color::White(), PINK);
}

// Both texts share one ink. The two looks use the same pair, white and PINK, with box and ink
// swapped.
void InfoBlockComponentButton::SetLook(engine::Color boxColor, engine::Color ink) {
    box->color = boxColor;
    literalColor->color = ink;
    meaningColor->color = ink;
}

// Dark ink on the theme's band until a look is chosen.
const engine::Template<InfoBlockComponentButton> InfoBlockComponentButtonTemplate =
    [](engine::Node& parent) -> InfoBlockComponentButton& {
    using namespace engine;
    UiBuilder ui;
    ButtonStyle style = ShellLooks::Get().secondary;
    // The style is a local copy, so the new face leaves the shared secondary look as it was.
    style.face = ShellLooks::Get().band;
    // The button's own label stays empty; the two labels below carry the text. In the 220 high box
    // the literal spans -40 to 100 and the meaning -105 to -45, so they never overlap.
    auto built = ui.Button(parent, "ComponentButton", UiText::Verbatim(""), style).Size({200, 220});
    InfoBlockComponentButton& view = built.Add<InfoBlockComponentButton>();
    view.button = Ref<Button>(*built);
    view.box = Ref<Image>(built.node().GetComponent<Image>());
    ui.Label(built, "LiteralColor", UiText::Verbatim(""),
             ShellLooks::Get().heading.Sized(110).Centred())
        .At({0, 30}, {190, 140})
        .Into(view.literalColor);
    ui.Label(built, "MeaningColor", UiText::Verbatim(""), ShellLooks::Get().label.Centred())
        .At({0, -75}, {190, 60})
        .Into(view.meaningColor);
    return view;
};

namespace {
const bool templateRegistered = engine::TemplateRegistry::Register(
    "info block component button", InfoBlockComponentButtonTemplate);
}

}  // namespace zorvane
