#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "src/language/Kanji.h"

#include "engine/core/Vector2.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/controller/round/RoundWaits.h"
#include "src/grid/model/GridPosition.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Node;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace zorvane {

class WordBreakHandler;

// What the player sees of one block: the literal on a tile, the reading line under it, the
// meaning callout above, the falling block's shadow, the sideways step, the power-up look and
// the merge, clear and shove animations.
class KanjiBlockView : public engine::Behaviour {
  public:
    static constexpr float m = GridGeometry::pitch;
    // The literal's height on the tile (tile units) with and without the reading line under it.
    static constexpr float furiganaTextDisplayY = 0.08f;
    static constexpr float noFuriganaTextDisplayY = 0.01f;
    static constexpr float calloutTime = 0.125f;
    static constexpr float settledCalloutTime = 1.25f;
    // Font sizes in the template's units (hundredths of a tile); the view scales them.
    static constexpr float furiganaTextDisplayFontSize = 175;
    static constexpr float noFuriganaTextDisplayFontSize = 195;
    static constexpr float furiganaTextDisplayFontSize_ns = 160;
    static constexpr float noFuriganaTextDisplayFontSize_ns = 177;

    // The hyphenation the callouts use; none hyphenates nothing.
    static inline engine::Ref<WordBreakHandler> wordBreaks;
    static void ResetClassState();

    // The block's children and their look, on `node`.
    static KanjiBlockView& Build(engine::Node& node);
    // The same tile on the interface (guides, explanations): `side` canvas units square.
    static engine::Image& BuildTile(engine::Node& node, std::string_view literal,
                                    engine::Color color, float side);
    // The callout's text: places to wrap after "-" and "/" and inside long words.
    static std::string FormatCallout(std::string_view fulltext, const WordBreakHandler* breaks);

    void SetTextDisplay(const Kanji& kanji, std::string kana, std::string romaji);
    void SetFuriganaState();
    void SetFuriganaView(bool hasFurigana);
    void SetShadow(bool isShadowOn);
    void SetColor(engine::Color color);
    engine::Color GetColor() const;
    void SetLiteralColor(engine::Color color);
    engine::Color LiteralColor() const;
    void SetCalloutTextDisplay(std::string_view fulltext);
    void SetCalloutTextColor(bool isStandalone);
    void ControlCallout(bool isOpening, bool isImmediate);
    // At the end of the frame, with the pop-up sound.
    void OpenCallout();
    void CloseCallout(bool isImmediate) { ControlCallout(false, isImmediate); }
    // Opens the callout for a while (a block just made).
    void ShowSettledKanjiCallout();
    void SetPowerupView(bool isOn);
    // The sideways step over the key time.
    void AnimateLateralMovement(engine::Vector3 newPosition);

    // ---- merge, clear and shove ----
    static constexpr float emphasisTime = 0.75f;
    static constexpr float vanishTime = RoundWaits::vanishTime;
    static constexpr engine::Color kanjiEmphasisColor{1, 0, 0, 0.5f};
    static constexpr engine::Color wordEmphasisColor{0, 0, 1, 0.5f};

    // The merge: tint and grow for `waitTime`, flash green, then settle into `color` while the
    // literal flips to the new kanji; `callback` runs when the flip ends. Unless a word or a
    // powered block took part, a copy of the tile flies to the meter cell (the next free cell
    // when `limitMeterIndex` is below 0).
    void AnimateColorAndText(engine::Color color, const Kanji& kanji, std::string kana,
                             std::string romaji, std::function<void()> callback, bool isWord,
                             bool wereAnyPoweredUp, float waitTime, int limitMeterIndex);
    // The clear: optional emphasis, then the block shrinks and fades on its way to
    // `newPosition` (the block's own space) and is destroyed once its particles have died.
    void AnimateMovement(engine::Vector3 newPosition, bool isWord, bool emphasis);
    // The shove of a word clear: the block recoils from the nearest listed object and returns.
    void BlowOut(const std::vector<engine::Ref<engine::Node>>& disturbanceObjects);
    void BlowOut(engine::Vector2 disturbanceOrigin);
    bool AreAnyParticlesAlive() const;
    bool IsReadyToDestroy() const { return isReadyToDestroy; }
    // The pending power-up's red overlay.
    void SetRedOverlay() { hasRedOverlay = true; }
    bool HasRedOverlay() const { return hasRedOverlay; }
    // Not pushed aside by a clear nearby.
    bool IsAtRest() const { return shoves == 0; }

    engine::Text& Literal() const { return *textDisplay; }
    engine::Text& Furigana() const { return *furiganaTextDisplay; }
    engine::Text& CalloutText() const { return *calloutTextDisplay; }
    engine::Node& Callout() const { return *calloutObject; }
    engine::Node& Sparkle() const { return *sparkle; }

  private:
    void Update() override;
    // Tints toward the emphasis colour and grows to 1.1 times over `duration`, frame by frame.
    engine::Routine Emphasise(float duration, bool isWord);
    void FlyToMeter(engine::Color color, int limitMeterIndex);

    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Ref<engine::Text> textDisplay;
    engine::Ref<engine::Text> furiganaTextDisplay;
    engine::Ref<engine::Text> calloutTextDisplay;
    engine::Ref<engine::Node> calloutObject;
    engine::Ref<engine::Node> sparkle;
    std::string furiganaKana;
    std::string furiganaRomaji;
    bool isStandalone = true;
    bool isShowingPowerup = false;
    engine::Color previousColor;
    std::vector<engine::Ref<engine::ParticleSystem>> particleObjects;
    bool isReadyToDestroy = false;
    bool hasRedOverlay = false;
    int shoves = 0;
};

}  // namespace zorvane
