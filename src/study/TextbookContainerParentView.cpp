#include "src/study/TextbookContainerParentView.h"

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "src/study/TextbookContainerView.h"
#include "src/study/TextbookController.h"

namespace zorvane {

using namespace engine;

void TextbookContainerParentView::Update() {
    if (isSetup) {
        return;
    }
    if (!tbc) {
        tbc = Ref<TextbookController>(node().scene().FindObjectOfType<TextbookController>());
    }
    const bool ready = tbc && tbc->AreTextbooksReady();
    const bool none = !tbc || tbc->HasNoTextbooks();
    loadingMessage->SetActive(!ready && !none);
    offlineMessage->SetActive(none);
    if (ready) {
        Setup();
    }
}

// The table's own keys, in order: a list need not number its textbooks from 0.
void TextbookContainerParentView::Setup() {
    for (const auto& [textbookNum, textbook] : tbc->GetTextbooks()) {
        TextbookContainerView& block = Instantiate(TextbookContainerViewTemplate, *content);
        block.lessonToggleParent = content;
        block.onLessonClicked = [this] {
            if (onLessonClicked) {
                onLessonClicked();
            }
        };
        block.Setup(&textbook, textbookNum);
    }
    isSetup = true;
}

// The column's height follows what it shows, so the scroll view can reach its end.
void TextbookContainerParentView::LateUpdate() {
    float height = 0;
    for (size_t i = 0; i < content->childCount(); ++i) {
        Node& child = content->GetChild(i);
        if (child.activeSelf()) {
            height += RectTransform::Of(child).rect().height + spacing;
        }
    }
    RectTransform::Of(*content).SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

}  // namespace zorvane
