#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ease.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <optional>
#include <vector>

namespace zorvane {

// The pages of a quiz pop-up side by side on a strip that shows one at a time and slides one
// shown page to the left per step. Hidden pages take no room and are passed over. Only the
// current page takes input. A step asked for during a slide waits for it to end.
class PageStrip : public engine::Behaviour {
  public:
    static constexpr float slideTime = 0.5f;
    // One page and the gap to the next.
    static constexpr float pageStep = 920;

    // A masked window of one page on `card` at `centre`, its strip inside; the owner adds the
    // pages and its arrival and step.
    static PageStrip& Build(engine::Node& card, engine::Vector2 centre);

    // Each page carries a canvas group and its quiz view.
    std::vector<engine::Ref<engine::Node>> pages;
    float pageWidth = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    // The page arrived at after each slide.
    std::function<void(int)> arrived;
    // The owner's step, run for a step that waited for a slide to end.
    std::function<void()> step;

    int childIndex = 0;
    int PageCount() const { return static_cast<int>(pages.size()); }
    engine::Node* Page(int index) const;
    void Show(int index, bool isShown);
    bool IsShown(int index) const;
    // The first shown page after the current one.
    std::optional<int> NextShown() const;
    // Puts the strip on the page at once.
    void JumpTo(int index);
    // Slides on to the next shown page; false when none follows.
    bool SlideNext();
    bool IsSliding() const { return isSliding; }

  private:
    void LayOut();
    float OffsetOf(int index) const;
    void SetInteractable();

    bool isSliding = false;
    int pendingSteps = 0;
};

}  // namespace zorvane
