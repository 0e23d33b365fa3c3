/*
 * Lays out a node's string through two caches and turns the result into draw commands. Layout and
 * Emit share `drawn`, so measuring and drawing an unchanged text use one layout, while
 * PreferredSize has its own. CaretRect makes extra layouts on each call, outside both caches.
 */
#include "engine/ui/Text.h"

#include "engine/ui/FontLibrary.h"

#include <algorithm>

namespace engine {

namespace {
FontLibrary* textFonts = nullptr;
FontLibrary& Fonts() {
    return textFonts ? *textFonts : FontLibrary::Shared();
}
}  // namespace

Text::Text() {
    settings.font = Fonts().Role(FontRole::Ui);
}

// Call this before creating texts: the constructor picks its font from the library set then, and a
// cached layout is not remade when the library changes.
void Text::UseFonts(FontLibrary* fonts) {
    textFonts = fonts;
}

std::shared_ptr<const TextLayout> Text::LayoutFor(Cache& cache, Vector2 box) {
    if (!cache.layout || box != cache.box || text != cache.text || !(settings == cache.settings)) {
        cache.layout = TextLayout::Create(text, settings, box, Fonts());
        cache.text = text;
        cache.settings = settings;
        cache.box = box;
        ++layoutsMade;
    }
    return cache.layout;
}

const TextLayout& Text::Layout() {
    Rect r = LocalRect();
    // The reference is into `drawn`, so do not keep it past a change of string, settings or
    // rectangle.
    return *LayoutFor(drawn, {r.width, r.height});
}

Rect Text::CaretRect(size_t offset) {
    Rect r = LocalRect();
    Vector2 box{r.width, r.height};
    const TextLayout& full = Layout();
    // The caret stands at the right edge of the prefix's last run. `offset` must not exceed the
    // text's length, or substr throws.
    auto prefix =
        TextLayout::Create(std::string_view(text).substr(0, offset), settings, box, Fonts());
    if (prefix->runs.empty()) {
        // Before any character: where the line starts, or would start by the alignment.
        auto probe = TextLayout::Create(full.runs.empty() ? "x" : text, settings, box, Fonts());
        if (probe->runs.empty()) {
            return {settings.margins.left, settings.margins.top, 0, settings.size};
        }
        const TextRun& first = probe->runs.front();
        // With no text, "x" stands in for a line: centred in 100 and 10 wide it starts at 45, and
        // 45 + 10 * 0.5 puts the caret at 50.
        float width = full.runs.empty() ? first.width : 0;
        float share = settings.align == TextAlign::Center  ? 0.5f
                      : settings.align == TextAlign::Right ? 1.0f
                                                           : 0.0f;
        return {first.x + width * share, first.y, 0, first.height};
    }
    const TextRun& last = prefix->runs.back();
    // The prefix's line is aligned on its own: shift it to where the whole text's line starts.
    auto lineStart = [&](const TextLayout& layout) {
        float x = 1e30f;
        for (const TextRun& run : layout.runs) {
            x = run.line == last.line ? std::min(x, run.x) : x;
        }
        return x;
    };
    // Centred in 100, a 60-wide line starts at 20 and its 30-wide prefix at 35: the shift is -15
    // and the caret lands at 35 + 30 - 15 = 50. 1e30 means the full layout has no run on that
    // line.
    float shift = lineStart(full) < 1e30f ? lineStart(full) - lineStart(*prefix) : 0;
    return {last.x + last.width + shift, last.y, 0, last.height};
}

Vector2 Text::PreferredSize() {
    Rect r = LocalRect();
    // A width of 0 means unlimited. That box differs from the drawn one, so a shared cache would
    // be remade at every turn.
    return LayoutFor(preferred, {settings.wrap ? r.width : 0, r.height})->preferredSize;
}

void Text::Emit(DrawContext& context, const Affine2D& toScreen, DrawOrder order) {
    Rect r = DrawingRect();
    TextCommand command;
    command.transform = toScreen * Affine2D::Translation({r.x, r.y});
    command.layout = LayoutFor(drawn, {r.width, r.height});
    command.color = DrawColor();
    command.color.a *= context.alpha;
    command.gradient = colorGradient;
    command.shadow = shadow;
    command.outline = outline;
    if (command.layout->runs.empty()) {
        return;
    }
    context.list.Add(std::move(command), order);
}

}  // namespace engine
