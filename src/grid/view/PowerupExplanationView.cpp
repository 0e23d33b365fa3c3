/*
 * Shows one literal and message at a time and queues the rest. Opening, holding and closing are
 * chained through callbacks, and the end of the closing tween takes the next entry from the queue.
 * The isOpen flag decides between showing and queueing, so it has to stay true for that whole
 * chain. Callers reach the banner through a static reference, which either the template or Awake
 * fills.
 */
#include "src/grid/view/PowerupExplanationView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/Kanji.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("PowerupExplanationView",
                                                     &PowerupExplanationView::ResetClassState);
}

void PowerupExplanationView::Awake() {
    // The comparison with this matters because the template may already have registered this very
    // object; without it, the first banner would destroy itself.
    if (instance && instance.Get() != this) {
        engine::Destroy(node());
        return;
    }
    instance = engine::Ref<PowerupExplanationView>(this);
}

void PowerupExplanationView::DisplayExplanation(const std::string& literal,
                                                const std::string& message) {
    // The flag is cleared only after the closing tween, so a call that comes while the banner is
    // shrinking is queued as well.
    if (isOpen) {
        powerupExplanationQueue.emplace_back(literal, message);
        return;
    }
    SetExplanation({literal, message});
    AnimateOpen([this] {
        AnimateClose([this] {
            isOpen = false;
            // Must follow the reset of isOpen: otherwise DisplayExplanation would put the entry
            // just taken back in the queue, and no animation would be left running to fetch it.
            CheckQueue();
        });
    });
}

void PowerupExplanationView::SetExplanation(const Explanation& explanation) {
    const auto& [literal, message] = explanation;
    // An empty literal leaves the font as it was and just blanks the text below.
    if (!literal.empty()) {
        const Kanji kanji(literal);
        powerupExplanationLiteral->settings.font = kanji.Index() == 0
                                                       ? powerupExplanationText->settings.font
                                                   : kanji.IsStandalone() ? standaloneFont
                                                                          : nonStandaloneFont;
    }
    powerupExplanationLiteral->text = literal;
    powerupExplanationText->text = message;
}

void PowerupExplanationView::AnimateOpen(std::function<void()> callback) {
    isOpen = true;
    // With the default times, an entry takes 0.25 s to grow, 3 s to hold and 0.25 s to shrink, so
    // an entry queued behind one other starts about 3.5 s after that one.
    animation = engine::Sequence::Create()
                    .Append(engine::TweenScale(*textHolderTransform, startScale, animTime)
                                .SetEase(engine::Ease::OutQuad))
                    .AppendInterval(opentime)
                    .AppendCallback(std::move(callback));
}

void PowerupExplanationView::AnimateClose(std::function<void()> callback) {
    animation = engine::Sequence::Create()
                    .Append(engine::TweenScale(*textHolderTransform, 0.0f, animTime)
                                .SetEase(engine::Ease::OutQuad))
                    .AppendCallback(std::move(callback));
}

void PowerupExplanationView::CheckQueue() {
    if (powerupExplanationQueue.empty()) {
        return;
    }
    // Copied, because pop_front destroys the element that a reference would point to.
    const Explanation next = powerupExplanationQueue.front();
    powerupExplanationQueue.pop_front();
    DisplayExplanation(next.first, next.second);
}

const engine::Template<PowerupExplanationView> PowerupExplanationTemplate =
    [](engine::Node& parent) -> PowerupExplanationView& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto box = ui.Box(parent, "PowerupExplanation").At({0, 500}, {900, 260});
    PowerupExplanationView& view = box.Add<PowerupExplanationView>();
    view.standaloneFont = FontLibrary::Shared().Role(FontRole::Kanji);
    view.nonStandaloneFont = FontLibrary::Shared().Role(FontRole::AllLiteral);
    auto body = ui.Panel(box, "Body", looks.card).Stretch();
    view.textHolderTransform = body.node();
    // Read before the scale is zeroed on the next line; read afterwards, it would be 0 and
    // AnimateOpen would grow the banner to nothing.
    view.startScale = body.node().localScale.x;
    body.node().localScale = {0, 0, 0};
    ui.Label(body, "Literal", UiText::Verbatim(""), looks.title.Sized(130))
        .At({-340, 0}, {200, 220})
        .Into(view.powerupExplanationLiteral);
    TextStyle message = looks.heading.Sized(44);
    message.settings.wrap = true;
    ui.Label(body, "Message", UiText::Verbatim(""), message)
        .At({100, 0}, {660, 230})
        .Into(view.powerupExplanationText);
    // Known as it is built: a power-up may fire before the in-game interface first shows.
    if (!PowerupExplanationView::instance) {
        PowerupExplanationView::instance = view;
    }
    return view;
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("power-up explanation", PowerupExplanationTemplate);
}

}  // namespace zorvane
