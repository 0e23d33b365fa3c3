#include "engine/ui/TextLayout.h"

#include "engine/core/Utf.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextDirection.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// One character (or inline sprite, c = 0) with the span it came from and the face that draws it.
struct Item {
    char32_t c = 0;
    int span = 0;
    FaceId face = 0;
};

bool IsSprite(const Item& item, const std::vector<RichSpan>& spans) {
    return !spans[static_cast<size_t>(item.span)].sprite.empty();
}

bool IsNeutral(char32_t c) {
    return LineBreaker::IsSpace(c) || (c < 0x80 && !std::isalnum(static_cast<int>(c))) ||
           (c >= 0x2000 && c <= 0x206F);
}

class Layouter {
  public:
    Layouter(const TextSettings& settings, Vector2 box, FontLibrary& fonts)
        : settings(settings), box(box), fonts(fonts) {}

    std::shared_ptr<const TextLayout> Run(std::string_view text) {
        auto layout = std::make_shared<TextLayout>();
        if (!(settings.size > 0)) {  // also a NaN size
            return layout;
        }
        if (settings.richText) {
            spans = RichText::Parse(text, settings.size);
        } else {
            RichSpan plain;
            plain.text = std::string(text);
            plain.size = settings.size;
            spans.push_back(std::move(plain));
        }
        for (RichSpan& span : spans) {
            span.style = span.style | settings.style;
        }
        BuildItems();
        HonourEmojiStyle();
        KeepVisualOrderParagraphs();
        Lines();
        Place(*layout);
        return layout;
    }

  private:
    const RichSpan& SpanOf(const Item& item) const { return spans[static_cast<size_t>(item.span)]; }

