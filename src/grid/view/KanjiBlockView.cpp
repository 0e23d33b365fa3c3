/*
 * Builds a block's tile, literal, reading line, callout and bursts, and plays its animations.
 * Build wires the parts that the other methods use without checking. Merging, clearing and shoving
 * run as routines that start tweens and go on after the call returns, so their callbacks test a
 * reference to the view or node first. Clearing ends in a flag that Update watches: the node is
 * destroyed there, once the bursts have died out.
 */
#include "src/grid/view/KanjiBlockView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/store/Prefs.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/language/WordBreakHandler.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvane {

using engine::Color;
using engine::Node;
using engine::Text;

namespace {

const bool registered =
    engine::ClassState::Register("KanjiBlockView", &KanjiBlockView::ResetClassState);

constexpr float TILE = 0.92f;
constexpr float TILE_RADIUS = 0.16f;
constexpr float LITERAL_SIZE = 0.6f;
const engine::CornerColors TILE_SHADE{Color{1, 1, 1, 1}, Color{1, 1, 1, 1},
                                      Color{0.8f, 0.8f, 0.8f, 1}, Color{0.8f, 0.8f, 0.8f, 1}};
// Template font sizes are hundredths of this many local units.
constexpr float FONT_UNIT = 0.0027f;
constexpr Color POWERUP_FLASH{1, 0.82f, 0.2f, 1};
constexpr Color MERGE_FLASH{0, 1, 0, 1};
// Farther than this from a cleared block, a block is not shoved.
constexpr float SHOVE_REACH = 3;
constexpr float SHOVE_TIME = 0.5f;

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// One burst that outlives the 0.5 s fade, so the block goes only after its callback ran.
engine::ParticleSystem& AddBurst(Node& parent, const char* name, Color color, float speed) {
    Node& node = parent.CreateChild(name);
    engine::ParticleSystem& burst = node.AddComponent<engine::ParticleSystem>();
    burst.playOnAwake = false;
    burst.sortingOrder = 8;
    engine::ParticleSettings& s = burst.main();
    s.duration = 0.05f;
    s.looping = false;
    s.rateOverTime = 0;
    // All 14 particles come at time zero; the emission rate is 0, so no more follow.
    s.bursts = {{0, 14}};
    s.startLifetime = {0.6f, 0.9f};
    s.startSpeed = {speed * 0.5f, speed};
    s.startSize = {0.12f, 0.28f};
    s.startColor = {color, Color{1, 1, 1, 1}, false};
    s.endSizeFactor = 0.2f;
    // Stays off until AnimateMovement switches the node on and plays the burst.
    node.SetActive(false);
    return burst;
}

Text& AddText(Node& parent, const char* name, engine::Vector2 size, float fontSize,
              engine::FontRole role) {
    Text& text = parent.CreateChild(name).AddComponent<Text>();
    text.isVerbatim = true;  // literals, readings and meanings: the data's own words
    text.size = size;
    text.settings.font = engine::FontLibrary::Shared().Role(role);
    text.settings.size = fontSize;
    text.settings.align = engine::TextAlign::Center;
    text.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    text.sortingOrder = 4;
    return text;
}

// Strips blanks only, not tabs or line breaks, and text made of blanks alone gives an empty
// string. For " to go " the first letter is at 1 and the last at 5, so 5 - 1 + 1 = 5 characters
// are kept.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The search goes on behind the inserted text, so replacing "-" with "- " ends although the new
// text contains the old. `what` must not be empty, or the loop would never finish.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

void KanjiBlockView::ResetClassState() {
    wordBreaks.Reset();
}

// The scale is set on the block's root, so the sizes and offsets below are in its local units and
// grow or shrink with it.
KanjiBlockView& KanjiBlockView::Build(Node& node) {
    node.localScale = {m, m, m};
    KanjiBlockView& view = node.AddComponent<KanjiBlockView>();
    engine::Sprite& tile = node.CreateChild("Tile").AddComponent<engine::Sprite>();
    tile.size = {TILE, TILE};
    tile.radius = TILE_RADIUS;
    tile.sortingOrder = 3;
    tile.gradient = TILE_SHADE;
    view.spriteRenderer = tile;
    Node& sparkle = node.CreateChild("Sparkle");
    engine::Sprite& ring = sparkle.AddComponent<engine::Sprite>();
    // The ring is 0.03 larger than the tile on each side, and its corner radius grows by the same
    // 0.03, from 0.16 to 0.19, so the gap stays even round the corners.
    ring.size = {TILE + 0.06f, TILE + 0.06f};
    ring.radius = 0.19f;
    ring.outline = 0.035f;
    ring.color = POWERUP_FLASH;
    ring.sortingOrder = 5;
    sparkle.SetActive(false);
    view.sparkle = sparkle;
    view.textDisplay =
        AddText(node, "Literal", {TILE, 0.7f}, LITERAL_SIZE, engine::FontRole::AllLiteral);
    view.textDisplay->settings.wrap = false;
    Text& furigana = AddText(node, "Furigana", {TILE, 0.2f}, 0.115f, engine::FontRole::Ui);
    // With a height of 0.2 the line covers -0.41 to -0.21, just inside the tile's lower edge at
    // -0.46.
    furigana.node().localPosition = {0, -0.31f, 0};
    furigana.color = {1, 1, 1, 0.9f};
    furigana.settings.wrap = false;
    view.furiganaTextDisplay = furigana;

    Node& callout = node.CreateChild("Callout");
    callout.localPosition = {0, 0.8f, 0};
    // Zero width means closed; ControlCallout reads this same value to tell whether there is
    // anything to close.
    callout.localScale = {0, 1, 1};
    engine::Sprite& bubble = callout.AddComponent<engine::Sprite>();
    bubble.size = {1.6f, 0.5f};
    bubble.radius = 0.12f;
    bubble.color = {1, 1, 1, 0.95f};
    // Under every block's tile (3): a settled block's callout reaches into the cell above it,
    // where the next block falls and lands, and must not hide it.
    bubble.sortingOrder = 2;
    Text& calloutText = AddText(callout, "Text", {1.5f, 0.46f}, 0.15f, engine::FontRole::Ui);
    // AddText puts text at 4, above the tiles, so it has to be lowered along with its bubble.
    calloutText.sortingOrder = 2;
    view.calloutTextDisplay = calloutText;
    view.calloutObject = callout;
    view.particleObjects = {AddBurst(node, "Burst", Color{1, 1, 1, 1}, 3),
                            AddBurst(node, "PowerupBurst", POWERUP_FLASH, 5)};
    return view;
}

// The interface version of the tile, for a node with a RectTransform. Corner and literal keep the
// proportions of the grid tile: a side of 92 gives a radius of 92 * 0.16 / 0.92 = 16 and a literal
// size of 60.
engine::Image& KanjiBlockView::BuildTile(Node& node, std::string_view literal, Color color,
                                         float side) {
    engine::RectTransform::Of(node).SetSizeWithCurrentAnchors(
        engine::RectTransform::Axis::Horizontal, side);
    engine::RectTransform::Of(node).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                              side);
    engine::Image& tile = node.AddComponent<engine::Image>();
    tile.color = color;
    tile.radius = side * TILE_RADIUS / TILE;
    tile.gradient = TILE_SHADE;
    Node& label = node.CreateChild("Literal");
    engine::RectTransform::Of(label).Stretch();
    Text& text = label.AddComponent<Text>();
    text.text = std::string(literal);
    text.isVerbatim = true;
    // The label covers the whole tile and would otherwise take the pointer hits meant for the
    // image under it.
    text.raycastTarget = false;
    text.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::AllLiteral);
    text.settings.size = side * LITERAL_SIZE / TILE;
    text.settings.align = engine::TextAlign::Center;
    text.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    text.settings.wrap = false;
    return tile;
}

