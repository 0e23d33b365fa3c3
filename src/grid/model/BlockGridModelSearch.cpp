/*
 * Looks for dictionary words and for kanji composed of prime parts among blocks that touch in a
 * row or column. A search first takes runs of filled cells, then cuts them into windows of two or
 * more blocks, looks each window up, and draws one result at random among the candidates. Windows
 * are views, so the chains, grid and scratch memory beneath them must stay in place until the
 * result has copied its blocks. Trial drops test just the windows holding the dropped block, and
 * the asynchronous searches work on groups taken when they start.
 */
#include "src/grid/model/BlockGridModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/PrimeKey.h"

#include <algorithm>
#include <array>
#include <memory_resource>

namespace zorvane {

namespace {

using Words = JapaneseWordControl::Words;
using Window = BlockGridModel::BlockSpan;
using Runs = std::span<const Window>;
using Literals = LiteralGroups::Literals;

// Scratch memory of one search, on the stack: the lists of a search over the game's grid fit in
// it, so the search allocates nothing; a larger grid spills over to the heap.
struct Scratch {
    // Declared before memory, which is built on its address. The resource gives nothing back until
    // it is destroyed, so a list that regrows leaves its old storage behind in the buffer; the
    // reserves in the searches keep that small.
    std::array<std::byte, 24 * 1024> buffer;
    std::pmr::monotonic_buffer_resource memory{buffer.data(), buffer.size()};
};

// The list must not be empty: its size is the upper end of the draw, and the result is used as an
// index at once. The returned reference points into the list's elements.
template <class List>
const auto& PickOne(const List& items) {
    return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// The word the search hands over, made only for the result.
WordContainer WordAt(std::string_view literal, Window window) {
    // The blocks are kept in grid order even when the literal was read from the reversed window.
    return WordContainer(JapaneseWordControl::CreateNewJapaneseWord(literal),
                         KanjiBlockList(window.begin(), window.end()));
}

// A preferred match applies when it is not empty and the first entry's kanji are its characters.
bool Applies(const std::string& match, Literals entries) {
    // The emptiness tests come first because front() needs an entry. Only that first entry is
    // compared, so a list applies or fails as a whole.
    return !match.empty() && !entries.empty() &&
           JapaneseWordControl::IsEntryMatchingInKanji(entries.front(), match);
}

// The dictionary literals of a window read in grid order and reversed; none unless every block
// is standalone.
struct WindowEntries {
    Literals forward;
    Literals backward;

    size_t Count() const { return forward.size() + backward.size(); }
    // Forward ones first.
    std::string_view At(size_t i) const {
        // i must be below Count(). With two forward entries and one backward, index 2 is
        // backward[0].
        return i < forward.size() ? forward[i] : backward[i - forward.size()];
    }
};

// Takes iterators so that one body serves both directions: begin/end for grid order, rbegin/rend
// for the reverse. Clearing the text first lets one buffer serve window after window.
template <class Iterator>
void WriteLiterals(Iterator first, Iterator last, std::pmr::string& text) {
    text.clear();
    for (; first != last; ++first) {
        text += (*first)->kanji.Literal();
    }
}

// text is the caller's buffer for the window's literals.
WindowEntries EntriesOf(Window window, std::pmr::string& text) {
    // A single block that is not standalone rules out the whole window before any text is built.
    if (!BlockGridModel::CanBeWord(window)) {
        return {};
    }
    WindowEntries entries;
    WriteLiterals(window.begin(), window.end(), text);
    entries.forward = JapaneseWordControl::LiteralsSpelledBy(text);
    if (BlockGridModel::IS_DEBUG) {
        LOG(BlockGridModel, "Word check: {}", text);
    }
    // Refills the same buffer, so the log line above has to come first to show the grid order. A
    // window that reads the same both ways, such as two equal kanji, finds its entries twice, once
    // in each list.
    WriteLiterals(window.rbegin(), window.rend(), text);
    entries.backward = JapaneseWordControl::LiteralsSpelledBy(text);
    return entries;
}

// The entry of a preferred match, drawn among the words of the direction it applies to.
std::optional<std::string_view> PreferredIn(const WindowEntries& entries,
                                            const BlockGridModel::Preferred& preferredMatches) {
    // The order of preferredMatches ranks them: an earlier match found backward beats a later one
    // found forward. The entry returned is drawn from the whole list, not just the one that was
    // compared.
    for (const std::string& match : preferredMatches) {
        for (const Literals list : {entries.forward, entries.backward}) {
            if (Applies(match, list)) {
                if (BlockGridModel::IS_DEBUG) {
                    LOG(BlockGridModel, "<color=red>Matching preferred match: {}</color>", match);
                }
                return PickOne(list);
            }
        }
    }
    return std::nullopt;
}

// Any entry of the window, drawn among both directions.
std::optional<std::string_view> AnyIn(const WindowEntries& entries) {
    const size_t count = entries.Count();
    // Leaves before the draw, so a window without entries uses up no random number. FromEveryCell
    // relies on this when it skips cells.
    if (count == 0) {
        return std::nullopt;
    }
    return entries.At(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count))));
}