    void AddChar(char32_t c, int span) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            c = Utf::ReplacementCharacter;  // substitution tables are outside data too
        }
        if (c == U'\r') {
            return;
        }
        if (c == U'\n') {
            items.push_back({c, span, items.empty() ? 0 : items.back().face});
            return;
        }
        // Marks, spaces and punctuation stay in the face of the run they sit in when it has
        // them, so a run of Arabic or emoji is not cut at every blank or joiner. Marks stay even
        // when the face lacks them: a variation selector or joiner has no glyph of its own but
        // the shaper needs it in the run. The emoji face's blanks are emoji-wide: not those.
        bool previous = !items.empty() && items.back().c != U'\n' && !IsSprite(items.back(), spans);
        if (previous && (LineBreaker::IsAttached(c) ||
                         (IsNeutral(c) && !fonts.Face(items.back().face).colourGlyphs &&
                          fonts.HasGlyph(items.back().face, c)))) {
            items.push_back({c, span, items.back().face});
            return;
        }
        if (auto face = fonts.FaceFor(settings.font, c)) {
            items.push_back({c, span, *face});
        }
    }

    void BuildItems() {
        for (size_t s = 0; s < spans.size(); ++s) {
            int span = static_cast<int>(s);
            if (!spans[s].sprite.empty()) {
                items.push_back({0, span, 0});
                continue;
            }
            // Invalid UTF-8 reads as U+FFFD: a broken downloaded text still lays out.
            for (char32_t c : Utf::CodePoints(spans[s].text)) {
                if (const std::u32string* sub = fonts.Substitute(settings.font, c)) {
                    for (char32_t r : *sub) {
                        AddChar(r, span);
                    }
                } else {
                    AddChar(c, span);
                }
            }
        }
    }

    // A character followed by U+FE0F asks for its emoji form: it and the marks after it move
    // to a colour face (a red heart, a keycap), when one has it.
    void HonourEmojiStyle() {
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            if (items[i + 1].c != 0xFE0F || IsSprite(items[i], spans)) {
                continue;
            }
            auto face = fonts.ColourFaceFor(settings.font, items[i].c);
            if (!face) {
                continue;
            }
            items[i].face = *face;
            for (size_t k = i + 1; k < items.size() && LineBreaker::IsAttached(items[k].c); ++k) {
                items[k].face = *face;
            }
        }
    }

    // Paragraphs of pre-shaped Arabic in visual order are drawn left to right as they stand.
    void KeepVisualOrderParagraphs() {
        for (size_t begin = 0; begin < items.size();) {
            size_t end = begin;
            bool visual = false;
            while (end < items.size() && items[end].c != U'\n') {
                visual = visual || TextDirection::IsVisualOrderArabic(items[end].c);
                ++end;
            }
            for (size_t i = begin; visual && i < end; ++i) {
                if (!IsSprite(items[i], spans)) {
                    items[i].face = fonts.LeftToRightFace(items[i].face);
                }
            }
            begin = end + 1;
        }
    }

    float ItemWidth(size_t begin, size_t end) {
        float width = 0;
        size_t i = begin;
        while (i < end) {
            size_t j = RunEnd(i, end);
            width += RunWidth(i, j);
            i = j;
        }
        return width;
    }

    // The end of the run of items that share face, size, style and colour, starting at `i`.
    size_t RunEnd(size_t i, size_t end) const {
        if (IsSprite(items[i], spans)) {
            return i + 1;
        }
        size_t j = i + 1;
        while (j < end && !IsSprite(items[j], spans) && items[j].face == items[i].face &&
               SpanOf(items[j]).size == SpanOf(items[i]).size &&
               SpanOf(items[j]).style == SpanOf(items[i]).style &&
               SpanOf(items[j]).color == SpanOf(items[i]).color) {
            ++j;
        }
        return j;
    }

    std::string Utf8(size_t begin, size_t end) const {
        std::string out;
        for (size_t i = begin; i < end; ++i) {
            utf8::unchecked::append(items[i].c, std::back_inserter(out));
        }
        return out;
    }

    float RunWidth(size_t begin, size_t end) {
        const RichSpan& span = SpanOf(items[begin]);
        if (IsSprite(items[begin], spans)) {
            return span.size;
        }
        return fonts.Width(items[begin].face, span.size, span.style, Utf8(begin, end));
    }

    // Greedy filling at break opportunities; a piece wider than the line is split where
    // Japanese text may break, else cut by characters.
    void Lines() {
        float avail = box.x - settings.margins.left - settings.margins.right;
        bool wrap = settings.wrap && avail > 0;
        size_t lineBegin = 0;
        size_t i = 0;
        float lineWidth = 0;
        spaced = HasBlank(0);
        while (i < items.size()) {
            if (items[i].c == U'\n') {
                lines.push_back({lineBegin, i});
                lineBegin = ++i;
                lineWidth = 0;
                spaced = HasBlank(i);
                continue;
            }
            size_t inkEnd = PieceEnd(i);
            size_t pieceEnd = inkEnd;
            while (pieceEnd < items.size() && LineBreaker::IsSpace(items[pieceEnd].c)) {
                ++pieceEnd;
            }
            float ink = ItemWidth(i, inkEnd);
            if (wrap && lineWidth + ink > avail + 0.01f && i > lineBegin) {
                lines.push_back({lineBegin, i});
                lineBegin = i;
                lineWidth = 0;
            }
            if (wrap && ink > avail + 0.01f) {
                SplitPiece(i, inkEnd, avail, lineBegin);
                lineWidth = ItemWidth(lineBegin, pieceEnd);  // its blanks hang on its last line
                i = pieceEnd;
                continue;
            }
            lineWidth += ItemWidth(i, pieceEnd);
            i = pieceEnd;
        }
        lines.push_back({lineBegin, items.size()});
    }

    // Does the paragraph starting at `from` have a blank between its words? Then its lines end
    // between words, and Japanese text in it breaks only where a word is too long for a line
    // ("On (カナ)" keeps "(カナ)" whole).
    bool HasBlank(size_t from) const {
        for (size_t k = from; k < items.size() && items[k].c != U'\n'; ++k) {
            if (LineBreaker::IsSpace(items[k].c)) {
                return true;
            }
        }
        return false;
    }

    // The end of the unbreakable piece starting at `i` (spaces after it not included).
    size_t PieceEnd(size_t i) const {
        size_t j = i + 1;
        while (j < items.size() && items[j].c != U'\n' && !LineBreaker::IsSpace(items[j].c) &&
               !CanBreak(j, spaced)) {
            ++j;
        }
        return j;
    }

    bool CanBreak(size_t j, bool betweenWordsOnly) const {
        char32_t before = IsSprite(items[j - 1], spans) ? 0x1F000 : items[j - 1].c;
        char32_t after = IsSprite(items[j], spans) ? 0x1F000 : items[j].c;
        return betweenWordsOnly ? LineBreaker::CanBreakBetweenWords(before, after)
                                : LineBreaker::CanBreakBetween(before, after);
    }

    // Lines of as much as fits, each ending at the last break opportunity that fits, else cut
    // by characters (at least one each); `lineBegin` ends at the last line.
    void SplitPiece(size_t begin, size_t end, float avail, size_t& lineBegin) {
        size_t lastBreak = lineBegin;
        for (size_t k = begin; k < end; ++k) {
            if (k > lineBegin && CanBreak(k, false)) {
                lastBreak = k;
            }
            if (ItemWidth(lineBegin, k + 1) > avail + 0.01f && k > lineBegin) {
                const size_t at = lastBreak > lineBegin ? lastBreak : k;
                wordsCut = wordsCut || (at == k && !CanBreak(k, false));
                lines.push_back({lineBegin, at});
                lineBegin = at;
            }
        }
    }

    // The first strong character decides; text already in visual order runs left to right.
    bool ParagraphIsRightToLeft(size_t from) const {
        for (size_t k = from; k < items.size() && items[k].c != U'\n'; ++k) {
            if (TextDirection::IsVisualOrderArabic(items[k].c)) {
                return false;
            }
        }
        for (size_t k = from; k < items.size() && items[k].c != U'\n'; ++k) {
            char32_t c = items[k].c;
            if (TextDirection::IsRightToLeft(c)) {
                return true;
            }
            if (c != 0 && !IsNeutral(c) && !(c >= U'0' && c <= U'9')) {
                return false;
            }
        }
        return false;
    }

    FaceMetrics RunMetrics(const TextRun& run) {
        if (!run.sprite.empty()) {
            return {run.size * 0.8f, run.size * 0.2f, run.size};
        }
        return fonts.Metrics(run.face, run.size);
    }

    void Place(TextLayout& layout) {
        struct LineBox {
            std::vector<TextRun> runs;
            float width = 0, ascent = 0, descent = 0, skip = 0, factor = 1;
        };
        std::vector<LineBox> boxes;
        bool rtl = ParagraphIsRightToLeft(0);
        for (auto [begin, end] : lines) {
            if (begin > 0 && items[begin - 1].c == U'\n') {
                rtl = ParagraphIsRightToLeft(begin);
            }
            while (end > begin && LineBreaker::IsSpace(items[end - 1].c)) {
                --end;  // spaces at a line end take no room
            }
            LineBox line;
            std::string logical;
            for (size_t i = begin; i < end;) {
                size_t j = RunEnd(i, end);
                const RichSpan& span = SpanOf(items[i]);
                TextRun run;
                run.size = span.size;
                run.style = span.style;
                run.color = span.color;
                run.sprite = span.sprite;
                if (run.sprite.empty()) {
                    const FontFace& face = fonts.Face(items[i].face);
                    run.face = items[i].face;
                    run.text = Utf8(i, j);
                    run.rightToLeft = face.rightToLeft;
                    run.colourGlyphs = face.colourGlyphs;
                }
                run.width = RunWidth(i, j);
                logical += run.text;
                line.runs.push_back(std::move(run));
                i = j;
            }
            if (begin < items.size() && items[begin].c != U'\n' &&
                SpanOf(items[begin]).lineHeight > 0) {
                line.factor = SpanOf(items[begin]).lineHeight;
            }
            if (rtl) {
                std::reverse(line.runs.begin(), line.runs.end());
            }
            for (TextRun& run : line.runs) {
                FaceMetrics m = RunMetrics(run);
                line.ascent = std::max(line.ascent, m.ascent);
                line.descent = std::max(line.descent, m.descent);
                line.skip = std::max(line.skip, m.lineSkip);
                line.width += run.width;
            }
            if (line.runs.empty()) {  // a blank line keeps the height of the text's first face
                auto face = fonts.FaceFor(settings.font, U' ');
                FaceMetrics m = face ? fonts.Metrics(*face, settings.size) : FaceMetrics{};
                line.ascent = m.ascent;
                line.descent = m.descent;
                line.skip = m.lineSkip;
            }
            layout.lineTexts.push_back(std::move(logical));
            boxes.push_back(std::move(line));
        }
        std::vector<float> baselines;
        float baseline = 0;
        for (size_t l = 0; l < boxes.size(); ++l) {
            baseline = l == 0 ? boxes[0].ascent
                              : baseline + boxes[l].skip * boxes[l].factor +
                                    settings.lineSpacing * settings.size / 100;
            baselines.push_back(baseline);
        }
        float total = boxes.empty() ? 0 : baselines.back() + boxes.back().descent;
        const TextMargins& m = settings.margins;
        float availW = box.x - m.left - m.right;
        float availH = box.y - m.top - m.bottom;
        float top = m.top;
        if (settings.verticalAlign == TextVerticalAlign::Middle) {
            top += (availH - total) / 2;
        } else if (settings.verticalAlign == TextVerticalAlign::Bottom) {
            top += availH - total;
        }
        float maxWidth = 0;
        float minX = box.x;
        for (size_t l = 0; l < boxes.size(); ++l) {
            LineBox& line = boxes[l];
            float x = m.left;
            if (settings.align == TextAlign::Center) {
                x += (availW - line.width) / 2;
            } else if (settings.align == TextAlign::Right) {
                x += availW - line.width;
            }
            minX = std::min(minX, x);
            maxWidth = std::max(maxWidth, line.width);
            for (TextRun& run : line.runs) {
                FaceMetrics rm = RunMetrics(run);
                run.x = x;
                run.baseline = top + baselines[l];
                run.y = run.baseline - rm.ascent;
                run.height = rm.ascent + rm.descent;
                run.line = static_cast<int>(l);
                x += run.width;
                layout.runs.push_back(std::move(run));
            }
            layout.lineWidths.push_back(line.width);
        }
        layout.bounds = {boxes.empty() ? m.left : minX, top, maxWidth, total};
        layout.preferredSize = {maxWidth + m.left + m.right, total + m.top + m.bottom};
        layout.box = box;
        layout.wordsCut = wordsCut;
    }

    const TextSettings& settings;
    Vector2 box;
    FontLibrary& fonts;
    std::vector<RichSpan> spans;
    std::vector<Item> items;
    std::vector<std::pair<size_t, size_t>> lines;
    bool spaced = false;    // the current paragraph has blanks between its words
    bool wordsCut = false;  // a word too long for a line was cut by characters
};

}  // namespace

