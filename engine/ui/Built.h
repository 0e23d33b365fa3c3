#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <concepts>
#include <utility>

namespace engine {

// A widget the builder just made, for placing it and keeping a reference in one chain:
//     ui.Slider(page, "Volume").At({0, 50}).Into(screen.volume);
// It reads as the widget itself (`->`, `*`, or as T&) and as its node, the parent for more.
template <class T>
class Built {
  public:
    explicit Built(T& made) : made(made) {}

    T& operator*() const { return made; }
    T* operator->() const { return &made; }
    operator T&() const { return made; }
    operator Node&() const { return made.node(); }
    Node& node() const { return made.node(); }
    RectTransform& rect() const { return RectTransform::Of(made.node()); }

    // The anchored position in the parent (the centre, for the default pivot).
    Built& At(Vector2 position) {
        rect().SetAnchoredPosition(position);
        return *this;
    }
    Built& At(Vector2 position, Vector2 size) { return Size(size).At(position); }
    // The size now, whatever the anchors (a stretched widget keeps following its parent).
    Built& Size(Vector2 size) {
        rect().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
        rect().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
        return *this;
    }
    // Covers the whole parent.
    Built& Stretch() {
        rect().Stretch();
        return *this;
    }
    template <class U>
    requires std::convertible_to<T*, U*> Built& Into(Ref<U>& ref) {
        ref = Ref<U>(&made);
        return *this;
    }
    // Another component on the widget's node.
    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return made.node().template AddComponent<C>(std::forward<Args>(args)...);
    }

  private:
    T& made;
};

}  // namespace engine