// The memory resource has to be passed when a list is made; without it the list falls back to the
// default resource instead of the scratch buffer.
template <class T>
using List = std::pmr::vector<T>;

// Draws only when there is something to draw from, and copies the candidate out, so the result
// does not depend on the list.
template <class T>
std::optional<T> PickCandidate(const List<T>& candidates) {
    return candidates.empty() ? std::nullopt : std::optional<T>(PickOne(candidates));
}

// Holds two views and copies nothing, so noting a candidate is cheap; only the one finally picked
// is turned into a word with its own block list.
struct WordCandidate {
    Window window;
    std::string_view literal;
};

// The word search over runs: the first preferred match, else one of the windows' words drawn
// among all of them; words longest first.
std::optional<WordContainer> WordIn(Runs runs, const BlockGridModel::Preferred& preferredMatches,
                                    int maxWordSize, std::pmr::memory_resource* memory) {
    List<WordCandidate> candidates(memory);
    std::pmr::string text(memory);
    // Reserved up front so that longer windows rarely make the text grow, which would use up
    // scratch memory for good.
    text.reserve(64);
    for (const Window run : runs) {
        if (run.size() < 2) {
            continue;
        }
        // The length is not cut to the run: a run of 5 with a maximum of 8 gives no start for
        // lengths 8 to 6, then 1, 2, 3 and 4 windows for lengths 5 to 2. Stopping at 2 also keeps
        // the unsigned counter from passing below zero.
        for (size_t length = static_cast<size_t>(std::max(maxWordSize, 0)); length >= 2; --length) {
            for (size_t start = 0; start + length <= run.size(); ++start) {
                const Window window = run.subspan(start, length);
                const WindowEntries entries = EntriesOf(window, text);
                // Ends the whole search, dropping the candidates gathered so far. Among several
                // preferred words the earlier run wins, and within a run the longer window.
                if (const auto preferred = PreferredIn(entries, preferredMatches)) {
                    return WordAt(*preferred, window);
                }
                // Each window puts forward one word at most, so a window with many entries weighs
                // no more in the final draw than a window with one.
                if (const auto any = AnyIn(entries)) {
                    candidates.push_back({window, *any});
                }
            }
        }
    }
    // All lengths have the same chance here; longest first matters only for the preferred matches
    // above.
    const std::optional<WordCandidate> picked = PickCandidate(candidates);
    return picked ? std::optional(WordAt(picked->literal, picked->window)) : std::nullopt;
}

// The kanji MatchToKanji would draw from for these prime-key hits: the standalone ones the
// tables can build, else the components; one is drawn, none when there are none.
std::optional<int> DrawMatch(const std::vector<int>& hits) {
    // A positive index counts as standalone, any other as a component. Hits the tables cannot
    // build are left out of both counts.
    size_t standalone = 0, components = 0;
    for (int index : hits) {
        if (KanjiControl::CanCreateKanji(index)) {
            ++(index > 0 ? standalone : components);
        }
    }
    const bool useStandalone = standalone > 0;
    const size_t count = useStandalone ? standalone : components;
    // No draw is made without a usable hit, which keeps a fruitless search free of random numbers.
    if (count == 0) {
        return std::nullopt;
    }
    size_t drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
    for (int index : hits) {
        // The countdown stands last so that only hits of the chosen kind use it up. With buildable
        // hits 12, -3 and 40, two are standalone; drawn = 1 passes 12, skips -3 without counting,
        // and returns 40.
        if (KanjiControl::CanCreateKanji(index) && (index > 0) == useStandalone && drawn-- == 0) {
            return index;
        }
    }
    return std::nullopt;
}

