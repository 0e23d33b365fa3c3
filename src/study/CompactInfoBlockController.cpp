/*
 * Fills a small tappable card with either a kanji or a word and opens that item in a full info
 * block when tapped. Setup stores the item through ShowItem and then writes the meaning, reading
 * and equation; the handler made by SetupButton reads the stored item at the time of the tap. One
 * card can thus be given new items without being wired again. The template at the end builds the
 * node tree and connects the fields these methods write to.
 */
#include "src/study/CompactInfoBlockController.h"

#include "engine/sys/Analytics.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiControl.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/ShellLooks.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockLayout.h"
#include "src/study/KanjiInfoBlockController.h"
#include "src/study/WordInfoBlockController.h"

namespace zorvane {

namespace {

// The first definition up to its first "/", without parenthesised parts, capitalised.
std::string FirstDefinition(const JapaneseWord& w) {
    // Without a "/" find returns npos and substr keeps the whole text. Trimming comes last because
    // dropping a parenthesis can leave a space behind: "to eat (food)/to dine" becomes "To eat".
    const std::string definition = w.GetDefinition(0, false, true);
    return std::string(WhiteSpace::Trim(std::string_view(StringUtility::UppercaseFirst(
        StringUtility::RemoveParentheticals(definition.substr(0, definition.find('/')), true)))));
}

}  // namespace

// Returns a string of its own, so the result may outlive a temporary passed in.
std::string CompactInfoBlockController::Trimmed(std::string_view text) {
    return std::string(WhiteSpace::Trim(text));
}

// The line-height tag is written even when emoji are switched off, so the text is then the bare
// tag and not empty.
std::string CompactInfoBlockController::EmojiLine(const Kanji& k) {
    return "<line-height=70%>" + (SettingsMenu::AreEmojiEnabled() ? k.Emoji() : "");
}

// Expects an item that is not null, as it dereferences the kanji or the word; Setup checks this
// first. The listed fonts are applied before the literal's own font is chosen, so that choice has
// the last word.
void CompactInfoBlockController::ShowItem(const JapaneseLexigram& lexigram) {
    InfoBlockLayout::ApplyFonts(labelTexts, labelFonts);
    InfoBlockLayout::ApplyFonts(boxTexts, boxFonts);
    japaneseLexigram = lexigram;
    kanjiItems->SetActive(lexigram.isKanji);
    wordItems->SetActive(!lexigram.isKanji);
    boxContainerImage->color = lexigram.isKanji ? kanjiColor : wordColor;
    if (lexigram.isKanji) {
        const Kanji& k = *lexigram.kanji;
        // Parts that do not stand alone as kanji get the other font.
        literalText->settings.font = k.IsStandalone() ? mainLiteralFont : allLiteralFont;
        literalText->text = k.Literal();
        emojiText->text = EmojiLine(k);
    } else {
        literalText->settings.font = mainLiteralFont;
        literalText->text = lexigram.word->Literal();
        // A card reused for a word would otherwise still show the emoji of the kanji before it.
        emojiText->text.clear();
    }
}

// A null item changes nothing: the card goes on showing, and opening, the item it had.
void CompactInfoBlockController::Setup(const JapaneseLexigram& lexigram) {
    if (lexigram.IsNull()) {
        return;
    }
    ShowItem(lexigram);
    if (lexigram.isKanji) {
        const Kanji& k = *lexigram.kanji;
        kanjiMeaningText->text =
            Trimmed(StringUtility::UppercaseFirst(k.GetFirstMeaning(false, true)));
        // A part that is not standalone gets the fixed placeholder in place of a reading.
        kanjiReadingText->text = k.IsStandalone()
                                     ? Trimmed(KanjiControl::GetFirstReading_MessageDisplay(
                                           k, Kanji::ReadingReturnType::ROMAJI_AND_KANA))
                                     : NOT_A_KANJI_READING;
        // The equation label is optional for kanji and words alike.
        if (kanjiEquationText) {
            kanjiEquationText->text = Trimmed(k.GetKanjiEquation(false, true, false));
        }
        return;
    }
    const JapaneseWord& w = *lexigram.word;
    wordMeaningText->text = FirstDefinition(w);
    wordReadingText->text = Trimmed(w.GetPronunciation(0));
    if (wordEquationText) {
        wordEquationText->text = Trimmed(w.GetEquation(true));
    }
}

void CompactInfoBlockController::SetupButton(InfoBlockController& block) {
    // Cards are reused, and without clearing, a second call would leave two handlers on the button
    // and load the item twice per tap.
    button->onClick.Clear();
    // The block is held through a Ref and looked up on each tap, so a card that outlives its block
    // does nothing instead of using a dangling reference.
    button->onClick.Add([this, target = engine::Ref<InfoBlockController>(block)] {
        InfoBlockController* host = target.Get();
        if (!host || japaneseLexigram.IsNull()) {
            return;
        }
        // Both sub-blocks are reset, whichever kind the item is, before the new one is loaded.
        host->kanjiInfoBlockController->ResetConfiguration();
        host->wordInfoBlockController->ResetConfiguration();
        host->SetCurrentInfoBox();
        host->LoadLexigram(japaneseLexigram, false, false);
        const std::optional<Kanji>& source = host->kanjiInfoBlockController->kanji;
        // The source is reported as 0 when the kanji block holds no kanji.
        engine::Analytics::CustomEvent("CompactInfoBlockController.ClickScrollableWord",
                                       {{"sourceKanji", source ? source->Index() : 0},
                                        {"word", japaneseLexigram.ToLiteralString()}});
    });
}

void CompactInfoBlockController::SetNewSash(bool isMarkedAsNew) {
    // The sash is optional; cards from the template below have none.
    if (newSash) {
        newSash->SetActive(isMarkedAsNew);
    }
}

void CompactInfoBlockController::SetDeselected(bool isDeselected) {
    deselectedOverlay->SetActive(isDeselected);
}

// The box keeps its white or pink in both themes, so its texts are dark.
const engine::Template<CompactInfoBlockController> CompactInfoBlockTemplate =
    [](engine::Node& parent) -> CompactInfoBlockController& {
    using namespace engine;
    UiBuilder ui;
    const ShellLooks& looks = ShellLooks::Get();
    ButtonStyle face = looks.secondary;
    face.face = looks.band;
    auto card = ui.Button(parent, "CompactInfoBlock", UiText::Verbatim(""), face).Size({700, 400});
    CompactInfoBlockController& c = card.Add<CompactInfoBlockController>();
    c.button = *card;
    c.boxContainerImage = card.node().GetComponent<Image>();
    c.mainLiteralFont = FontLibrary::Shared().Role(FontRole::Kanji);
    c.allLiteralFont = FontLibrary::Shared().Role(FontRole::AllLiteral);
    const Color ink{0.16f, 0.16f, 0.18f, 1};
    // Builds an empty label under the given node and forces the dark ink over whatever colour the
    // style brings.
    auto text = [&](Node& under, const char* name, Vector2 at, Vector2 size, TextStyle style) {
        return ui.Label(under, name, UiText::Verbatim(""), style.Coloured(ink)).At(at, size);
    };
    text(card, "Literal", {-190, 20}, {300, 300}, looks.heading.Sized(150).Centred())
        .Into(c.literalText);
    text(card, "Emoji", {-300, 150}, {90, 90}, looks.label.Sized(56)).Into(c.emojiText);
    // Pointers to the card's fields let one loop build and connect both groups. They use the same
    // places on the card, which works because ShowItem shows one and hides the other.
    const struct {
        const char* name;
        Ref<Node>* items;
        Ref<Text>* meaning;
        Ref<Text>* reading;
        Ref<Text>* equation;
    } groups[] = {
        {"KanjiItems", &c.kanjiItems, &c.kanjiMeaningText, &c.kanjiReadingText,
         &c.kanjiEquationText},
        {"WordItems", &c.wordItems, &c.wordMeaningText, &c.wordReadingText, &c.wordEquationText}};
    for (const auto& group : groups) {
        auto items = ui.Box(card, group.name).Stretch();
        *group.items = items.node();
        // Meaning and reading start at x 150 - 190 = -40, exactly where the literal's box ends
        // (-190 + 150).
        text(items, "Meaning", {150, 100}, {380, 110}, looks.heading).Into(*group.meaning);
        text(items, "Reading", {150, 10}, {380, 70}, looks.label).Into(*group.reading);
        text(items, "Equation", {0, -140}, {660, 90}, looks.label.Centred()).Into(*group.equation);
    }
    // Added last so that it dims the texts as well as the card, and hidden until SetDeselected
    // asks for it.
    auto overlay = ui.Panel(card, "DeselectedOverlay", looks.dim).Stretch();
    c.deselectedOverlay = overlay.node();
    overlay.node().SetActive(false);
    return c;
};

namespace {
// Has to follow the template's definition, as both are initialised in the order they stand here.
const bool templateRegistered =
    engine::TemplateRegistry::Register("compact info block", CompactInfoBlockTemplate);
}

}  // namespace zorvane
