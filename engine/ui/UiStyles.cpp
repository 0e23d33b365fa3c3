#include "engine/ui/UiStyles.h"

namespace engine {

TextStyle TextStyle::Sized(float size) const {
    TextStyle copy = *this;
    copy.settings.size = size;
    return copy;
}

TextStyle TextStyle::Coloured(Color c) const {
    TextStyle copy = *this;
    copy.color = c;
    return copy;
}

TextStyle TextStyle::Aligned(TextAlign align) const {
    TextStyle copy = *this;
    copy.settings.align = align;
    return copy;
}

}  // namespace engine