// The prime-key hits of every window of a run, by start and length (none where the pooled prime
// parts name no kanji). Each block's parts are read once, with their order-free hash; a window's
// hash is the sum of its blocks', so most windows, which name no kanji, are told by the table's
// filter without pooling their parts or making their key.
// Indexed by start * (longest + 1) + length.
List<const std::vector<int>*> NamedWindows(Window run, size_t longest,
                                           std::pmr::memory_resource* memory) {
    // Each block's parts as a range of one list, with their hash and their count of zeros.
    List<int> parts(memory);
    // Starts with a 0, so block b owns parts ends[b] up to ends[b + 1]. Blocks of 2, 1 and 3 parts
    // give 0, 2, 3, 6; the window of the last two covers parts 2 up to 6, four in all.
    List<size_t> ends(1, 0, memory);
    List<uint64_t> hashes(memory);
    List<size_t> zeros(1, 0, memory);
    ends.reserve(run.size() + 1);
    hashes.reserve(run.size());
    zeros.reserve(run.size() + 1);
    for (const KanjiBlockPtr& block : run) {
        uint64_t hash = 0;
        size_t zero = zeros.back();
        for (const Kanji& part : block->kanji.GetPrimeComponents()) {
            parts.push_back(part.Index());
            // A plain sum does not depend on the order of the parts, and unsigned wrap-around does
            // not change that, so block sums can be added up to window sums.
            hash += PrimeKey::PartHash(part.Index());
            zero += part.Index() == 0;
        }
        ends.push_back(parts.size());
        hashes.push_back(hash);
        zeros.push_back(zero);
    }
    const auto at = [&](size_t end) { return parts.begin() + static_cast<std::ptrdiff_t>(end); };
    // Slots for lengths 0 and 1, and for windows that would pass the end of the run, stay null.
    // With longest = 4 a start takes five slots, so start 2 with length 3 is slot 2 * 5 + 3 = 13.
    List<const std::vector<int>*> named(run.size() * (longest + 1), nullptr, memory);
    List<int> pooled(memory);
    pooled.reserve(parts.size());
    for (size_t start = 0; start < run.size(); ++start) {
        uint64_t hash = hashes[start];
        for (size_t length = 2; length <= longest && start + length <= run.size(); ++length) {
            const size_t end = start + length;
            // Added before the filter can skip the window: the sum grows by one block per length,
            // and a block left out here would spoil every longer window from this start.
            hash += hashes[end - 1];
            // A refusal is final, while a pass is only a maybe: the lookup below can still come
            // back with null.
            if (!KanjiHand::MayFindByPrimes(hash, ends[end] - ends[start],
                                            zeros[end] - zeros[start])) {
                continue;
            }
            pooled.assign(at(ends[start]), at(ends[end]));
            named[start * (longest + 1) + length] = KanjiHand::FindByPrimes(pooled);
        }
    }
    return named;
}

// The kanji is kept as its bare index until a candidate is picked. The window is a view into the
// run and needs the run to stay in place.
struct KanjiCandidate {
    Window window;
    int index;
};

// The kanji the windows of each run make up, for window lengths from longest down to 2, one
// drawn among all of them. A window's pooled prime parts name its kanji directly, so no window
// copies its blocks' kanji.
std::optional<KanjiContainer> CompoundIn(Runs runs, int longest,
                                         std::pmr::memory_resource* memory) {
    List<KanjiCandidate> candidates(memory);
    for (const Window run : runs) {
        // Cut to the run's length, which keeps the table small. A run of one block gives 1, so the
        // loop below does not start. The same value has to serve NamedWindows and the slot
        // computation, as it sets the width of the table's rows.
        const size_t longestWindow =
            std::min(static_cast<size_t>(std::max(longest, 0)), run.size());
        const List<const std::vector<int>*> named = NamedWindows(run, longestWindow, memory);
        for (size_t length = longestWindow; length >= 2; --length) {
            for (size_t start = 0; start + length <= run.size(); ++start) {
                if (const std::vector<int>* hits = named[start * (longestWindow + 1) + length]) {
                    // One kanji is drawn per window, so a window that names several still counts
                    // as one candidate. Hits that cannot be built put forward none.
                    if (const std::optional<int> index = DrawMatch(*hits)) {
                        candidates.push_back({run.subspan(start, length), *index});
                    }
                }
            }
        }
    }
    const std::optional<KanjiCandidate> picked = PickCandidate(candidates);
    if (!picked) {
        return std::nullopt;
    }
    // The blocks are copied here, which frees the result from the runs and from the scratch
    // memory.
    return KanjiContainer(Kanji(picked->index),
                          KanjiBlockList(picked->window.begin(), picked->window.end()));
}

// The chains as runs read in place.
List<Window> RunsOf(const BlockGridModel::Chains& chains, std::pmr::memory_resource* memory) {
    // Each element is a view of one chain, so the chains must outlive the returned list.
    return List<Window>(chains.begin(), chains.end(), memory);
}

// Windows of exactly this length, from the chain's start.
std::vector<Window> WindowsOf(const KanjiBlockList& chain, size_t length) {
    std::vector<Window> windows;
    // A length above the chain's gives no window. Callers pass at least 1; the views need the
    // chain to stay in place.
    for (size_t start = 0; start + length <= chain.size(); ++start) {
        windows.push_back(Window(chain).subspan(start, length));
    }
    return windows;
}

// Whether the window's pooled prime parts make up a kanji the tables can build.
bool IsComposing(Window window) {
    // Pools the parts without the hash filter of NamedWindows, since a trial drop tests only the
    // windows around one block.
    std::vector<int> pooled;
    for (const KanjiBlockPtr& block : window) {
        for (const Kanji& part : block->kanji.GetPrimeComponents()) {
            pooled.push_back(part.Index());
        }
    }
    const std::vector<int>* hits = KanjiHand::FindByPrimes(pooled);
    // One buildable hit is enough. Nothing is drawn, so asking about a position leaves the random
    // sequence alone.
    return hits && std::any_of(hits->begin(), hits->end(), KanjiControl::CanCreateKanji);
}

