/*
 * Draws the preview of coming kanji and moves it between its single and triple layouts. The
 * template builds three slots, each a tile with a literal, a looping flash and sparkles, and
 * stores them in the controller's arrays, which the setters then index. A layout change runs in
 * two stages: BeginChange tweens the whole display and gives slot 2 a first move, and that move's
 * completion starts SecondStage, which places slots 1 and 2. changeCount ties each second stage to
 * the change that began it.
 */
#include "src/grid/view/NextDisplayController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace zorvane {

using engine::Color;
using engine::Node;

namespace {

// Smaller than the 0.98 step between slots (deltaY), which leaves a gap of 0.12 between unfolded
// tiles at full scale.
constexpr float TILE = 0.86f;
constexpr Color TILE_COLOR{0.27f, 0.32f, 0.42f, 1};
constexpr Color FLASH_COLOR{1, 0.72f, 0.18f, 1};
constexpr float FLASH_PERIOD = 0.6f;
constexpr const char* FLASH = "Flash";

// Relies on BuildSlot putting the sprite on the same node as the animation; the result is
// dereferenced unchecked.
engine::Sprite& SlotSprite(const engine::AnimationStates& anim) {
    return *anim.node().GetComponent<engine::Sprite>();
}

engine::ParticleSystem& Sparkles(Node& parent, const char* name, float radius, int rate) {
    Node& node = parent.CreateChild(name);
    engine::ParticleSystem& sparkles = node.AddComponent<engine::ParticleSystem>();
    sparkles.playOnAwake = false;
    // Above the slots, whose highest order is 11, the literal of slot 0.
    sparkles.sortingOrder = 12;
    engine::ParticleSettings& s = sparkles.main();
    s.duration = 1;
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {0.3f, 0.9f};
    s.startSize = {0.06f, 0.14f};
    s.startColor = {Color{1, 1, 0.8f, 1}, FLASH_COLOR, true};
    s.rateOverTime = static_cast<float>(rate);
    s.shapeRadius = radius;
    s.endSizeFactor = 0.2f;
    return sparkles;
}

// A slot: a tile that can flash, its literal and its sparkles.
void BuildSlot(NextDisplayController& display, size_t i) {
    Node& slot = display.node().CreateChild("Slot" + std::to_string(i));
    display.nextDisplayTransform[i] = slot;
    // Tiles get 10, 8 and 6 and their literals one more. The step of two lets the tile of slot 0
    // (10) cover the literal of slot 1 (9) as well as its tile.
    const int order = 10 - 2 * static_cast<int>(i);  // slot 0 covers the folded ones
    engine::Sprite& tile = slot.AddComponent<engine::Sprite>();
    tile.size = {TILE, TILE};
    tile.radius = 0.14f;
    tile.color = TILE_COLOR;
    tile.sortingOrder = order;
    engine::AnimationStates& anim = slot.AddComponent<engine::AnimationStates>();
    engine::AnimationStates::State flash;
    flash.duration = FLASH_PERIOD;
    flash.loop = true;
    flash.sample = [&tile](float seconds) {
        // A cosine wave: k is 0 at 0 s, 1 at 0.3 s and 0 again at 0.6 s, so the loop restarts
        // without a jump in colour.
        const float k =
            0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * seconds / FLASH_PERIOD);
        tile.color = Color::Lerp(TILE_COLOR, FLASH_COLOR, k);
    };
    anim.AddState(FLASH, std::move(flash));
    // Off until SetPowerup turns it on, so the tile keeps its plain colour.
    anim.SetEnabled(false);
    display.anims[i] = anim;
    engine::Text& literal = slot.CreateChild("Literal").AddComponent<engine::Text>();
    literal.size = {TILE, TILE};
    literal.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::AllLiteral);
    literal.settings.size = 0.56f;
    literal.settings.align = engine::TextAlign::Center;
    literal.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    literal.settings.wrap = false;
    literal.sortingOrder = order + 1;
    display.nextDisplayText[i] = literal;
    engine::ParticleSystem& sparkle = Sparkles(slot, "Sparkles", TILE / 2, 14);
    sparkle.node().SetActive(false);
    display.sparkles[i] = sparkle;
}

}  // namespace

void NextDisplayController::Start() {
    if (anims[0]) {
        // The resting colour that SetPowerup puts back. It must be read before slot 0 flashes, or
        // a colour from mid-flash would be kept; slot 0 can stand for the others because they are
        // built alike.
        origColor = SlotSprite(*anims[0]).color;
    }
}

// Entries past the third are ignored. A missing entry, or one with index 0, is logged and its slot
// keeps the literal it had: with two kanji, slots 0 and 1 change and slot 2 stays as it was.
void NextDisplayController::SetNextDisplays(const std::vector<Kanji>& listOfKanji) {
    for (size_t i = 0; i < SLOTS; ++i) {
        if (i < listOfKanji.size() && listOfKanji[i].Index() != 0) {
            nextDisplayText[i]->text = listOfKanji[i].Literal();
        } else {
            LOG_ERROR(NextDisplayController, "null kanji for SetNextDisplays. Index={}", i);
        }
    }
}

