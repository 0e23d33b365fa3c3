#include "src/study/InfoBlockLayout.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/language/LanguageFileHandler.h"

#include <algorithm>

namespace zorvane {

void InfoBlockLayout::ClearChildren(engine::Node& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        engine::Node& child = parent.GetChild(i);
        child.SetActive(false);
        engine::Destroy(child);
    }
}

void InfoBlockLayout::ApplyFonts(const std::vector<engine::Ref<engine::Text>>& texts,
                                 const std::vector<engine::Font>& fonts) {
    if (fonts.empty()) {
        return;
    }
    const int language = std::max(LanguageFileHandler::GetCurrentLanguageIndex(), 0);
    const engine::Font& font = fonts[std::min(size_t(language), fonts.size() - 1)];
    for (const engine::Ref<engine::Text>& text : texts) {
        if (text) {
            text->settings.font = font;
        }
    }
}

}  // namespace zorvane
