/*
 * Announces a kanji by filling three labels and running one sequence that resets, shows, grows,
 * fades and hides their common panel. There is no queue: a new call cuts off the flight in
 * progress and starts again with the new kanji. The template builds and wires the parts, and
 * callers reach the view through a static reference that is emptied when the registered view is
 * destroyed.
 */
#include "src/grid/view/PowerupFlyInView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/Kanji.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("PowerupFlyInView", &PowerupFlyInView::ResetClassState);
}

void PowerupFlyInView::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(node());
        return;
    }
    instance = engine::Ref<PowerupFlyInView>(this);
}

void PowerupFlyInView::OnDestroy() {
    // A duplicate that Awake destroys must not empty the slot, which still refers to the surviving
    // view.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void PowerupFlyInView::FlyInKanji(const Kanji& kanji, float time) {
    // Chosen anew on each call, since the label is shared by successive kanji and would otherwise
    // keep the font of the last one.
    literalText->settings.font = kanji.IsStandalone() ? standaloneFont : nonStandaloneFont;
    literalText->text = kanji.Literal();
    emojiText->text = std::string(emojiPrefix) + kanji.Emoji();
    meaningText->text = kanji.GetFirstMeaning(false, true);
    engine::Node& flyIn = *kanjiFlyIn;
    const engine::Ref<engine::Node> shown(flyIn);
    // A weak pointer, so holding it in the tweens does not keep the panel alive.
    const std::weak_ptr<void> life = flyIn.LifeToken();
    // The frame's own length: the panel stands whole for one frame before it flies.
    const float frame = static_cast<float>(engine::Time::deltaTime);
    // Without this, the earlier sequence would go on writing the same scale and alpha, and its
    // last callback would hide the panel in the middle of the new flight.
    flight.Kill();
    // A finished flight leaves scale 1.5 and alpha 0, so the first step brings them back to 0 and
    // 1 while the panel is still hidden. Only then is it activated, to grow from 0 to 1.5 as alpha
    // falls to 0.
    flight = engine::Sequence::Create()
                 .Append(engine::TweenScale(flyIn, 0.0f, frame))
                 .Join(engine::Tween::ToField(canvasGroup->alpha, 1.0f, frame, life))
                 .AppendCallback([shown] {
                     // The node may have been destroyed while the sequence was running, so the
                     // reference is tested when the callback fires.
                     if (shown) {
                         shown->SetActive(true);
                     }
                 })
                 .Append(engine::Tween::ToField(canvasGroup->alpha, 0.0f, time, life))
                 .Join(engine::TweenScale(flyIn, endScale, time))
                 .AppendCallback([shown] {
                     if (shown) {
                         shown->SetActive(false);
                     }
                 });
    flight.SetTarget(life);
}

const engine::Template<PowerupFlyInView> PowerupFlyInTemplate =
    [](engine::Node& parent) -> PowerupFlyInView& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto holder = ui.Box(parent, "PowerupFlyIn").At({0, -60}, {900, 760});
    PowerupFlyInView& view = holder.Add<PowerupFlyInView>();
    view.standaloneFont = FontLibrary::Shared().Role(FontRole::Kanji);
    view.nonStandaloneFont = FontLibrary::Shared().Role(FontRole::AllLiteral);
    auto flyIn = ui.Box(holder, "KanjiFlyIn").Stretch();
    view.kanjiFlyIn = flyIn.node();
    // Only this child is switched on and off; the view itself sits on the holder, which is left
    // active.
    flyIn.node().SetActive(false);
    view.canvasGroup = flyIn.node().AddComponent<CanvasGroup>();
    // Together with raycastTarget being turned off on each label below, this keeps the large panel
    // from catching touches meant for what lies under it.
    view.canvasGroup->blocksRaycasts = false;
    TextStyle literal = looks.title.Sized(330);
    // Just the starting font, as FlyInKanji sets it for each kanji.
    literal.role = FontRole::Kanji;
    ui.Label(flyIn, "Literal", UiText::Verbatim(""), literal)
        .At({0, 110}, {700, 420})
        .Into(view.literalText);
    TextStyle emoji = looks.title.Sized(130);
    emoji.role = FontRole::Emoji;
    // A colour glyph takes no tint: an outline or shadow would only show as a white rim.
    emoji.gradient = {};
    emoji.outline.reset();
    emoji.shadow.reset();
    ui.Label(flyIn, "Emoji", UiText::Verbatim(""), emoji)
        .At({0, -170}, {700, 160})
        .Into(view.emojiText);
    TextStyle meaning = looks.title.Sized(80);
    meaning.role = FontRole::Ui;
    ui.Label(flyIn, "Meaning", UiText::Verbatim(""), meaning)
        .At({0, -300}, {900, 110})
        .Into(view.meaningText);
    for (Text* text : {view.literalText.Get(), view.emojiText.Get(), view.meaningText.Get()}) {
        text->raycastTarget = false;
    }
    // Known as it is built: a power-up may fire before the in-game interface first shows.
    if (!PowerupFlyInView::instance) {
        PowerupFlyInView::instance = view;
    }
    return view;
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("power-up fly-in", PowerupFlyInTemplate);
}

}  // namespace zorvane
