/*
 * Builds a row of emoji labels and changes them as answers are judged. The marks model decides
 * which nodes change and to what, and each change it returns is played here as a short scale
 * animation. Model and labels must have the same count, since a change names its label by index.
 */
#include "src/quiz/ProgressBarController.h"

#include "engine/core/NodeTweens.h"
#include "engine/core/Sequence.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

using namespace engine;

namespace {
constexpr float NODE_SIDE = 90;

const char* IconOf(ProgressMarks::PROGRESS_NODE_STATE state) {
    switch (state) {
        case ProgressMarks::PROGRESS_NODE_STATE::CORRECT:
            return "🔘";
        case ProgressMarks::PROGRESS_NODE_STATE::INCORRECT:
            return "❌";
        default:
            return "🔵";
    }
}
}  // namespace

ProgressBarController& ProgressBarController::Build(UiBuilder& ui, Node& parent, int nodeCount) {
    // Each node takes its side plus the row's 24, so five nodes give a width of 5 * 114 = 570.
    auto row = ui.Row(parent, "ProgressBar", 24).Size({nodeCount * (NODE_SIDE + 24), NODE_SIDE});
    ProgressBarController& bar = row.Add<ProgressBarController>();
    TextStyle style = ShellLooks::Get().label.Sized(60).Centred();
    style.role = FontRole::Emoji;
    for (int i = 0; i < nodeCount; ++i) {
        auto icon = ui.Label(row, "Node" + std::to_string(i), UiText::Verbatim(IconOf({})), style)
                        .Size({NODE_SIDE, NODE_SIDE});
        bar.nodes.emplace_back(*icon);
    }
    bar.marks = ProgressMarks(nodeCount);
    return bar;
}

void ProgressBarController::SetCurrent(PROGRESS_NODE_STATE state) {
    if (auto change = marks.SetCurrent(state)) {
        Show(*change);
    }
}

void ProgressBarController::SetProgress(int currentIndex) {
    for (const ProgressMarks::Change& change : marks.SetProgress(currentIndex)) {
        Show(change);
    }
}

void ProgressBarController::Reset() {
    // A fresh model of the same size; the icons are then set at once, with no animation.
    marks = ProgressMarks(static_cast<int>(nodes.size()));
    for (const Ref<Text>& icon : nodes) {
        icon->text = IconOf({});
    }
}

// The icon shrinks, changes and overshoots before it settles.
void ProgressBarController::Show(const ProgressMarks::Change& change) {
    Text& icon = *nodes.at(change.node);
    Node& node = icon.node();
    Sequence sequence = Sequence::Create();
    sequence.Append(TweenScale(node, 0.0f, 0.15f));
    // Swapped at scale 0, where the change can't be seen. The three tweens last 0.15 + 0.2 + 0.15
    // = 0.5 s.
    sequence.AppendCallback([&icon, state = change.state] { icon.text = IconOf(state); });
    sequence.Append(TweenScale(node, 1.25f, 0.2f));
    sequence.Append(TweenScale(node, 1.0f, 0.15f));
    sequence.SetTarget(node.LifeToken());
}

}  // namespace zorvane
