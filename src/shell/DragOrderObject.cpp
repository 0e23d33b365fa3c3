/*
 * Reorders a list by dragging. The container's objectBeingDragged is the shared state: set when a
 * drag begins, cleared when it ends, and read by the entry the pointer enters, which then hands
 * its own sibling index to the dragged one. The layout is run again only at the end of the drag.
 */
#include "src/shell/DragOrderObject.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace zorvane {

void DragOrderObject::Start() {
    container = node().GetComponentInParent<DragOrderContainer>();
}

void DragOrderObject::OnBeginDrag(engine::PointerEvent&) {
    if (container) {
        container->objectBeingDragged = this;
        Hold(true);
    }
}

void DragOrderObject::OnDrag(engine::PointerEvent& event) {
    const engine::Node* parent = node().parent();
    const auto* space = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // An entry moves only while the container names it as the dragged one, and only if its parent
    // has a rectangle to convert the pointer position into.
    if (!space || !container || container->objectBeingDragged.Get() != this) {
        return;
    }
    const engine::Vector2 at = space->ScreenToLocal(event.position);
    node().localPosition.x = at.x;
    node().localPosition.y = at.y;
}

void DragOrderObject::OnPointerEnter(engine::PointerEvent&) {
    if (!container) {
        return;
    }
    DragOrderObject* dragged = container->objectBeingDragged.Get();
    if (dragged && dragged != this) {
        // If this entry stands at index 2, the dragged entry is given index 2.
        dragged->node().SetSiblingIndex(node().GetSiblingIndex());
    }
}

void DragOrderObject::OnEndDrag(engine::PointerEvent&) {
    if (container && container->objectBeingDragged.Get() == this) {
        Hold(false);
        container->objectBeingDragged = nullptr;
    }
    if (auto* list = node().GetComponentInParent<engine::VerticalLayoutGroup>()) {
        list->SetLayoutHorizontal();
        list->SetLayoutVertical();
    }
}

void DragOrderObject::Hold(bool held) {
    engine::RectTransform::Of(node()).layoutHeld = held;
    // Covers child graphics too, since one left as a raycast target would keep catching the
    // pointer.
    for (engine::Graphic* graphic : node().GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->raycastTarget = !held;
    }
}

}  // namespace zorvane
