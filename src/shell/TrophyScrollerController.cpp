/*
 * Feeds the recycling list from one flat vector of trophies: OnEnable fills the vector before
 * handing itself to the scroller, whose callbacks then turn row numbers into slices of it.
 */
#include "src/shell/TrophyScrollerController.h"

#include <algorithm>
#include <span>

namespace zorvane {

void TrophyScrollerController::OnEnable() {
    data = TrophyCounts::All();
    myScroller->SetDataSource(this);
}

int TrophyScrollerController::GetNumberOfCells(engine::RecyclingList&) {
    const int size = static_cast<int>(data.size());
    // Rounds up so that a partial row counts: 148 trophies at 3 a row give 150 / 3 = 50 rows, and
    // no trophies give 0.
    return (size + rowSize - 1) / rowSize;
}

float TrophyScrollerController::GetCellViewSize(engine::RecyclingList&, int) {
    return TrophyRowView::ROW_HEIGHT;
}

engine::RecyclingListRow& TrophyScrollerController::GetCellView(engine::RecyclingList& scroller,
                                                                int dataIndex, int) {
    TrophyRowView& row = scroller.GetCellView(TrophyRowTemplate, "trophyRow");
    const size_t first = static_cast<size_t>(dataIndex) * static_cast<size_t>(rowSize);
    // The last row takes what is left: of 148, row 49 starts at 147 and gets 1. The subtraction is
    // unsigned, so first must not pass the size.
    const size_t count = std::min<size_t>(static_cast<size_t>(rowSize), data.size() - first);
    row.SetupTrophies(std::span(data).subspan(first, count));
    return row;
}

}  // namespace zorvane
