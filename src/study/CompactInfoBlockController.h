#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseLexigram.h"

#include <vector>

namespace zorvane {

class InfoBlockController;

// The gist of one kanji (white box) or word (pink box): literal, emoji, first meaning, first
// reading and how it is put together. A tap can open it in a detail block.
class CompactInfoBlockController : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr engine::Color WORD_COLOR{1, 0.6392157f, 0.64705884f, 1};
    static constexpr const char* NOT_A_KANJI_READING = "N/A (kanji part, not actual kanji)";

    JapaneseLexigram japaneseLexigram;
    engine::Color kanjiColor = engine::Color::White();
    engine::Color wordColor = WORD_COLOR;
    engine::Wired<engine::Image> boxContainerImage{this, "boxContainerImage"};
    engine::Wired<engine::Node> kanjiItems{this, "kanjiItems"};
    engine::Wired<engine::Node> wordItems{this, "wordItems"};
    engine::Wired<engine::Text> literalText{this, "literalText"};
    engine::Wired<engine::Text> emojiText{this, "emojiText"};
    engine::Wired<engine::Text> kanjiMeaningText{this, "kanjiMeaningText"};
    engine::Wired<engine::Text> kanjiReadingText{this, "kanjiReadingText"};
    engine::Wired<engine::Text> wordMeaningText{this, "wordMeaningText"};
    engine::Wired<engine::Text> wordReadingText{this, "wordReadingText"};
    // The equations may be left out of a card.
    engine::Ref<engine::Text> kanjiEquationText;
    engine::Ref<engine::Text> wordEquationText;
    engine::Font mainLiteralFont;
    engine::Font allLiteralFont;
    std::vector<engine::Font> labelFonts;
    std::vector<engine::Font> boxFonts;
    std::vector<engine::Ref<engine::Text>> labelTexts;
    std::vector<engine::Ref<engine::Text>> boxTexts;
    engine::Wired<engine::Button> button{this, "button"};
    engine::Wired<engine::Node> deselectedOverlay{this, "deselectedOverlay"};
    engine::Ref<engine::Node> newSash;

    virtual ~CompactInfoBlockController() = default;
    virtual void Setup(const JapaneseLexigram& lexigram);
    // A tap opens the card's item in that block and records it there.
    void SetupButton(InfoBlockController& block);
    void SetNewSash(bool isMarkedAsNew);
    void SetDeselected(bool isDeselected);

  protected:
    // Fonts, the item, which group shows, the box colour, the literal and the emoji line.
    void ShowItem(const JapaneseLexigram& lexigram);
    static std::string EmojiLine(const Kanji& k);
    static std::string Trimmed(std::string_view text);
};

// The card on a panel of its own, 700 × 400 units.
extern const engine::Template<CompactInfoBlockController> CompactInfoBlockTemplate;

}  // namespace zorvane