// Whether the window reads as a dictionary word one way or the other.
bool IsSpelling(Window window) {
    std::pmr::string text;
    return EntriesOf(window, text).Count() > 0;
}

}  // namespace

// A drop makes something only with a window that holds the dropped block: a word or kanji
// standing beside it in its row or column was there without it.
bool BlockGridModel::AnyWindowWith(const Landing& landing, bool (*makes)(BlockSpan)) {
    for (const KanjiBlockList& run : landing.chains) {
        // Compares pointers, not kanji, so a neighbour showing the same kanji is not taken for the
        // dropped block. Runs cut off from it by a gap do not hold it and are passed over.
        const auto at = std::find(run.begin(), run.end(), landing.dropped);
        if (at == run.end()) {
            continue;
        }
        const size_t i = static_cast<size_t>(at - run.begin());
        const size_t longest = std::min(run.size(), static_cast<size_t>(MAX_CHAIN_SIZE));
        for (size_t length = 2; length <= longest; ++length) {
            // The first start whose window still reaches index i. For i = 3 and length 3 it is 1,
            // so a run of 5 is tested from starts 1 and 2. For i = 1 and length 4 it is 0, where a
            // plain subtraction would wrap around.
            const size_t first = i + 1 >= length ? i + 1 - length : 0;
            for (size_t start = first; start <= i && start + length <= run.size(); ++start) {
                if (makes(BlockSpan(run).subspan(start, length))) {
                    return true;
                }
            }
        }
    }
    return false;
}

// ---- block lists ----

bool BlockGridModel::CanBeWord(BlockSpan bkList) {
    // An empty list passes, as there is no block to object; the searches ask only about windows of
    // two or more.
    return std::all_of(bkList.begin(), bkList.end(),
                       [](const KanjiBlockPtr& block) { return block->kanji.IsStandalone(); });
}

std::string BlockGridModel::GetStringFromKanjiBlockList(BlockSpan blist) {
    // WriteLiterals fills a pmr string, a different type from the one returned, hence the copy at
    // the end.
    std::pmr::string text;
    WriteLiterals(blist.begin(), blist.end(), text);
    return std::string(text);
}

KanjiHand BlockGridModel::GetKanjiHandFromBlockList(BlockSpan blist) {
    KanjiHand hand;
    for (const KanjiBlockPtr& block : blist) {
        hand.AddKanji(block->kanji);
    }
    return hand;
}

BlockGridModel::Chains BlockGridModel::GetConsecutiveSublists(const KanjiBlockList& kanjiList,
                                                              int minSize) {
    Chains windows;
    // A list of 4 with minSize 2 gives 1 + 2 + 3 = 6 windows, the whole list first. A minSize
    // below 1 is raised to 1, so no empty windows arise. Unlike WindowsOf, the result owns its
    // lists.
    for (int length = static_cast<int>(kanjiList.size()); length >= std::max(minSize, 1);
         --length) {
        for (Window window : WindowsOf(kanjiList, static_cast<size_t>(length))) {
            windows.emplace_back(window.begin(), window.end());
        }
    }
    return windows;
}

// ---- chains and groups ----

namespace {

// Calls visit(step, length) for each run of filled cells at steps first..last of a line.
template <class CellAt, class Visit>
void ForEachRun(int first, int last, const CellAt& cellAt, const Visit& visit) {
    // Goes one step past last to close a run that touches the end; the test of step > last comes
    // first, so cellAt is not asked there. With steps 0, 1, 3 and 4 filled of 0..4, visit gets (0,
    // 2) at step 2 and (3, 2) at step 5. If last is below first, nothing is visited.
    for (int step = first, start = first; step <= last + 1; ++step) {
        if (step > last || !cellAt(step)) {
            if (step > start) {
                visit(start, static_cast<size_t>(step - start));
            }
            start = step + 1;
        }
    }
}

// The runs of filled cells at steps first..last of a line, each run taken in one allocation.
template <class CellAt>
void AppendRuns(BlockGridModel::Chains& chains, int first, int last, const CellAt& cellAt) {
    ForEachRun(first, last, cellAt, [&](int start, size_t length) {
        // The reference stays good while the run is filled, as nothing else is added to chains
        // until then.
        KanjiBlockList& run = chains.emplace_back();
        run.reserve(length);
        for (int step = start; step < start + static_cast<int>(length); ++step) {
            run.push_back(cellAt(step));
        }
    });
}

// The cells a search around a position reads: maxChainSize - 1 either side, within the grid.
struct Reach {
    // Both ends are part of the reach, so x1 below x0 means no columns at all.
    int x0, x1, y0, y1;