void KanjiBlockView::SetTextDisplay(const Kanji& kanji, std::string kana, std::string romaji) {
    // Must be set before SetFuriganaState, which leads to SetFuriganaView, where the font size
    // depends on it.
    isStandalone = kanji.IsStandalone();
    textDisplay->text = kanji.Literal();
    furiganaKana = std::move(kana);
    // Both readings are kept so that SetFuriganaState can be called again after the preference
    // changes, without the kanji. Only the romaji loses its round brackets.
    furiganaRomaji = ReplaceAll(ReplaceAll(std::move(romaji), "(", ""), ")", "");
    SetFuriganaState();
}

// Reads the preference anew at each call. "none" hides the line and "kana" shows the kana; any
// other value, like a missing one, shows the romaji.
void KanjiBlockView::SetFuriganaState() {
    const std::string mode = engine::Prefs::GetString("furiganaState", "romaji");
    if (mode == "none") {
        furiganaTextDisplay->text.clear();
        SetFuriganaView(false);
        return;
    }
    SetFuriganaView(true);
    furiganaTextDisplay->text = mode == "kana" ? furiganaKana : furiganaRomaji;
}

// Moves and resizes the literal to suit the room left by the reading line, with separate sizes for
// components. Template sizes are converted here: 200 would become 200 * 0.0027 = 0.54 local units.
void KanjiBlockView::SetFuriganaView(bool hasFurigana) {
    Node& literal = textDisplay->node();
    literal.localPosition.y = hasFurigana ? furiganaTextDisplayY : noFuriganaTextDisplayY;
    const float size =
        isStandalone
            ? (hasFurigana ? furiganaTextDisplayFontSize : noFuriganaTextDisplayFontSize)
            : (hasFurigana ? furiganaTextDisplayFontSize_ns : noFuriganaTextDisplayFontSize_ns);
    textDisplay->settings.size = size * FONT_UNIT;
    furiganaTextDisplay->node().SetActive(hasFurigana);
}

