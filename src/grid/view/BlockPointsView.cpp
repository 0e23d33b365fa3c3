#include "src/grid/view/BlockPointsView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/view/BlockPointsViewHelper.h"
#include "src/grid/view/FeedbackText.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

using engine::Node;
using engine::Vector3;

namespace {

const bool resetRegistered =
    engine::ClassState::Register("BlockPointsView", &BlockPointsView::ResetClassState);

constexpr float LABEL_SECONDS = 1;
constexpr float LABEL_RISE = 1.2f;
constexpr float LABEL_SIZE = 0.62f;
constexpr float LABEL_HEIGHT = 0.9f;  // its line, outline included
// The text starts clear of its block's literal, from the lower of the two alternating places.
constexpr float LABEL_LIFT = 1.85f;
constexpr engine::Color LABEL_COLOR{1, 0.93f, 0.45f, 1};

}  // namespace

void BlockPointsView::ResetClassState() {
    messageQueue.clear();
    timer = 2 * timeLimit;
    staticPointsTextObject = nullptr;
    staticPointsParent = {};
}

void BlockPointsView::Awake() {
    staticPointsTextObject = pointsTextObject ? pointsTextObject : PointsLabelTemplate;
    staticPointsParent = pointsParent ? pointsParent : engine::Ref<Node>(node());
}

void BlockPointsView::AnimatePoints(int points, GridPosition gridPosition) {
    messageQueue.push_back({points, gridPosition});
}

// The time since the last label runs on while none waits: a label after a pause shows at the
// next frame step, one right after the last still waits its turn.
void BlockPointsView::Update() {
    if (!messageQueue.empty() && timer > timeLimit) {
        const BlockPointsViewHolder head = messageQueue.front();
        messageQueue.pop_front();
        ShowLabel(head);
        timer = 0;
    }
    timer += engine::Time::deltaTime;
}

std::string BlockPointsView::PointsText(int points) {
    // A negative number prints its own minus sign.
    return points >= 0 ? "+" + std::to_string(points) : std::to_string(points);
}

Vector3 BlockPointsView::LabelPosition(GridPosition gridPosition) {
    Vector3 at = GridGeometry::ToWorld(gridPosition);
    // The grid's mapping holds columns inside the grid; a label beside it keeps its side.
    const int inside = std::clamp(gridPosition.x, 0, GridGeometry::columns);
    at.x += static_cast<float>(gridPosition.x - inside) * GridGeometry::pitch;
    at.y += (gridPosition.x + gridPosition.y) % 2 == 0 ? 0.5f : -0.5f;
    at.z = -6;
    return at;
}

float BlockPointsView::StartHeight(const Node& label, float width) {
    const Node& parent = *label.parent();
    float start = label.localPosition.y + LABEL_LIFT;
    // Raised over one showing label at a time, lowest first, until none is in the way.
    for (bool raised = true; raised;) {
        raised = false;
        for (size_t i = 0; i < parent.childCount() && !raised; ++i) {
            const Node& other = parent.GetChild(i);
            const auto* helper = other.GetComponentInChildren<BlockPointsViewHelper>(true);
            if (&other == &label || other.IsDestroyRequested() || !helper || !helper->textMesh) {
                continue;
            }
            const float otherWidth = helper->textMesh->PreferredSize().x;
            const float y = other.localPosition.y + helper->node().localPosition.y;
            // Compared with the very top it is raised to, so a raised label never counts as
            // still under the same one.
            const float top = y + LABEL_HEIGHT;
            if (std::abs(other.localPosition.x - label.localPosition.x) <
                    (width + otherWidth) / 2 &&
                start > y - LABEL_HEIGHT && start < top) {
                start = top;
                raised = true;
            }
        }
    }
    return start - label.localPosition.y;
}

void BlockPointsView::ShowLabel(const BlockPointsViewHolder& holder) {
    if (!staticPointsParent || !staticPointsTextObject) {
        return;  // no view in this scene
    }
    Node& label = engine::Instantiate(staticPointsTextObject, *staticPointsParent);
    label.localPosition = LabelPosition(holder.gridPos);
    label.localScale = Vector3::One();
    if (engine::Text* text = label.GetComponentInChildren<engine::Text>(true)) {
        text->text = PointsText(holder.points);
        text->sortingLayer = 0;
        text->sortingOrder = 10;
        if (auto* helper = text->node().GetComponent<BlockPointsViewHelper>()) {
            helper->startHeight = StartHeight(label, text->PreferredSize().x);
            text->node().localPosition.y = helper->startHeight;
        }
    }
    if (auto* animator = label.GetComponent<engine::AnimationStates>()) {
        animator->Play(animationState);
    }
}

const engine::Template<> PointsLabelTemplate = [](Node& parent) -> Node& {
    Node& label = parent.CreateChild("PointsLabel");
    Node& textNode = label.CreateChild("Text");
    engine::Text& text = AddFeedbackText(textNode, {3, LABEL_HEIGHT}, LABEL_SIZE);
    text.outline = engine::TextOutline{0.05f, {0.3f, 0.12f, 0, 1}};
    BlockPointsViewHelper& helper = textNode.AddComponent<BlockPointsViewHelper>();
    helper.textMeshColor = LABEL_COLOR;
    engine::AnimationStates& animator = label.AddComponent<engine::AnimationStates>();
    engine::Ref<BlockPointsViewHelper> owner(helper);
    engine::AnimationStates::State rise;
    rise.duration = LABEL_SECONDS;
    // Pops up to full size, rises, and fades over its second half.
    rise.sample = [owner](float t) {
        if (!owner) {
            return;
        }
        Node& node = owner->node();
        const float k = t / LABEL_SECONDS;
        node.localPosition.y =
            owner->startHeight + LABEL_RISE * engine::EaseValue(engine::Ease::OutQuad, k);
        const float pop = std::min(1.0f, k * 8);
        node.localScale = Vector3::One() * (0.6f + 0.4f * pop);
        owner->textMeshColor.a = k < 0.5f ? 1 : 1 - (k - 0.5f) * 2;
    };
    rise.events.push_back({LABEL_SECONDS, [owner] {
                               if (owner) {
                                   owner->Destroy();
                               }
                           }});
    animator.AddState(BlockPointsView::animationState, std::move(rise));
    return label;
};

namespace {
const bool registered = engine::TemplateRegistry::Register("points label", PointsLabelTemplate);
}

}  // namespace zorvane