    static Reach Around(GridPosition at, int maxChainSize, int width, int height) {
        // On a grid 5 wide and 8 high with maxChainSize 8, x = 3 gives max(0, -4) = 0 to min(5,
        // 11) - 1 = 4. There the reach of every cell is the whole grid; on a grid 12 wide, x = 11
        // reaches only columns 4 to 11.
        return {std::max(0, at.x - maxChainSize + 1), std::min(width, at.x + maxChainSize) - 1,
                std::max(0, at.y - maxChainSize + 1), std::min(height, at.y + maxChainSize) - 1};
    }
    bool Within(const Reach& other) const {
        return x0 >= other.x0 && x1 <= other.x1 && y0 >= other.y0 && y1 <= other.y1;
    }
};

// The runs of the rows and then the columns of a reach, as FindChainsInGrid lists them, read in
// place: a column is one list of cells already, a row's cells are copied into rowCells.
List<Window> RunsIn(const BlockGridModel::State& grid, const Reach& reach,
                    List<KanjiBlockPtr>& rowCells, std::pmr::memory_resource* memory) {
    List<Window> runs(memory);
    const auto cell = [&](int x, int y) -> const KanjiBlockPtr& {
        return grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    };
    // Reserved whole, so the views of the runs already taken stay valid.
    rowCells.reserve(static_cast<size_t>(std::max(0, reach.x1 - reach.x0 + 1)) *
                     static_cast<size_t>(std::max(0, reach.y1 - reach.y0 + 1)));
    // Rows come before columns and lower rows first. The order decides which run is met first by a
    // preferred match.
    for (int y = reach.y0; y <= reach.y1; ++y) {
        const auto at = [&](int x) -> const KanjiBlockPtr& { return cell(x, y); };
        ForEachRun(reach.x0, reach.x1, at, [&](int start, size_t length) {
            const size_t first = rowCells.size();
            for (int x = start; x < start + static_cast<int>(length); ++x) {
                rowCells.push_back(cell(x, y));
            }
            // A view into rowCells, which the caller owns and must keep until the runs are done
            // with.
            runs.push_back(Window(rowCells).subspan(first, length));
        });
    }
    for (int x = reach.x0; x <= reach.x1; ++x) {
        const auto at = [&](int y) -> const KanjiBlockPtr& { return cell(x, y); };
        ForEachRun(reach.y0, reach.y1, at, [&](int start, size_t length) {
            // A view straight into the grid's column, so the cells must not change while the
            // search reads the runs.
            runs.push_back(
                Window(grid[static_cast<size_t>(x)]).subspan(static_cast<size_t>(start), length));
        });
    }
    return runs;
}

}  // namespace

// Reads cells without a bounds check, so y and x0..x1 must lie inside the grid; callers clip them
// first. The grid is a parameter so that a trial drop can be read the same way as the model's
// state.
void BlockGridModel::AppendRowRuns(Chains& chains, const State& grid, int y, int x0, int x1) const {
    AppendRuns(chains, x0, x1, [&](int x) -> const KanjiBlockPtr& { return Cell(grid, x, y); });
}

void BlockGridModel::AppendColumnRuns(Chains& chains, const State& grid, int x, int y0,
                                      int y1) const {
    AppendRuns(chains, y0, y1, [&](int y) -> const KanjiBlockPtr& { return Cell(grid, x, y); });
}

BlockGridModel::Chains BlockGridModel::FindChainsInGrid(GridPosition gridPos,
                                                        const State& currentState,
                                                        int maxChainSize) const {
    // The limits come from this model's sizes, so currentState must have the same shape. Every row
    // and column within reach is read, not just the two through gridPos, and single blocks come
    // out as runs of one.
    const Reach reach = Reach::Around(gridPos, maxChainSize, horizontalSize, verticalSize);
    Chains chains;
    for (int y = reach.y0; y <= reach.y1; ++y) {
        AppendRowRuns(chains, currentState, y, reach.x0, reach.x1);
    }
    for (int x = reach.x0; x <= reach.x1; ++x) {
        AppendColumnRuns(chains, currentState, x, reach.y0, reach.y1);
    }
    return chains;
}

BlockGridModel::Chains BlockGridModel::FindChainsInGrid(const KanjiBlockPtr& activeBlock) const {
    return activeBlock ? FindChainsInGrid(activeBlock->gridPosition, state, MAX_CHAIN_SIZE)
                       : Chains();
}

BlockGridModel::Chains BlockGridModel::FindChainsInGridFromAPos(GridPosition gridPos,
                                                                const State& currentState,
                                                                int maxChainSize) const {
    Chains chains;
    // Needed here because the row and column of gridPos are read as they stand, whereas the reach
    // of FindChainsInGrid is clipped to the grid.
    if (!IsGridPositionInBounds(gridPos)) {
        return chains;
    }
    AppendRowRuns(chains, currentState, gridPos.y, std::max(0, gridPos.x - maxChainSize + 1),
                  std::min(horizontalSize, gridPos.x + maxChainSize) - 1);
    AppendColumnRuns(chains, currentState, gridPos.x, std::max(0, gridPos.y - maxChainSize + 1),
                     std::min(verticalSize, gridPos.y + maxChainSize) - 1);
    return chains;
}