void KanjiBlockView::SetShadow(bool isShadowOn) {
    if (isShadowOn) {
        textDisplay->shadow = engine::TextShadow{{0.035f, 0.035f}, {0, 0, 0, 0.55f}};
    } else {
        textDisplay->shadow.reset();
    }
}

void KanjiBlockView::SetColor(Color color) {
    spriteRenderer->color = color;
}

Color KanjiBlockView::GetColor() const {
    return spriteRenderer->color;
}

void KanjiBlockView::SetLiteralColor(Color color) {
    textDisplay->color = color;
}

Color KanjiBlockView::LiteralColor() const {
    return textDisplay->color;
}

// Adds blanks where a long meaning may wrap. "well-known" becomes "well- known" and skips the word
// loop; "yes/no" becomes "yes/ no" and goes through it word by word. Without a break handler long
// words stay whole.
std::string KanjiBlockView::FormatCallout(std::string_view fulltext,
                                          const WordBreakHandler* breaks) {
    std::string text;
    if (fulltext.find('-') != std::string_view::npos) {
        text = ReplaceAll(Trimmed(fulltext), "-", "- ");
    } else {
        const std::string spaced = ReplaceAll(Trimmed(fulltext), "/", "/ ");
        size_t start = 0;
        while (start <= spaced.size()) {
            // When no blank is left, find returns npos and the minimum turns it into the text's
            // end. The next start then lies one past the end, which stops the loop.
            const size_t end = std::min(spaced.find(' ', start), spaced.size());
            std::string piece = spaced.substr(start, end - start);
            // The size counts bytes, so letters outside ASCII weigh more than one. A word of 10
            // bytes is hyphenated with a limit of 5.
            if (piece.size() >= 8 && breaks) {
                // The hyphenation may already leave a blank after its break.
                piece = ReplaceAll(
                    ReplaceAll(breaks->Hyphenate(piece, static_cast<int>(piece.size() / 2)), "-",
                               "- "),
                    "-  ", "- ");
            }
            text += piece + " ";
            start = end + 1;
        }
    }
    text = Trimmed(text);
    // Brackets go only when the text opens with one: "(go) up" becomes "go up", but "go (up)"
    // stays as it is. The test for empty text must come first, since front() needs a character.
    if (!text.empty() && text.front() == '(') {
        text = ReplaceAll(ReplaceAll(text, "(", ""), ")", "");
    }
    return text;
}

void KanjiBlockView::SetCalloutTextDisplay(std::string_view fulltext) {
    calloutTextDisplay->text = FormatCallout(fulltext, wordBreaks.Get());
}

void KanjiBlockView::SetCalloutTextColor(bool standalone) {
    calloutTextDisplay->color = standalone ? Color{0, 0, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1};
}

// Opening changes only the width and does not switch the node on, so the caller must do that
// first, as ShowSettledKanjiCallout does. Closing switches it off, at once or when the tween ends.
void KanjiBlockView::ControlCallout(bool isOpening, bool isImmediate) {
    Node& callout = *calloutObject;
    // An earlier tween may still be moving the width the other way, so it is stopped before the
    // new target is set.
    engine::KillTweens(callout);
    const float x = isOpening ? 1.0f : 0.0f;
    // Closing one that is shut already (the grid's settled blocks at every landing) needs no
    // tween.
    if (isImmediate || (!isOpening && callout.localScale.x == 0)) {
        callout.localScale.x = x;
        if (!isOpening) {
            callout.SetActive(false);
        }
        return;
    }
    engine::Tween tween = engine::TweenScaleX(callout, x, calloutTime);
    if (!isOpening) {
        tween.OnComplete([callout = engine::Ref<Node>(callout)] {
            if (callout) {
                callout->SetActive(false);
            }
        });
    }
}

