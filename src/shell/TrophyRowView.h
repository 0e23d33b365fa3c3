#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RecyclingListRow.h"
#include "src/grid/model/TrophyCounts.h"
#include "src/shell/TrophyObjectView.h"

#include <span>
#include <vector>

namespace zorvane {

// A row of the trophy list: one trophy per child, the children without one hidden (the last
// row may hold fewer).
class TrophyRowView : public engine::RecyclingListRow {
  public:
    static constexpr int ROW_SIZE = 3;
    static constexpr float ROW_HEIGHT = 320;

    std::vector<engine::Ref<TrophyObjectView>> trophies;

    void SetupTrophies(std::span<const TrophyCounts::Trophy> row);
};

extern const engine::Template<TrophyRowView> TrophyRowTemplate;

}  // namespace zorvane