BlockGridModel::Chains BlockGridModel::FindChainsInGrid() const {
    // From the corner, a reach as long as the longer side covers everything: on a 5 by 8 grid x
    // runs to min(5, 8) - 1 = 4 and y to min(8, 8) - 1 = 7.
    return FindChainsInGrid({0, 0}, state, std::max(horizontalSize, verticalSize));
}

BlockGridModel::Chains BlockGridModel::FindGroupsInGrid(int minSize) const {
    Chains rows;
    for (int y = 0; y < verticalSize; ++y) {
        AppendRowRuns(rows, state, y, 0, horizontalSize - 1);
    }
    Chains groups;
    for (KanjiBlockList& run : rows) {
        if (static_cast<int>(run.size()) >= minSize) {
            groups.push_back(std::move(run));
        }
    }
    for (int x = 0; x < horizontalSize; ++x) {
        KanjiBlockList stack;
        // Stops at the first gap, so blocks still hanging above one belong to no column group,
        // though they can be part of a row group.
        for (int y = 0; y < verticalSize && Cell(state, x, y); ++y) {
            stack.push_back(Cell(state, x, y));
        }
        if (static_cast<int>(stack.size()) >= minSize) {
            groups.push_back(std::move(stack));
        }
    }
    // Stable, so groups of equal size keep their order: rows from the bottom up, then columns from
    // the left.
    std::stable_sort(
        groups.begin(), groups.end(),
        [](const KanjiBlockList& a, const KanjiBlockList& b) { return a.size() > b.size(); });
    return groups;
}

// ---- one-pass searches ----

std::optional<WordContainer> BlockGridModel::FindWordsInGrid(const Chains& gridChains,
                                                             const Preferred& preferredMatches,
                                                             int maxWordSize) {
    // Declared ahead of everything that draws on it, so it is destroyed last. The word returned
    // owns its blocks and outlives it.
    Scratch scratch;
    return WordIn(RunsOf(gridChains, &scratch.memory), preferredMatches, maxWordSize,
                  &scratch.memory);
}

std::optional<KanjiContainer> BlockGridModel::FindCompoundKanjiInGrid(const Chains& gridChains,
                                                                      int maxChainSize) {
    Scratch scratch;
    return CompoundIn(RunsOf(gridChains, &scratch.memory), maxChainSize, &scratch.memory);
}

template <class Result, class Search>
std::optional<Result> BlockGridModel::SearchAround(GridPosition gridPos,
                                                   const Search& search) const {
    Scratch scratch;
    // Stands between scratch and the search: it takes its storage from the first and has to hold
    // the row cells until the second has returned.
    List<KanjiBlockPtr> rowCells(&scratch.memory);
    const Reach reach = Reach::Around(gridPos, MAX_CHAIN_SIZE, horizontalSize, verticalSize);
    return search(RunsIn(state, reach, rowCells, &scratch.memory), &scratch.memory);
}

template <class Result, class Search>
std::optional<Result> BlockGridModel::FromEveryCell(const Search& search) const {
    // A search that found nothing drew no random number, so it finds nothing again within the
    // same cells: a cell whose reach lies inside one already searched is skipped.
    std::optional<Reach> searched;
    // On a 5 by 8 grid the first occupied cell already reaches everything, so the whole loop makes
    // one search. On wider grids it goes on to cells whose reach sticks out.
    for (int y = verticalSize - 1; y >= 0; --y) {
        for (int x = horizontalSize - 1; x >= 0; --x) {
            const KanjiBlockPtr& block = Cell(state, x, y);
            if (!block) {
                continue;
            }
            const Reach reach =
                Reach::Around(block->gridPosition, MAX_CHAIN_SIZE, horizontalSize, verticalSize);
            // Only the latest searched reach is compared, so an area covered by an earlier one may
            // be searched again; that costs time but does not change what is there.
            if (searched && reach.Within(*searched)) {
                continue;
            }
            if (auto found = SearchAround<Result>(block->gridPosition, search)) {
                return found;
            }
            // Reached only after a search without a result, which is what makes skipping the cells
            // inside this reach sound.
            searched = reach;
        }
    }
    return std::nullopt;
}

std::optional<WordContainer> BlockGridModel::FindWordsInGrid(const KanjiBlockPtr& activeKanjiBlock,
                                                             const Preferred& preferredMatches,
                                                             bool overrideActiveBlock) const {
    const auto search = [&](Runs runs, std::pmr::memory_resource* memory) {
        return WordIn(runs, preferredMatches, JapaneseWordControl::MAXALLKANJIWORDSIZE, memory);
    };
    // With an active block, one search around it will do. Without one, or when alwaysHardCheck or
    // the override asks for it, every occupied cell is a possible centre.
    if (activeKanjiBlock && !alwaysHardCheck && !overrideActiveBlock) {
        return SearchAround<WordContainer>(activeKanjiBlock->gridPosition, search);
    }
    return FromEveryCell<WordContainer>(search);
}