void KanjiBlockView::OpenCallout() {
    StartRoutine([this]() -> engine::Routine {
        // The sound and the opening wait for the end of the frame, so the callout is not yet open
        // when this method returns.
        co_await engine::EndOfFrame();
        if (AudioManager* audio = Managers::Audio()) {
            audio->PlayPopUpOpenSound(0);
        }
        ControlCallout(true, false);
    });
}

// Both routines start now, so the wait runs alongside the opening: settledCalloutTime covers the
// opening as well as the time spent fully open.
void KanjiBlockView::ShowSettledKanjiCallout() {
    calloutObject->SetActive(true);
    OpenCallout();
    StartRoutine([this]() -> engine::Routine {
        co_await engine::Wait(settledCalloutTime);
        ControlCallout(false, false);
    });
}

void KanjiBlockView::SetPowerupView(bool isOn) {
    isShowingPowerup = isOn;
    if (isOn) {
        // Takes the tile's present colour as the base of the flash, so calls must alternate.
        // Switching on again while flashing would store a half-gold colour, and switching off
        // without having been on would apply whatever was stored last.
        previousColor = GetColor();
    } else {
        SetColor(previousColor);
    }
    sparkle->SetActive(isOn);
}

// The power-up look flashes the tile towards gold; a cleared block goes once its particles
// have died.
void KanjiBlockView::Update() {
    if (isReadyToDestroy && !AreAnyParticlesAlive()) {
        engine::Destroy(node());
        return;
    }
    if (!isShowingPowerup) {
        return;
    }
    // Runs from 0 to 1 and back once a second: at 0.25 s the sine is 1 and the tile is fully gold,
    // at 0.75 s it is -1 and the tile has its own colour.
    const float wave =
        0.5f + 0.5f * static_cast<float>(std::sin(engine::Time::time * 2 * std::numbers::pi));
    // Blends from the stored colour rather than the current one, so the result does not drift from
    // frame to frame.
    SetColor(previousColor + (POWERUP_FLASH - previousColor) * wave);
}

void KanjiBlockView::AnimateLateralMovement(engine::Vector3 newPosition) {
    engine::TweenLocalMove(node(), newPosition, InputManager::GetKeyTimeLimit())
        .SetEase(engine::Ease::OutQuad);
}

// ---- merge, clear and shove ----

engine::Routine KanjiBlockView::Emphasise(float duration, bool isWord) {
    // Colour and scale are read once at the start, and each frame is worked out from them, so
    // rounding does not build up.
    const Color from = GetColor();
    const Color target = isWord ? wordEmphasisColor : kanjiEmphasisColor;
    const float s = node().localScale.x;
    // With a duration of 0.5 s and frames of 0.125 s the share is 0, 0.25, 0.5 and 0.75, so the
    // last step reaches 1.075 times the scale, not quite 1.1. A duration of zero skips the loop
    // and with it the division.
    for (float e = 0; e < duration; e += engine::Time::deltaTime) {
        const float k = std::clamp(e / duration, 0.0f, 1.0f);
        SetColor(from + (target - from) * k);
        const float scale = s + (1.1f * s - s) * k;
        node().localScale = {scale, scale, scale};
        co_await engine::NextFrame();
    }
}