void NextDisplayController::SetPowerup(int index, bool isOn) {
    // An index outside the slots, or a slot without an animation, is ignored.
    if (index < 0 || static_cast<size_t>(index) >= anims.size() || !anims[index]) {
        return;
    }
    engine::AnimationStates& anim = *anims[index];
    if (isOn) {
        anim.SetEnabled(true);
        anim.Play(FLASH);
        // The sparkles' node is built inactive, so it is activated before it plays.
        sparkles[index]->node().SetActive(true);
        sparkles[index]->Play();
    } else {
        // The flash can stop anywhere in its cycle and would leave the tile tinted, so the colour
        // is put back by hand.
        SlotSprite(anim).color = origColor;
        anim.SetEnabled(false);
        sparkles[index]->Stop(true);
        sparkles[index]->node().SetActive(false);
    }
}

void NextDisplayController::TurnOffPowerups(int startIndex) {
    // A negative start counts as 0, and a start of 3 or more does nothing.
    for (int i = std::max(startIndex, 0); i < static_cast<int>(SLOTS); ++i) {
        SetPowerup(i, false);
    }
}

bool NextDisplayController::IsInSingleMode() const {
    // Reads the actual scale, whereas IsInTripleMode reads a flag set as a change begins. On the
    // way back from 0.88 to 1 both are false until the scale tween arrives, so one is not the
    // negation of the other.
    return node().localScale.x >= singleNextScale;
}

void NextDisplayController::BeginChange(bool toTriple) {
    isInTripleMode = toTriple;
    const uint64_t change = ++changeCount;
    particleTransitionEffect->node().SetActive(true);
    particleTransitionEffect->Play();
    engine::TweenScale(node(), toTriple ? tripleNextScale : singleNextScale, time);
    engine::TweenLocalMoveY(node(), toTriple ? tripleY : singleY, time);
    // Slot 2 moves first, in a quarter of the time (0.1875 s). Going to triple it slides, still
    // folded, to the place of slot 1; going to single it comes up from two steps down to that
    // place while it folds.
    Node& last = *nextDisplayTransform[2];
    if (!toTriple) {
        engine::TweenScaleY(last, 0, time * 0.25f);
    }
    // The tween may finish after the controller is gone, so the callback tests a Ref before it
    // touches this.
    engine::TweenLocalMoveY(last, deltaY, time * 0.25f)
        .OnComplete([this, self = engine::Ref<NextDisplayController>(*this), change, toTriple] {
            if (self) {
                SecondStage(change, toTriple);
            }
        });
}

void NextDisplayController::SecondStage(uint64_t change, bool toTriple) {
    // If the layout is switched back before the first move ends, the older callback carries 1
    // while changeCount is 2; running it would pull the slots towards the abandoned layout.
    if (change != changeCount) {
        return;
    }
    const float step = time * 0.25f;
    const float unfolded = toTriple ? 1.0f : 0.0f;
    Node& middle = *nextDisplayTransform[1];
    Node& last = *nextDisplayTransform[2];
    // To triple, slot 1 goes to -0.98 and slot 2 on to -1.96, both unfolding. To single, both
    // return to 0 behind slot 0; slot 2 needs no scale tween there because the first stage folded
    // it.
    engine::TweenLocalMoveY(middle, toTriple ? deltaY : 0, step);
    engine::TweenScaleY(middle, unfolded, step);
    engine::TweenLocalMoveY(last, toTriple ? 2 * deltaY : 0, step);
    if (toTriple) {
        engine::TweenScaleY(last, 1, step);
    }
    particleTransitionEffect->Stop();
}

void NextDisplayController::TransformFromSingleToTriple() {
    BeginChange(true);
}

void NextDisplayController::TransformFromTripleToSingle() {
    BeginChange(false);
}

const engine::Template<NextDisplayController> NextDisplayTemplate =
    [](Node& parent) -> NextDisplayController& {
    Node& node = parent.CreateChild("NextDisplay");
    NextDisplayController& display = node.AddComponent<NextDisplayController>();
    // Position and scale match the single layout, so IsInSingleMode holds from the start and
    // agrees with the flag's initial false.
    node.localPosition = {0, display.singleY, 0};
    node.localScale = engine::Vector3::One() * display.singleNextScale;
    const engine::UiText words("nextblock", "NEXT");
    engine::Text& caption =
        node.CreateChild(engine::UiText::NodeName(words.Key())).AddComponent<engine::Text>();
    caption.node().localPosition = {0, TILE / 2 + 0.2f, 0};
    caption.size = {1.4f, 0.3f};
    caption.text = words.Shown(caption.settings.richText);
    caption.color = TILE_COLOR;
    caption.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::Ui);
    caption.settings.size = 0.24f;
    caption.settings.align = engine::TextAlign::Center;
    caption.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    caption.settings.wrap = false;
    caption.sortingOrder = 10;
    for (size_t i = 0; i < NextDisplayController::SLOTS; ++i) {
        BuildSlot(display, i);
    }
    // Single mode: slots 1 and 2 folded behind slot 0.
    for (size_t i = 1; i < NextDisplayController::SLOTS; ++i) {
        // The same folded state that SecondStage leaves in single mode, so the first change to
        // triple starts like later ones.
        display.nextDisplayTransform[i]->localScale.y = 0;
    }
    engine::ParticleSystem& transition = Sparkles(node, "Transition", 1.2f, 40);
    transition.node().SetActive(false);
    display.particleTransitionEffect = transition;
    return display;
};

namespace {

const bool registered = engine::TemplateRegistry::Register("next display", NextDisplayTemplate);

}  // namespace

}  // namespace zorvane
