#include "src/grid/view/ComboView.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"

namespace zorvane {

void ComboView::AnimateLimitBreak(std::string msg) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        return;
    }
    engine::Node& node = scene->CreateNode("LimitBreakText");
    engine::Text& text = node.AddComponent<engine::Text>();
    text.text = "<line-height=75%>" + msg;
    text.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::Ui);
    text.settings.size = 1.5f;
    text.settings.align = engine::TextAlign::Center;
    text.size = {10, 4};
    text.color = {1, 0.3f, 0, 1};
    text.sortingOrder = 20;
    engine::Ref<engine::Node> shown(node);
    engine::Sequence::Create().AppendInterval(1).AppendCallback(
        [shown] { engine::Destroy(shown.Get()); });
}

}  // namespace zorvane