std::optional<KanjiContainer> BlockGridModel::FindCompoundKanjiInGrid(
    const KanjiBlockPtr& activeBlock, bool overrideActiveBlock) const {
    const auto search = [](Runs runs, std::pmr::memory_resource* memory) {
        return CompoundIn(runs, MAX_CHAIN_SIZE, memory);
    };
    // The same choice as in FindWordsInGrid, so both searches cover the same cells for the same
    // arguments.
    if (activeBlock && !alwaysHardCheck && !overrideActiveBlock) {
        return SearchAround<KanjiContainer>(activeBlock->gridPosition, search);
    }
    return FromEveryCell<KanjiContainer>(search);
}

// ---- frame-sliced searches ----

void BlockGridModel::FindWordsInGrid_Async(engine::Behaviour& justToStart,
                                           Preferred preferredMatches,
                                           WordCallback callback) const {
    // The groups are taken here, before the first frame, so later moves on the grid do not alter
    // which blocks are searched together. The routine is static and owns its groups, and so does
    // not need the model afterwards.
    justToStart.StartRoutine(FindWordsInGrid_Async(
        GridSearch::Words(FindGroupsInGrid(2), std::move(preferredMatches)), std::move(callback)));
}

void BlockGridModel::FindAllCompoundKanjiInGrid_Async(engine::Behaviour& justToStart,
                                                      KanjiCallback callback) const {
    justToStart.StartRoutine(FindAllCompoundKanjiInGrid_Async(
        GridSearch::Kanji(FindGroupsInGrid(2)), std::move(callback)));
}

// The parameters are taken by value because they must live on in the coroutine across frames, long
// after the starting call has returned. The wait sits inside the loop, so a search finished by its
// first step calls back without waiting.
engine::Routine BlockGridModel::FindWordsInGrid_Async(GridSearch search, WordCallback callback) {
    while (!search.Step()) {
        co_await engine::NextFrame();
    }
    callback(search.FoundWord());
}

engine::Routine BlockGridModel::FindAllCompoundKanjiInGrid_Async(GridSearch search,
                                                                 KanjiCallback callback) {
    while (!search.Step()) {
        co_await engine::NextFrame();
    }
    callback(search.FoundKanji());
}

std::optional<WordContainer> BlockGridModel::FindWordInGroup(const KanjiBlockList& group,
                                                             const Preferred& preferredMatches) {
    std::pmr::string text;
    // Longest window first, and the first with any word ends the search. A preferred match is
    // favoured only within its window: any word of a longer window comes before a preferred one of
    // a shorter window, unlike in WordIn.
    for (const KanjiBlockList& window : GetConsecutiveSublists(group, 2)) {
        const WindowEntries entries = EntriesOf(window, text);
        std::optional<std::string_view> found = PreferredIn(entries, preferredMatches);
        if (!found) {
            found = AnyIn(entries);
        }
        if (found) {
            return WordAt(*found, window);
        }
    }
    return std::nullopt;
}

std::optional<KanjiContainer> BlockGridModel::FindKanjiInGroup(const KanjiBlockList& group) {
    const Window run(group);
    // The group is passed as a single run, with its own size as the longest window, so
    // MAX_CHAIN_SIZE does not limit it here. The lists come from the default resource instead of a
    // Scratch.
    return CompoundIn(Runs(&run, 1), static_cast<int>(group.size()),
                      std::pmr::get_default_resource());
}

// ---- smaller questions ----

