#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingListRow.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class ListDataSource;
class RectTransform;
class ScrollRect;

// A vertical list of many rows of which only the visible ones exist as active views: rows made
// from templates, laid top to bottom in a content rect of the whole list's height, and recycled
// for other rows as they scroll out of sight. The node needs a ScrollRect (added when missing);
// its content is made when it has none. Scroll positions are offsets of the content from the top
// in canvas units, in double precision (131,707 rows of 750 are 98.8 million units, where a float
// moves in steps of 8); normalized ones run from 0 (top) to 1 (bottom). The content's float
// coordinates stay small: the scroll rect's content origin follows the position.
class RecyclingList : public Behaviour {
  public:
    float spacing = 0;
    RectOffset padding;

    // Sets the data and reloads from the top at the start of the next frame (unless a reload
    // comes first).
    void SetDataSource(ListDataSource* source);
    ListDataSource* dataSource() const;
    // Asks the data source for every row's size and shows the rows at the position.
    void ReloadData(double normalizedScrollPosition = 0);
    // Removes every row view, active and recycled; the list shows nothing until a reload.
    void ClearAll();
    // Fills every visible row again.
    void RefreshActiveCellViews();

    // A view of the template's kind: a recycled one, or one made under the content.
    RecyclingListRow& GetCellView(const Template<>& build, std::string_view identifier);
    // The same for a row template of its own type; one identifier stands for one row type.
    template <class Row>
    requires std::derived_from<Row, RecyclingListRow> Row& GetCellView(
        const Template<Row>& build, std::string_view identifier) {
        return static_cast<Row&>(
            GetCellView([&](Node& parent) -> Node& { return build(parent).node(); }, identifier));
    }

    double ScrollPosition() const;
    void SetScrollPosition(double offset);
    double NormalizedScrollPosition() const;
    double ScrollSize() const;  // how far the content can move
    double ContentHeight() const { return contentHeight; }
    int NumberOfCells() const { return static_cast<int>(sizes.size()); }
    // The visible rows' views by data index.
    const std::map<int, Ref<RecyclingListRow>>& ActiveCellViews() const { return active; }
    size_t RecycledCount() const { return recycled.size(); }

    RectTransform& Content();
    ScrollRect& Scroll();

    void Update() override;
    void LateUpdate() override { ShowVisibleRows(); }

  private:
    float ViewportHeight() const;
    // Moves the content origin to the position once they are far apart, and the rows with it.
    void FollowOrigin(double position);
    void ShowVisibleRows();
    void Recycle(const Ref<RecyclingListRow>& row);
    void Place(RecyclingListRow& row, int index);

    ListDataSource* source = nullptr;
    std::weak_ptr<void> sourceLife;
    bool hasSourceLife = false;
    bool reloadPending = false;
    std::vector<float> sizes;
    std::vector<double> tops;  // each row's top, from the content's top
    double contentHeight = 0;
    std::map<int, Ref<RecyclingListRow>> active;
    std::vector<Ref<RecyclingListRow>> recycled;
    const ScrollRect* followed = nullptr;
};

}  // namespace engine
