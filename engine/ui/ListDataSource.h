#pragma once

namespace engine {

class RecyclingList;
class RecyclingListRow;

// What a recycling list asks of the code that feeds it.
class ListDataSource {
  public:
    virtual ~ListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
    // The row's height in canvas units, fixed for the index until the next reload.
    virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
    // The filled view for the row; take it from scroller.GetCellView, which recycles.
    virtual RecyclingListRow& GetCellView(RecyclingList& scroller, int dataIndex,
                                          int cellIndex) = 0;
};

}  // namespace engine