bool BlockGridModel::AreWordsInGrid(const Preferred& words,
                                    const KanjiBlockPtr& activeBlock) const {
    if (!activeBlock) {
        return false;
    }
    size_t longest = 0;
    for (const std::string& word : words) {
        // The word with the most standalone kanji sets the one window length read below. Under 2
        // there is nothing to look for, as a window needs two touching blocks.
        longest = std::max(longest, KanjiControl::StandaloneKanjiIn(word).size());
    }
    if (longest < 2) {
        return false;
    }
    std::pmr::string text;
    for (const KanjiBlockList& chain : FindChainsInGrid(activeBlock)) {
        for (Window window : WindowsOf(chain, longest)) {
            const WindowEntries entries = EntriesOf(window, text);
            for (const std::string& word : words) {
                if (Applies(word, entries.forward) || Applies(word, entries.backward)) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::optional<GridPosition> BlockGridModel::FindLandingCell(
    int colNumber, const KanjiBlockPtr& controlledKanjiBlock) const {
    if (colNumber < 0 || colNumber >= horizontalSize) {
        return std::nullopt;
    }
    for (int y = 0; y < verticalSize; ++y) {
        const KanjiBlockPtr& block = Cell(state, colNumber, y);
        // The falling block's cell counts as empty. With a stack in rows 0 to 2 and the falling
        // block in row 3, the answer is row 3, not the row above it.
        if (!block || block == controlledKanjiBlock) {
            return GridPosition{colNumber, y};
        }
    }
    return std::nullopt;
}

std::optional<std::pair<BlockGridModel::State, GridPosition>> BlockGridModel::TrialDrop(
    const Kanji& kanji, int colNumber, const KanjiBlockPtr& controlledKanjiBlock) const {
    const std::optional<GridPosition> cell = FindLandingCell(colNumber, controlledKanjiBlock);
    if (!cell) {
        return std::nullopt;
    }
    // Copies the pointers, not the blocks: the trial's cells can be changed freely, but its blocks
    // are the ones on the real grid.
    State trial = state;
    // The falling block is cleared before the new one is placed, because both may use the same
    // cell; the other way round the dropped block would be wiped out. Its position is checked
    // first, as it may lie outside the grid.
    if (controlledKanjiBlock && IsGridPositionInBounds(controlledKanjiBlock->gridPosition)) {
        const GridPosition at = controlledKanjiBlock->gridPosition;
        trial[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)].reset();
    }
    auto dropped = std::make_shared<KanjiBlock>(kanji, 1);
    dropped->gridPosition = *cell;
    trial[static_cast<size_t>(cell->x)][static_cast<size_t>(cell->y)] = dropped;
    return std::pair{std::move(trial), *cell};
}

BlockGridModel::Landing BlockGridModel::LandingOf(
    const std::pair<State, GridPosition>& trial) const {
    const auto& [grid, cell] = trial;
    // The dropped block is handed on as a pointer, by which AnyWindowWith tells it from the others
    // in its runs.
    return {FindChainsInGridFromAPos(cell, grid, MAX_CHAIN_SIZE), Cell(grid, cell.x, cell.y)};
}

bool BlockGridModel::AreWordsOrKanjiAtPosition(const Kanji& kanji, int colNumber,
                                               const KanjiBlockPtr& controlledKanjiBlock) const {
    const auto trial = TrialDrop(kanji, colNumber, controlledKanjiBlock);
    if (!trial) {
        return false;
    }
    const Landing landing = LandingOf(*trial);
    // Kanji are tried first, and the dictionary is asked only when no window composes one.
    return AnyWindowWith(landing, IsComposing) || AnyWindowWith(landing, IsSpelling);
}

engine::ValueRoutine<bool> BlockGridModel::AreWordsOrKanjiAtPosition(
    const BlockGridModel& model, Kanji kanji, int colNumber, KanjiBlockPtr controlledKanjiBlock) {
    const auto trial = model.TrialDrop(kanji, colNumber, controlledKanjiBlock);
    if (!trial) {
        co_yield false;
        co_return;
    }
    // Built from the trial copy in the first frame, so blocks placed or moved during the two waits
    // do not show in the answer.
    const Landing landing = model.LandingOf(*trial);
    co_await engine::NextFrame();
    // The second frame tests for kanji and ends early on a hit; the third tests for words, and its
    // result is the last value.
    if (AnyWindowWith(landing, IsComposing)) {
        co_yield true;
        co_return;
    }
    co_await engine::NextFrame();
    co_yield AnyWindowWith(landing, IsSpelling);
}

std::optional<Kanji> BlockGridModel::FindKanjiThatWillMakeWordInTops() const {
    std::vector<Kanji> tops;
    for (int x = 0; x < horizontalSize; ++x) {
        if (const KanjiBlockPtr top = FindHighestBlockInColumn(x)) {
            tops.push_back(top->kanji);
        }
    }
    // Each round takes one top out, so the loop ends after at most one try per column.
    while (!tops.empty()) {
        const auto at = tops.begin() + engine::Random::Range(0, static_cast<int>(tops.size()));
        // Copied before the erase, which makes the iterator invalid.
        const Kanji top = *at;
        tops.erase(at);
        const Words words = JapaneseWordControl::CreateNewJapaneseWords(top.Index(), 2, 2);
        if (words.empty()) {
            continue;
        }
        for (const Kanji& other : PickOne(words)->GetComponentKanji()) {
            // Compares literals, so a word made of the top's kanji twice offers no partner; the
            // loop then goes on to another top instead of drawing a second word for this one.
            if (other.Literal() != top.Literal()) {
                return other;
            }
        }
    }
    return std::nullopt;
}

std::vector<GridPosition> BlockGridModel::FindBlocksWithComponent(const Kanji& component) const {
    std::vector<GridPosition> positions;
    // Positions come out in the order of GetAllKanjiBlocks, bottom row first and left to right;
    // the list is empty when no block matches.
    for (const KanjiBlockPtr& block : GetAllKanjiBlocks()) {
        if (block->kanji.ContainsAllComponents(component)) {
            positions.push_back(block->gridPosition);
        }
    }
    return positions;
}

}  // namespace zorvane
