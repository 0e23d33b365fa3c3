/*
 * Adds a text component to a node, sets it up as unwrapped text in the shared UI font, centred
 * both ways in its box, and returns it so the caller can give it words.
 */
#include "src/grid/view/FeedbackText.h"

#include "engine/ui/FontLibrary.h"

namespace zorvane {

engine::Text& AddFeedbackText(engine::Node& node, engine::Vector2 box, float fontSize) {
    engine::Text& text = node.AddComponent<engine::Text>();
    text.isVerbatim = true;  // points and counts
    text.size = box;
    text.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::Ui);
    text.settings.size = fontSize;
    text.settings.style = engine::FontStyle::Bold;
    text.settings.align = engine::TextAlign::Center;
    text.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    text.settings.wrap = false;
    return text;
}

}  // namespace zorvane
