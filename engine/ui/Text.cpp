#include "engine/ui/Text.h"

#include "engine/ui/FontLibrary.h"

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
    return *LayoutFor(drawn, {r.width, r.height});
}

Vector2 Text::PreferredSize() {
    Rect r = LocalRect();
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
