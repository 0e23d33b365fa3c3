#include "src/study/InfoBlockLayout.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace zorvane {

void InfoBlockLayout::ClearChildren(engine::Node& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        engine::Node& child = parent.GetChild(i);
        child.SetActive(false);
        engine::Destroy(child);
    }
}

}  // namespace zorvane
