/*
 * Shows a long list with row nodes only for the indexes in view. ReloadData() asks the source for
 * each size and builds two parallel tables, tops and sizes; ShowVisibleRows() searches them,
 * recycles rows that left the view and asks the source for those that entered. Scrolling leads
 * back there through the scroll rect's change event. Offsets are doubles measured down from the
 * content's top, while nodes get float positions relative to an origin that follows the scroll
 * position.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Log.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far the content may move from its origin before the origin follows: float coordinates
// below this are exact to a thousandth of a unit.
constexpr double originReach = 4096;

}  // namespace

ScrollRect& RecyclingList::Scroll() {
    auto* scroll = node().GetComponent<ScrollRect>();
    if (!scroll) {
        scroll = &node().AddComponent<ScrollRect>();
    }
    // Subscribes once per scroll rect; without this test each call would add another listener.
    if (followed != scroll) {
        // Rows follow every move of the content, whoever makes it.
        followed = scroll;
        // The life token guards `this`, as the listener belongs to the scroll rect and may be
        // called after the list is gone.
        scroll->onValueChanged.Add([this, life = LifeToken()](Vector2) {
            if (!life.expired()) {
                ShowVisibleRows();
            }
        });
    }
    return *scroll;
}

RectTransform& RecyclingList::Content() {
    ScrollRect& scroll = Scroll();
    if (RectTransform* content = scroll.content.Get()) {
        return *content;
    }
    Node& holder = node().CreateChild("Content");
    auto& content = RectTransform::Of(holder);
    // Full width and hung from the top edge, so growing taller extends the content downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    scroll.content = &content;
    scroll.horizontal = false;
    return content;
}

void RecyclingList::SetDataSource(ListDataSource* value) {
    source = value;
    // A source that is a component is watched through its life token; one that is not must be kept
    // alive by its owner for as long as it is set.
    auto* component = dynamic_cast<Component*>(value);
    hasSourceLife = component != nullptr;
    sourceLife = component ? component->LifeToken() : std::weak_ptr<void>();
    // The reload waits for Update(), so several changes before it cost one reload.
    reloadPending = true;
}

ListDataSource* RecyclingList::dataSource() const {
    return hasSourceLife && sourceLife.expired() ? nullptr : source;
}

void RecyclingList::Update() {
    if (reloadPending) {
        ReloadData(0);
    }
}

float RecyclingList::ViewportHeight() const {
    const auto* scroll = node().GetComponent<ScrollRect>();
    const RectTransform* view = scroll ? scroll->viewport.Get() : nullptr;
    if (!view) {
        view = node().GetComponent<RectTransform>();
    }
    return view ? view->size().y : 0;
}

double RecyclingList::ScrollSize() const {
    // Content shorter than the view leaves no room to scroll, hence zero and not a negative range.
    return std::max(0.0, contentHeight - ViewportHeight());
}

double RecyclingList::ScrollPosition() const {
    const auto* scroll = node().GetComponent<ScrollRect>();
    return scroll && scroll->content ? scroll->ContentPosition().y : 0;
}

double RecyclingList::NormalizedScrollPosition() const {
    const double room = ScrollSize();
    return room > 0 ? ScrollPosition() / room : 0;
}

void RecyclingList::SetScrollPosition(double offset) {
    // Creates the content if there is none yet, before the position is written to it.
    Content();
    const double position = std::clamp(offset, 0.0, ScrollSize());
    FollowOrigin(position);  // first, so the content never stands far from its origin
    ScrollRect& scroll = Scroll();
    scroll.SetContentPosition({scroll.ContentPosition().x, position});
    // Called directly because ReloadData() has just emptied the active rows and needs them filled
    // even at an unchanged offset.
    ShowVisibleRows();
}

void RecyclingList::ReloadData(double normalizedScrollPosition) {
    reloadPending = false;
    // Rows go to the pool before the map is cleared, so the new rows can reuse their nodes.
    for (auto& [index, row] : active) {
        Recycle(row);
    }
    active.clear();
    sizes.clear();
    tops.clear();
    ListDataSource* feed = dataSource();
    const int count = feed ? std::max(0, feed->GetNumberOfCells(*this)) : 0;
    tops.reserve(static_cast<size_t>(count));
    sizes.reserve(static_cast<size_t>(count));
    double y = padding.top;
    for (int i = 0; i < count; ++i) {
        float size = std::max(0.0f, feed->GetCellViewSize(*this, i));
        tops.push_back(y);
        sizes.push_back(size);
        // Spacing goes between rows, not after the last. With top padding 10, spacing 5 and sizes
        // 20 and 30, the tops are 10 and 35 and y ends at 65.
        y += size + (i + 1 < count ? spacing : 0);
    }
    contentHeight = y + padding.bottom;
    RectTransform& content = Content();
    content.SetSizeDelta({content.sizeDelta().x, static_cast<float>(contentHeight)});
    ScrollRect& scroll = Scroll();
    scroll.contentExtent = Vector2d(content.size().x, contentHeight);
    // Ends movement left over from the old content, which could carry the list away from the
    // requested position.
    scroll.StopMovement();
    SetScrollPosition(std::clamp(normalizedScrollPosition, 0.0, 1.0) * ScrollSize());
}

void RecyclingList::FollowOrigin(double position) {
    ScrollRect& scroll = Scroll();
    if (std::abs(position - scroll.ContentOrigin().y) <= originReach) {
        return;
    }
    scroll.SetContentOrigin({scroll.ContentOrigin().x, position});
    // Row positions are measured from the origin, so each active row must be placed again once it
    // moves.
    for (auto& [index, row] : active) {
        if (row) {
            Place(*row, index);
        }
    }
}

void RecyclingList::ShowVisibleRows() {
    ListDataSource* feed = dataSource();
    // Empty tables make first and last both 0: the active rows are recycled below and the null
    // source is never called. They also keep the warning from repeating on the next pass.
    if (!feed && !sizes.empty()) {
        LOG_WARNING(RecyclingList, "the data source of {} is gone", node().name);
        sizes.clear();
        tops.clear();
    }
    const double top = ScrollPosition();
    const double bottom = top + ViewportHeight();
    FollowOrigin(top);
    // The first row whose bottom is below the view's top, up to the last whose top is above
    // the view's bottom.
    auto first = std::upper_bound(tops.begin(), tops.end(), top) - tops.begin() - 1;
    first = std::max<std::ptrdiff_t>(first, 0);
    // Steps past a row that ends above the view. With tops 10 and 35 and sizes 20 and 30, a view
    // top of 32 finds row 0, which ends at 30, so first becomes 1.
    while (first < static_cast<std::ptrdiff_t>(tops.size()) && tops[first] + sizes[first] <= top) {
        ++first;
    }
    auto last = std::lower_bound(tops.begin(), tops.end(), bottom) - tops.begin();
    // Recycling comes before the requests below, so a row leaving one end can serve the other.
    // Rows whose node was destroyed are dropped here too and then asked for again.
    for (auto it = active.begin(); it != active.end();) {
        if (!it->second || it->first < first || it->first >= last) {
            Recycle(it->second);
            it = active.erase(it);
        } else {
            ++it;
        }
    }
    for (auto i = first; i < last; ++i) {
        const int index = static_cast<int>(i);
        if (active.count(index)) {
            continue;
        }
        RecyclingListRow& row = feed->GetCellView(*this, index, index);
        Place(row, index);
        active[index] = &row;
    }
}

void RecyclingList::Place(RecyclingListRow& row, int index) {
    row.dataIndex = row.cellIndex = index;
    auto& rect = RectTransform::Of(row.node());
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // The anchors span the content's width, so the delta only takes off the padding. At width 300
    // with padding 10 left and 20 right, the row is 270 wide and shifted by -5, running from 10 to
    // 280.
    rect.SetSizeDelta({-(padding.left + padding.right), sizes[index]});
    // Subtracted as doubles before narrowing: a top of 1000010 with the origin at 1000000 becomes
    // an exact -10.
    const double fromOrigin = tops[index] - Scroll().ContentOrigin().y;
    rect.SetAnchoredPosition({(padding.left - padding.right) / 2, static_cast<float>(-fromOrigin)});
}

RecyclingListRow& RecyclingList::GetCellView(const Template<>& build, std::string_view identifier) {
    // Clears out rows destroyed while pooled, since the search below dereferences each entry.
    std::erase_if(recycled, [](const Ref<RecyclingListRow>& row) { return !row; });
    auto found = std::find_if(recycled.begin(), recycled.end(),
                              [&](const auto& row) { return row->identifier == identifier; });
    if (found != recycled.end()) {
        // The pointer is taken before the erase, which invalidates `found`.
        RecyclingListRow* row = found->Get();
        recycled.erase(found);
        row->node().SetActive(true);
        return *row;
    }
    Node& made = Instantiate(build, Content().node());
    auto* row = made.GetComponent<RecyclingListRow>();
    if (!row) {
        row = &made.AddComponent<RecyclingListRow>();
    }
    row->identifier = identifier;
    return *row;
}

// Takes the row out of use but leaves the caller's map entry, which the caller must remove. An
// index of -1 marks a row that shows nothing.
void RecyclingList::Recycle(const Ref<RecyclingListRow>& row) {
    if (!row) {
        return;
    }
    row->node().SetActive(false);
    row->dataIndex = row->cellIndex = -1;
    recycled.push_back(row);
}

void RecyclingList::ClearAll() {
    // Active rows join the pool first so that one loop destroys both sets.
    for (auto& [index, row] : active) {
        recycled.push_back(row);
    }
    for (const auto& row : recycled) {
        if (row) {
            row->node().SetActive(false);
            Destroy(row->node());
        }
    }
    active.clear();
    recycled.clear();
    sizes.clear();
    tops.clear();
}

// Redraws the rows in place without asking for counts or sizes; a change in those needs
// ReloadData().
void RecyclingList::RefreshActiveCellViews() {
    for (auto& [index, row] : active) {
        if (row) {
            row->RefreshCellView();
        }
    }
}

}  // namespace engine