void KanjiBlockView::AnimateColorAndText(Color color, const Kanji& kanji, std::string kana,
                                         std::string romaji, std::function<void()> callback,
                                         bool isWord, bool wereAnyPoweredUp, float waitTime,
                                         int limitMeterIndex) {
    // The routine goes on after the call has returned, so the kanji and strings are held by value.
    // It is mutable so that the callback can be moved out.
    StartRoutine([this, color, kanji, kana = std::move(kana), romaji = std::move(romaji),
                  callback = std::move(callback), isWord, wereAnyPoweredUp, waitTime,
                  limitMeterIndex]() mutable -> engine::Routine {
        if (waitTime > 0) {
            co_await Emphasise(waitTime, isWord);
        }
        co_await engine::NextFrame();
        Node& literal = textDisplay->node();
        // The literal's width is remembered so the flip below can bring it back to the same scale.
        const float f = literal.localScale.x;
        // Jumps to one and a half times the scale it then shrinks back to, which gives the merge
        // its pop.
        node().localScale = {1.5f * m, 1.5f * m, 1.5f * m};
        SetLiteralColor(MERGE_FLASH);
        // These tweens write straight into component fields, so they are tied to the node's life
        // token.
        const std::weak_ptr<void> life = node().LifeToken();
        engine::Tween::ToField(spriteRenderer->color, color, vanishTime, life);
        engine::TweenScale(node(), m, vanishTime);
        engine::Tween::ToField(textDisplay->color, Color{1, 1, 1, 1}, vanishTime, life);
        // Turns the literal over like a card: half the time narrows it to nothing, the text is
        // swapped while it has no width, and the other half widens it. The callback comes last,
        // after the new kanji is fully shown.
        engine::Sequence::Create()
            .Append(engine::TweenScale(literal, {0, f, f}, vanishTime / 2))
            .AppendCallback([this, kanji, kana, romaji] { SetTextDisplay(kanji, kana, romaji); })
            .Append(engine::TweenScale(literal, {f, f, f}, vanishTime / 2))
            .AppendCallback(std::move(callback));
        // Only a plain kanji merge feeds the meter; a word, or a merge with a powered-up block,
        // sends nothing.
        if (!isWord && !wereAnyPoweredUp) {
            FlyToMeter(color, limitMeterIndex);
        }
    });
}

void KanjiBlockView::FlyToMeter(Color color, int limitMeterIndex) {
    // A sibling of the block, not a child, so its local position can be copied as it is and the
    // block's later moves or removal do not affect it.
    Node& copy = node().parent()->CreateChild("MeterProjectile");
    engine::Sprite& sprite = copy.AddComponent<engine::Sprite>();
    sprite.size = spriteRenderer->size;
    sprite.radius = spriteRenderer->radius;
    // The block's tile is at 3, so the projectile is at 9, above the bursts at 8.
    sprite.sortingOrder = spriteRenderer->sortingOrder + 6;
    sprite.color = color;
    copy.localPosition = node().localPosition;
    // The block was just blown up to 1.5 times its settled scale, so half of that starts the
    // projectile at 0.75 of it.
    copy.localScale = node().localScale * 0.5f;
    // A negative index means the meter's next position; otherwise the position of that index is
    // the target. It is read once, at launch.
    const engine::Vector3 cell = limitMeterIndex < 0
                                     ? LimitMeterView::GetPositionOfNext()
                                     : LimitMeterView::GetPositionByIndex(limitMeterIndex);
    const engine::Ref<Node> flying(copy);
    engine::TweenMove(copy, cell, vanishTime)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([flying] {
            if (!flying) {
                return;
            }
            // On arrival it grows to full scale while fading, both over 0.25 s, and the end of the
            // fade destroys it.
            engine::TweenScale(*flying, 1, 0.25f);
            engine::Sprite* tile = flying->GetComponent<engine::Sprite>();
            engine::Tween::ToField(tile->color, WithAlpha(tile->color, 0), 0.25f,
                                   flying->LifeToken())
                .OnComplete([flying] {
                    if (flying) {
                        engine::Destroy(*flying);
                    }
                });
        });
}

