#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Text.h"
#include "src/grid/model/TextbookInfo.h"
#include "src/shell/CollapseButton.h"

#include <functional>

namespace zorvane {

// One downloaded textbook: a header that opens and closes it, and a toggle per lesson, made
// under lessonToggleParent and hidden until the header opens them.
class TextbookContainerView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> textbookName{this, "textbookName"};
    engine::Wired<CollapseButton> headerCollapse{this, "headerCollapse"};
    engine::Ref<engine::Node> lessonToggleParent;
    // After a click on a lesson has been stored.
    std::function<void()> onLessonClicked;

    // The title and the lessons' toggles, each on when the stored source holds its lesson; the
    // block starts closed. Nothing for a missing textbook.
    void Setup(const TextbookInfo* tbi, int textbookNum);
};

extern const engine::Template<TextbookContainerView> TextbookContainerViewTemplate;

}  // namespace zorvane
