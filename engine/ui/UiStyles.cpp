/*
 * Each method changes one field on a copy and returns it, so calls can be chained and a theme's
 * own style stays as it was.
 */
#include "engine/ui/UiStyles.h"

namespace engine {

TextStyle TextStyle::Sized(float size) const {
    TextStyle copy = *this;
    copy.settings.size = size;
    return copy;
}

TextStyle TextStyle::Coloured(Shade shade) const {
    TextStyle copy = *this;
    copy.color = shade;
    return copy;
}

TextStyle TextStyle::Aligned(TextAlign align) const {
    TextStyle copy = *this;
    copy.settings.align = align;
    return copy;
}

}  // namespace engine
