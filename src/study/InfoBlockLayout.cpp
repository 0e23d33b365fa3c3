/*
 * Stateless helpers for the detail panels: they empty a row of buttons, fit the history arrows to
 * the host's list and set fonts by interface language.
 */
#include "src/study/InfoBlockLayout.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/language/LanguageFileHandler.h"
#include "src/study/InfoBlockController.h"

#include <algorithm>

namespace zorvane {

void InfoBlockLayout::ClearChildren(engine::Node& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        // A destroyed child keeps its place until the frame ends, so counting up reaches each one;
        // immediate removal would make the index skip.
        engine::Node& child = parent.GetChild(i);
        child.SetActive(false);
        engine::Destroy(child);
    }
}

void InfoBlockLayout::ShowArrows(const Arrows& arrows, const InfoBlockController* host,
                                 bool isShowing) {
    arrows.holder.SetActive(isShowing);
    const float scale = isShowing ? 0.75f : 1;
    arrows.literalBox.localScale = {scale, scale, scale};
    if (host && isShowing) {
        arrows.back.SetActive(host->lexigramListIndex > 0);
        // With three entries, index 1 shows both arrows and index 0 only forward. The cast comes
        // before the subtraction, so an empty list gives -1 and no arrow.
        arrows.forward.SetActive(host->lexigramListIndex < int(host->lexigramList.size()) - 1);
    }
}

void InfoBlockLayout::ApplyFonts(const std::vector<engine::Ref<engine::Text>>& texts,
                                 const std::vector<engine::Font>& fonts) {
    if (fonts.empty()) {
        return;
    }
    // A negative index becomes 0, as size_t would turn it into a huge number and pick the last
    // font. With three fonts, index 5 takes font 2.
    const int language = std::max(LanguageFileHandler::GetCurrentLanguageIndex(), 0);
    const engine::Font& font = fonts[std::min(size_t(language), fonts.size() - 1)];
    for (const engine::Ref<engine::Text>& text : texts) {
        if (text) {
            text->settings.font = font;
        }
    }
}

}  // namespace zorvane
