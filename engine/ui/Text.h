#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class FontLibrary;

// A text on a node, in a canvas or in the world. It is laid out again only when its string,
// settings or rectangle change, so an unchanged label costs no layout work per frame (and the
// renderer keeps its rasterised runs).
class Text : public Graphic {
  public:
    Text();

    std::string text;
    TextSettings settings;
    CornerColors colorGradient;  // four-corner vertex colours, times `color`
    std::optional<TextShadow> shadow;
    std::optional<TextOutline> outline;
    // Words that nothing translates (a number, a name, a symbol, the player's own text), so the
    // screens' check asks for no text key.
    bool isVerbatim = false;

    // The layout for the current string, settings and rectangle.
    const TextLayout& Layout();
    // The size the text wants at the rectangle's width (unlimited width when not wrapping).
    Vector2 PreferredSize();
    // Where a caret before byte `offset` of the text stands, as tall as its line, in drawing
    // space (y down from the rectangle's top-left corner).
    Rect CaretRect(size_t offset);
    // Layouts made so far (a cache check for tests).
    int LayoutsMade() const { return layoutsMade; }
    // The font library texts lay out with (the shared one unless a test sets its own).
    static void UseFonts(FontLibrary* fonts);

  protected:
    void Emit(DrawContext& context, const Affine2D& toScreen, DrawOrder order) override;

  private:
    // One cached layout: remade only when the string, the settings or the box change.
    struct Cache {
        std::shared_ptr<const TextLayout> layout;
        std::string text;
        TextSettings settings;
        Vector2 box{-1, -1};
    };
    std::shared_ptr<const TextLayout> LayoutFor(Cache& cache, Vector2 box);

    Cache drawn;
    Cache preferred;  // layout groups ask for the preferred size every frame
    int layoutsMade = 0;
};

}  // namespace engine
