/*
 * Keeps several pages side by side under a mask and moves the strip that holds them until the
 * wanted one is in view. A page's place depends on which pages before it are shown, so changing
 * that lays the pages out again, while the strip itself moves on a jump or a slide. When a slide
 * ends, the arrival callback runs first and then one waiting step, which may start the next slide.
 */
#include "src/quiz/PageStrip.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "src/quiz/QuizletView.h"

namespace zorvane {

using namespace engine;

PageStrip& PageStrip::Build(Node& card, Vector2 centre) {
    UiBuilder ui;
    auto viewport = ui.Box(card, "Viewport").At(centre, QuizletView::pageSize);
    viewport.Add<Mask>();
    PageStrip& strip = ui.Box(viewport, "Strip").Size(QuizletView::pageSize).Add<PageStrip>();
    strip.pageWidth = pageStep;
    return strip;
}

Node* PageStrip::Page(int index) const {
    return index >= 0 && index < PageCount() ? pages[index].Get() : nullptr;
}

void PageStrip::Show(int index, bool isShown) {
    if (Node* page = Page(index)) {
        page->SetActive(isShown);
        // Moves the pages but not the strip: after a change to a page before the current one,
        // JumpTo brings the current one back into view.
        LayOut();
    }
}

bool PageStrip::IsShown(int index) const {
    const Node* page = Page(index);
    return page && page->activeSelf();
}

std::optional<int> PageStrip::NextShown() const {
    for (int i = childIndex + 1; i < PageCount(); ++i) {
        if (IsShown(i)) {
            return i;
        }
    }
    return std::nullopt;
}

void PageStrip::JumpTo(int index) {
    childIndex = index;
    LayOut();
    RectTransform::Of(node()).SetAnchoredPosition({-OffsetOf(index), 0});
    SetInteractable();
}

// The strip aims at the page's own place, so a slide never stops between pages.
bool PageStrip::SlideNext() {
    if (isSliding) {
        ++pendingSteps;
        return true;
    }
    const std::optional<int> next = NextShown();
    if (!next) {
        return false;
    }
    childIndex = *next;
    isSliding = true;
    SetInteractable();
    TweenAnchorPosX(RectTransform::Of(node()), -OffsetOf(childIndex), slideTime)
        .SetEase(ease)
        .SetTarget(node().LifeToken())
        .OnComplete([this] {
            isSliding = false;
            SetInteractable();
            if (arrived) {
                arrived(childIndex);
            }
            // One waiting step per slide; the others wait for the slide this one starts. The
            // arrival callback may itself have started a slide, hence the second look at
            // isSliding.
            if (pendingSteps > 0 && !isSliding && step) {
                --pendingSteps;
                step();
            }
        });
    return true;
}

void PageStrip::LayOut() {
    for (int i = 0; i < PageCount(); ++i) {
        RectTransform::Of(*pages[i]).SetAnchoredPosition({OffsetOf(i), 0});
    }
}

float PageStrip::OffsetOf(int index) const {
    // With page 1 of four hidden, page 3 has two shown pages before it and lies at 2 * 920 = 1840.
    int shownBefore = 0;
    for (int i = 0; i < index; ++i) {
        shownBefore += IsShown(i) ? 1 : 0;
    }
    return shownBefore * pageWidth;
}

// Inert while sliding, so nothing is pressed on a page passing by.
void PageStrip::SetInteractable() {
    for (int i = 0; i < PageCount(); ++i) {
        if (auto* group = pages[i]->GetComponent<CanvasGroup>()) {
            group->interactable = i == childIndex && !isSliding;
        }
    }
}

}  // namespace zorvane
