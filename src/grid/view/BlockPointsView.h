#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector3.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/view/BlockPointsViewHolder.h"

#include <deque>
#include <string>

namespace zorvane {

// The points labels that rise from scoring cells. Scoring code queues them through the static
// AnimatePoints; the view shows them one at a time, more than `timeLimit` apart, so a burst of
// awards reads as a run of labels rather than a pile.
class BlockPointsView : public engine::Behaviour {
  public:
    static constexpr float timeLimit = 0.15f;
    static constexpr const char* animationState = "pointsDisplay";

    // Set in the scene; copied to the class when the view is made. The parent defaults to the
    // view's own node, which stands where the grid's blocks stand.
    engine::Template<> pointsTextObject;
    engine::Ref<engine::Node> pointsParent;

    static inline std::deque<BlockPointsViewHolder> messageQueue;
    static inline float timer = 2 * timeLimit;

    static void AnimatePoints(int points, GridPosition gridPosition);
    // "+300", "+0", "-50".
    static std::string PointsText(int points);
    // Where a cell's label starts, in the parent's space: neighbouring cells alternate half a
    // cell up and down. Cells left of the grid stay left of it.
    static engine::Vector3 LabelPosition(GridPosition gridPosition);
    // Where a new label's text starts: over its block's top edge, and above every label still
    // showing that it would cover.
    static float StartHeight(const engine::Node& label, float width);
    static void ResetClassState();

    void Awake() override;
    void Update() override;

  private:
    static void ShowLabel(const BlockPointsViewHolder& holder);

    static inline engine::Template<> staticPointsTextObject;
    static inline engine::Ref<engine::Node> staticPointsParent;
};

// A label: its text and the "pointsDisplay" animation that rises, fades and destroys it.
extern const engine::Template<> PointsLabelTemplate;

}  // namespace zorvane
