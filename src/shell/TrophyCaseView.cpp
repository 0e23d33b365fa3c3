/*
 * Feeds a recycling list with rows of trophies. Each enabling fills trophyList before handing this
 * view over as the data source, since the list's size and rows are worked out from it.
 */
#include "src/shell/TrophyCaseView.h"

#include "src/shell/TrophyRowView.h"

#include <algorithm>
#include <span>

namespace zorvane {

void TrophyCaseView::OnEnable() {
    trophyList = TrophyCounts::All();
    list->SetDataSource(this);
}

int TrophyCaseView::GetNumberOfCells(engine::RecyclingList&) {
    // Rounds up so that a part-filled last row counts: were ROW_SIZE 4, 9 trophies would take (9 +
    // 3) / 4 = 3 rows.
    const int size = static_cast<int>(trophyList.size());
    return (size + TrophyRowView::ROW_SIZE - 1) / TrophyRowView::ROW_SIZE;
}

float TrophyCaseView::GetCellViewSize(engine::RecyclingList&, int) {
    return TrophyRowView::ROW_HEIGHT;
}

engine::RecyclingListRow& TrophyCaseView::GetCellView(engine::RecyclingList& scroller,
                                                      int dataIndex, int) {
    TrophyRowView& row = scroller.GetCellView(TrophyRowTemplate, "trophyRow");
    const size_t first = static_cast<size_t>(dataIndex) * TrophyRowView::ROW_SIZE;
    // Cuts the last row to what is left: in that example row 2 starts at 8 and gets 1 trophy.
    const size_t count = std::min<size_t>(TrophyRowView::ROW_SIZE, trophyList.size() - first);
    row.SetupTrophies(std::span(trophyList).subspan(first, count));
    return row;
}

}  // namespace zorvane