void KanjiBlockView::AnimateMovement(engine::Vector3 newPosition, bool isWord, bool emphasis) {
    if (isShowingPowerup) {
        // Update repaints the tile on every frame while the power-up look is on and would undo the
        // fade, so it is switched off first. The test above keeps an ordinary block from getting a
        // stale stored colour.
        SetPowerupView(false);
    }
    StartRoutine([this, newPosition, isWord, emphasis]() -> engine::Routine {
        if (emphasis) {
            co_await Emphasise(emphasisTime, isWord);
        }
        co_await engine::NextFrame();
        // Both bursts play, the gold one too, whether or not the block was powered up. Their nodes
        // were built inactive and must be switched on before Play.
        for (const engine::Ref<engine::ParticleSystem>& particles : particleObjects) {
            if (particles) {
                particles->node().SetActive(true);
                particles->Play();
            }
        }
        const std::weak_ptr<void> life = node().LifeToken();
        engine::Tween::ToField(textDisplay->color, WithAlpha(textDisplay->color, 0), vanishTime,
                               life);
        engine::Tween::ToField(furiganaTextDisplay->color, WithAlpha(furiganaTextDisplay->color, 0),
                               vanishTime, life);
        // The block drifts to its target and shrinks to half while it fades, all over the same
        // time.
        engine::TweenLocalMove(node(), newPosition, vanishTime);
        engine::TweenScale(node(), 0.5f * m, vanishTime);
        // The block may go only after the fade: before, it would stay a ghost that the round
        // still draws.
        engine::Tween::ToField(spriteRenderer->color, WithAlpha(GetColor(), 0), vanishTime, life)
            .OnComplete([this, alive = engine::Ref<KanjiBlockView>(*this)] {
                // Members may be used only while the view still exists, so this test stands before
                // the first of them.
                if (!alive) {
                    return;
                }
                for (const engine::Ref<engine::ParticleSystem>& particles : particleObjects) {
                    if (particles) {
                        particles->Stop();
                    }
                }
                // Only marks the block; Update destroys it once the particles still in the air
                // have died.
                isReadyToDestroy = true;
            });
    });
}

bool KanjiBlockView::AreAnyParticlesAlive() const {
    return std::any_of(particleObjects.begin(), particleObjects.end(),
                       [](const engine::Ref<engine::ParticleSystem>& particles) {
                           return particles && particles->IsAlive();
                       });
}

void KanjiBlockView::BlowOut(const std::vector<engine::Ref<Node>>& disturbanceObjects) {
    const engine::Vector3 at = node().localPosition;
    // Starts at the block's own position, so if no object in the list is alive the distance is 0
    // and the overload below does nothing.
    engine::Vector2 origin{at.x, at.y};
    float nearest = INFINITY;
    for (const engine::Ref<Node>& object : disturbanceObjects) {
        if (!object) {
            continue;
        }
        const engine::Vector3 p = object->localPosition;
        const float d = std::hypot(p.x - at.x, p.y - at.y);
        if (d <= nearest) {  // on a tie the later object wins
            nearest = d;
            origin = {p.x, p.y};
        }
    }
    BlowOut(origin);
}

void KanjiBlockView::BlowOut(engine::Vector2 disturbanceOrigin) {
    const engine::Vector3 p0 = node().localPosition;
    const float dx = p0.x - disturbanceOrigin.x;
    const float dy = p0.y - disturbanceOrigin.y;
    const float d = std::hypot(dx, dy);
    // A block at the origin itself has no direction to go, and one beyond 3 units is out of reach.
    if (d == 0 || d > SHOVE_REACH) {
        return;
    }
    // The push is half a unit straight away from the origin: a block 2 to the right of it gets (1,
    // 0) * 0.5 = (0.5, 0). At a tiny distance the push is zero, but the turn and scaling still
    // run.
    const engine::Vector3 away =
        d < 0.00001f ? engine::Vector3{} : engine::Vector3{dx / d, dy / d, 0} * 0.5f;
    // Counts the shoves still running; each is taken off when its way back has ended, about 0.6 s
    // later.
    ++shoves;
    StartRoutine([this, p0, d, away]() -> engine::Routine {
        engine::TweenLocalRotate(node(), {0, 0, 12.5f}, SHOVE_TIME);
        // The scale follows the distance up to a cap: 0.75 at distance 1, 1.5 at 2, and 2 instead
        // of 2.25 at 3.
        engine::TweenScale(node(), std::min(0.75f * d, 2.0f), SHOVE_TIME);
        engine::TweenLocalMove(node(), {p0.x + away.x, p0.y + away.y, 0}, SHOVE_TIME);
        // The way back starts after 0.1 s, when the 0.5 s outward tweens have run a fifth of their
        // time, so the block only jolts.
        co_await engine::Wait(0.1);
        engine::TweenLocalRotate(node(), {0, 0, 0}, SHOVE_TIME);
        engine::TweenScale(node(), m, SHOVE_TIME);
        // Returns to the position stored before the shove, so the block ends where it began.
        engine::TweenLocalMove(node(), p0, SHOVE_TIME)
            .OnComplete([this, alive = engine::Ref<KanjiBlockView>(*this)] {
                if (alive) {
                    --shoves;
                }
            });
    });
}

}  // namespace zorvane
