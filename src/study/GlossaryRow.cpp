/*
 * Builds and fills the rows of the glossary lists. The template lays out a row view and hooks up
 * its tap once; In then gets a view from the scroller and has Show fill it from the row's data.
 * Because views are recycled, whatever differs between rows has to be set in Show, not in the
 * template.
 */
#include "src/study/GlossaryRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/JapaneseWord.h"
#include "src/language/Kanji.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StandIn.h"

namespace zorvane {

using namespace engine;

namespace {

// Readings over meanings, as the compact card shows them.
std::string SummaryOf(const JapaneseLexigram& lexigram) {
    // isKanji decides which of the two pointers is followed; the matching one must be set.
    if (lexigram.isKanji) {
        const Kanji& kanji = *lexigram.kanji;
        // A kanji may have no reading to give; the fallback keeps the meaning on the second line.
        const std::string reading =
            kanji
                .GetReading(Kanji::ReadingReturnType::ROMAJI_AND_KANA,
                            Kanji::ReadingAmountType::ALL_READINGS, Kanji::ReadingKanaType::DEFAULT)
                .value_or("");
        return reading + "\n" + kanji.GetMeaning(false);
    }
    const JapaneseWord& word = *lexigram.word;
    return word.GetAllPronunciations(false, ", ") + "\n" +
           word.GetAllDefinitions(false, false, false, true);
}

}  // namespace

const Template<GlossaryRow> GlossaryRow::Template = [](Node& parent) -> GlossaryRow& {
    UiBuilder ui;
    const ShellLooks& looks = ShellLooks::Get();
    // 12 units less than the row's height, which leaves a gap between neighbouring cards.
    auto face = ui.Panel(parent, "GlossaryRow", {Tone::surfaceAlt, 16}).Size({940, HEIGHT - 12});
    GlossaryRow& row = face.Add<GlossaryRow>();
    // Hooked up once per view, not per item shown, so a recycled view does not collect handlers.
    face.Add<engine::Button>().onClick.Add([&row] { row.OnClick(); });
    TextStyle kanji = looks.heading.Sized(96).Centred();
    kanji.role = FontRole::Kanji;
    kanji.settings.verticalAlign = TextVerticalAlign::Middle;
    // A long word shrinks to fit its box and stays on one line instead of wrapping.
    kanji.settings.shrinkToFit = 0.4f;
    kanji.settings.wrap = false;
    ui.Label(face, "Literal", UiText::Verbatim(""), kanji)
        .At({-340, 0}, {260, 170})
        .Into(row.literal);
    TextStyle summary = looks.label.Sized(32);
    summary.settings.verticalAlign = TextVerticalAlign::Middle;
    summary.settings.shrinkToFit = 0.6f;
    ui.Label(face, "Summary", UiText::Verbatim(""), summary)
        .At({130, 0}, {660, 176})
        .Into(row.summary);
    auto sash = ui.Panel(face, "NewSash", {Color::FromBytes(0xE0, 0x4A, 0x3A), 12})
                    .At({-420, 70}, {110, 40});
    ui.Label(sash, {"new", "NEW"}, looks.seal.Sized(26)).Stretch();
    row.newSash = sash.node();
    return row;
};

GlossaryRow& GlossaryRow::In(RecyclingList& scroller, const LexigramScrollerData& row) {
    GlossaryRow& view = scroller.GetCellView(Template, "glossary row");
    view.Show(row);
    return view;
}

void GlossaryRow::Show(const LexigramScrollerData& row) {
    lexigram = row.lexigram;
    literal->text = row.lexigram.ToLiteralString();
    summary->text = SummaryOf(row.lexigram);
    // Set both ways, since a recycled view may still show the mark of its previous row.
    newSash->SetActive(row.isMarkedAsNew);
}

void GlossaryRow::OnClick() {
    StandIn::Announce("InfoBlockPopUp", "a list row opens no detail block yet");
}

}  // namespace zorvane
