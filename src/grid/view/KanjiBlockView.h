#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "src/grid/model/GridPosition.h"
#include "src/language/Kanji.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Sprite;
class Text;
}  // namespace engine

namespace zorvane {

class WordBreakHandler;

// What the player sees of one block: the literal on a tile, the reading line under it, the
// meaning callout above, the falling block's shadow, the sideways step and the power-up look.
class KanjiBlockView : public engine::Behaviour {
  public:
    // The grid's cell pitch: a block at rest has this uniform scale.
    static constexpr float m = 2;
    // The literal's height on the tile (tile units) with and without the reading line under it.
    static constexpr float furiganaTextDisplayY = 0.08f;
    static constexpr float noFuriganaTextDisplayY = 0.01f;
    static constexpr float calloutTime = 0.125f;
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
    void SetPowerupView(bool isOn);
    bool IsPoweredUp() const { return isPoweredUp; }
    // The sideways step over the key time; the callback runs when it ends.
    void AnimateLateralMovement(engine::Vector3 newPosition, std::function<void()> callback);
    // The clear animation towards a cell: the block shrinks and fades, then the callback runs and
    // the object goes.
    void AnimateMovement(GridPosition gridPosition, bool isWord, bool emphasis,
                         std::function<void()> callback, std::string emojiEmphasis = "");
    // The pending power-up's red overlay.
    void SetRedOverlay() { hasRedOverlay = true; }
    bool HasRedOverlay() const { return hasRedOverlay; }

    engine::Text& Literal() const { return *textDisplay; }
    engine::Text& Furigana() const { return *furiganaTextDisplay; }
    engine::Text& CalloutText() const { return *calloutTextDisplay; }
    engine::Node& Callout() const { return *calloutObject; }
    engine::Node& Sparkle() const { return *sparkle; }

  private:
    void Update() override;

    engine::Ref<engine::Sprite> spriteRenderer;
    engine::Ref<engine::Text> textDisplay;
    engine::Ref<engine::Text> furiganaTextDisplay;
    engine::Ref<engine::Text> calloutTextDisplay;
    engine::Ref<engine::Node> calloutObject;
    engine::Ref<engine::Node> sparkle;
    std::string furiganaKana;
    std::string furiganaRomaji;
    bool isStandalone = true;
    bool isPoweredUp = false;
    bool hasRedOverlay = false;
    engine::Color previousColor;
};

}  // namespace zorvane