std::string TextLayout::PlainText() const {
    std::string out;
    for (size_t i = 0; i < lineTexts.size(); ++i) {
        out += (i ? "\n" : "") + lineTexts[i];
    }
    return out;
}

namespace {

bool Fits(const TextLayout& layout, const TextSettings& settings, Vector2 box) {
    const TextMargins& m = settings.margins;
    const float slack = 0.5f;
    return !layout.wordsCut &&
           (box.x <= 0 ||
            layout.preferredSize.x - m.left - m.right <= box.x - m.left - m.right + slack) &&
           (box.y <= 0 || layout.preferredSize.y <= box.y + slack);
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Create(std::string_view text,
                                                     const TextSettings& settings, Vector2 box,
                                                     FontLibrary& fonts) {
    auto layout = Layouter(settings, box, fonts).Run(text);
    if (!(settings.shrinkToFit > 0 && settings.shrinkToFit < 1) || Fits(*layout, settings, box)) {
        return layout;
    }
    // A few steps of 5 % of the size: a label's layout is remade only when it changes.
    TextSettings smaller = settings;
    const float least = settings.size * settings.shrinkToFit;
    const float step = settings.size * 0.05f;
    while (smaller.size > least) {
        smaller.size = std::max(least, smaller.size - step);
        layout = Layouter(smaller, box, fonts).Run(text);
        if (Fits(*layout, smaller, box)) {
            break;
        }
    }
    return layout;
}

}  // namespace engine
