/*
 * Runs the large texts over the spawn cell, one at a time. Awake copies the template and parent
 * into static fields and makes this view the runner, so the static Animate calls work only once a
 * view is awake. Both go through StartText, which replaces the showing text, places the new one
 * and starts the Animate routine that scales, lifts, fades and finally destroys it. ScaleAt and
 * ComboBase are pure arithmetic and need no view.
 */
#include "src/grid/view/ComboView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TemplateRegistry.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/view/FeedbackText.h"

#include <algorithm>

namespace zorvane {

using engine::Color;
using engine::Node;
using engine::Vector3;

namespace {

const bool resetRegistered = engine::ClassState::Register("ComboView", &ComboView::ResetClassState);

constexpr Color LIMIT_BREAK_TOP{1, 0, 0, 1};
constexpr Color LIMIT_BREAK_BOTTOM{1, 114.0f / 255, 0, 1};
constexpr float SHOW_AFTER = 1.0f / 12;
constexpr float PEAK_AT = 1.0f / 3;
constexpr float SETTLED_AT = 0.5f;
constexpr float LIFETIME = 1;

}  // namespace

void ComboView::ResetClassState() {
    staticComboObject = nullptr;
    staticComboParent = {};
    runner = {};
    showing = {};
}

void ComboView::Awake() {
    staticComboObject = comboObject ? comboObject : ComboTextTemplate;
    staticComboParent = comboParent ? comboParent : engine::Ref<Node>(node());
    runner = *this;
}

float ComboView::ComboBase(int combo) {
    // Never below 0: a negative scale would mirror the text.
    return std::clamp(static_cast<float>(combo - 1) * 25, 0.0f, 70.0f);
}

float ComboView::ScaleAt(float t, float base) {
    if (t < SHOW_AFTER) {
        return 0;
    }
    if (t < PEAK_AT) {
        // Growth lasts from 1/12 to 1/3, a quarter of a second, hence the factor 4. With a base of
        // 40, t = 5/24 is halfway: 40 * 1.25 * 0.5 = 25.
        return base * 1.25f * std::min(1.0f, (t - SHOW_AFTER) * 4);
    }
    if (t < SETTLED_AT) {
        // Settling takes 1/6 s, hence the factor 6: at t = 5/12 half of the overshoot is gone and
        // the scale is 1.125 times base.
        return base * (1.25f - 0.25f * std::min(1.0f, (t - PEAK_AT) * 6));
    }
    return base;
}

void ComboView::AnimateCombo(int combo) {
    // Stored before the text is started, so the record counts even when the scene has no combo
    // view. A combo of 3 against a stored 5 leaves 5.
    engine::Prefs::SetInt("biggestCombo",
                          std::max(engine::Prefs::GetInt("biggestCombo", 0), combo));
    StartText(std::to_string(combo) + " COMBO!", ComboBase(combo));
}

void ComboView::AnimateLimitBreak(const std::string& msg) {
    // StartText returns null without a view, so the colours are set only on a text that exists.
    // They replace the yellow gradient the template gives, which combo texts keep.
    if (TMPShadow* text = StartText("<line-height=75%>" + msg, limitBreakBase)) {
        text->SetMainTextColors(LIMIT_BREAK_TOP, LIMIT_BREAK_BOTTOM);
    }
}

TMPShadow* ComboView::StartText(const std::string& text, float base) {
    if (!runner || !staticComboParent || !staticComboObject) {
        LOG(ComboView, "no combo view in the scene for \"{}\"", text);
        return nullptr;
    }
    // The reference may already be empty, as Animate destroys a text that has run its course.
    if (showing) {
        engine::Destroy(showing->node());
    }
    TMPShadow& shown = engine::Instantiate(staticComboObject, *staticComboParent);
    showing = shown;
    shown.SetText(text);
    Vector3 start = GridGeometry::ToWorld(GridGeometry::spawnPosition);
    start.z = 0;
    shown.node().localPosition = start;
    // Starts at scale zero so that the text can't flash up at full size before its routine first
    // sets the scale.
    shown.node().localScale = Vector3::One() * 0;
    runner->StartRoutine(Animate(shown, base));
    return &shown;
}

engine::Routine ComboView::Animate(engine::Ref<TMPShadow> text, float base) {
    // The rise is measured from here, so StartText has to place the text before it starts this
    // routine.
    const Vector3 start = text->node().localPosition;
    co_await engine::NextFrame();
    float scale = 0;
    bool fading = false;
    // The reference is tested again after each wait, which ends the routine quietly when a newer
    // text has replaced this one.
    for (float t = 0; text; co_await engine::NextFrame()) {
        t += engine::Time::deltaTime;
        Node& node = text->node();
        if (t >= LIFETIME) {
            engine::Destroy(node);
            co_return;
        }
        if (t < SETTLED_AT) {
            scale = ScaleAt(t, base);
        } else {
            // Fade is started once and given the half second that remains; the flag keeps later
            // frames from starting it again.
            if (!fading) {
                text->Fade(LIFETIME - SETTLED_AT);
                fading = true;
            }
            // Climbs evenly over the last half second: at t = 0.75 risen is 0.5, which puts the
            // text 2 units above its start.
            const float risen = std::min(1.0f, (t - SETTLED_AT) * 2);
            node.localPosition = {start.x, start.y + riseDistance * risen, 0};
        }
        node.localScale = Vector3::One() * scale;
    }
}

const engine::Template<TMPShadow> ComboTextTemplate = [](Node& parent) -> TMPShadow& {
    Node& root = parent.CreateChild("ComboText");
    TMPShadow& shadowed = root.AddComponent<TMPShadow>();
    const int ui = engine::SortingLayer::ValueOf("UI");
    auto addText = [&](const char* name, int order) -> engine::Text& {
        // Local units: the animation scales the text by 25 to 87.5.
        engine::Text& text = AddFeedbackText(root.CreateChild(name), {0.5f, 0.2f}, 0.03f);
        text.sortingLayer = ui;
        text.sortingOrder = order;
        return text;
    };
    engine::Text& shadow = addText("Shadow", 20);
    // The offset is in local units and grows with the text: at scale 70 it is about 0.1 units to
    // the right and down. Order 20 against 21 keeps the shadow behind the main text.
    shadow.node().localPosition = {0.0015f, -0.0015f, 0};
    shadow.color = {0.18f, 0.06f, 0.02f, 1};
    engine::Text& main = addText("Main", 21);
    main.colorGradient = engine::CornerColors::Vertical({1, 1, 0.7f, 1}, {1, 0.72f, 0.1f, 1});
    shadowed.mainText = main;
    shadowed.shadowText = shadow;
    // Sparks round the text while it grows; they live in world units, unscaled.
    engine::ParticleSystem& sparks =
        root.CreateChild("Sparks").AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = sparks.main();
    settings.duration = LIFETIME;
    settings.looping = false;
    settings.rateOverTime = 40;
    settings.startLifetime = {0.3f, 0.5f};
    settings.startSpeed = {1.5f, 3.5f};
    settings.startSize = {0.18f, 0.36f};
    settings.endSizeFactor = 0.3f;
    settings.startColor = {{1, 0.95f, 0.6f, 1}, {1, 0.7f, 0.1f, 1}};
    settings.shapeRadius = 2.5f;
    sparks.sortingLayer = ui;
    sparks.sortingOrder = 22;
    shadowed.particleSystem = sparks;
    return shadowed;
};

namespace {
const bool registered = engine::TemplateRegistry::Register("combo text", ComboTextTemplate);
}

}  // namespace zorvane
