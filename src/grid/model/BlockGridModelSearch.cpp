#include "src/grid/model/BlockGridModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"

#include <algorithm>

namespace zorvane {

namespace {

using Words = JapaneseWordControl::Words;
using Window = BlockGridModel::BlockSpan;

template <class T>
const T& PickOne(const std::vector<T>& items) {
    return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// A preferred match applies when it is not empty and the first entry's kanji are its characters.
bool Applies(const std::string& match, const Words& entries) {
    return !match.empty() && !entries.empty() && entries.front() &&
           JapaneseWordControl::AreWordsMatchingInKanji(*entries.front(), match);
}

struct WindowEntries {
    Words forward;
    Words backward;
};

template <class Iterator>
std::string LiteralsOf(Iterator first, Iterator last) {
    std::string text;
    text.reserve(static_cast<size_t>(last - first) * 3);
    for (; first != last; ++first) {
        text += (*first)->kanji.Literal();
    }
    return text;
}

// The dictionary entries of a window read in grid order and reversed; none unless every block
// is standalone.
WindowEntries EntriesOf(Window window) {
    if (!BlockGridModel::CanBeWord(window)) {
        return {};
    }
    const std::string text = LiteralsOf(window.begin(), window.end());
    const std::string reverse = LiteralsOf(window.rbegin(), window.rend());
    if (BlockGridModel::IS_DEBUG) {
        LOG(BlockGridModel, "Word check: {}; {}", text, reverse);
    }
    return {JapaneseWordControl::CreateAllNewJapaneseWords(text),
            JapaneseWordControl::CreateAllNewJapaneseWords(reverse)};
}

std::optional<WordContainer> PreferredIn(const WindowEntries& entries,
                                         const BlockGridModel::Preferred& preferredMatches,
                                         Window window) {
    for (const std::string& match : preferredMatches) {
        for (const Words* list : {&entries.forward, &entries.backward}) {
            if (Applies(match, *list)) {
                if (BlockGridModel::IS_DEBUG) {
                    LOG(BlockGridModel, "<color=red>Matching preferred match: {}</color>", match);
                }
                return WordContainer(PickOne(*list), KanjiBlockList(window.begin(), window.end()));
            }
        }
    }
    return std::nullopt;
}

std::optional<WordContainer> AnyIn(const WindowEntries& entries, Window window) {
    if (entries.forward.empty() && entries.backward.empty()) {
        return std::nullopt;
    }
    Words joined = entries.forward;
    joined.insert(joined.end(), entries.backward.begin(), entries.backward.end());
    return WordContainer(PickOne(joined), KanjiBlockList(window.begin(), window.end()));
}

std::optional<KanjiContainer> KanjiOf(const KanjiBlockList& window) {
    const std::vector<Kanji> matches =
        BlockGridModel::GetKanjiHandFromBlockList(window).MatchToKanji();
    if (matches.empty()) {
        return std::nullopt;
    }
    return KanjiContainer(PickOne(matches), window);
}

// Which windows of a chain have pooled prime parts that name some kanji at all, by start and
// length. Each start grows its window one block at a time, merging in the block's sorted parts,
// so the pooled parts are always sorted and no window sorts its own.
// Indexed by start * (longest + 1) + length.
std::vector<char> NamedWindows(const KanjiBlockList& chain, size_t longest) {
    std::vector<int> parts;
    std::vector<size_t> ends{0};
    ends.reserve(chain.size() + 1);
    for (const KanjiBlockPtr& block : chain) {
        for (const Kanji& part : block->kanji.GetPrimeComponents()) {
            parts.push_back(part.Index());
        }
        std::sort(parts.begin() + static_cast<std::ptrdiff_t>(ends.back()), parts.end());
        ends.push_back(parts.size());
    }
    const auto at = [&](size_t end) { return parts.begin() + static_cast<std::ptrdiff_t>(end); };
    std::vector<char> named(chain.size() * (longest + 1));
    std::vector<int> pooled, merged;
    pooled.reserve(parts.size());
    merged.reserve(parts.size());
    for (size_t start = 0; start < chain.size(); ++start) {
        pooled.assign(at(ends[start]), at(ends[start + 1]));
        for (size_t length = 2; length <= longest && start + length <= chain.size(); ++length) {
            const size_t block = start + length - 1;
            merged.resize(pooled.size() + (ends[block + 1] - ends[block]));
            std::merge(pooled.begin(), pooled.end(), at(ends[block]), at(ends[block + 1]),
                       merged.begin());
            std::swap(pooled, merged);
            named[start * (longest + 1) + length] = KanjiHand::FindByPrimes(pooled) != nullptr;
        }
    }
    return named;
}

// The kanji the windows of a chain make up, for window lengths from longest down to 2. The
// pooled prime parts of a window must name some kanji at all before MatchToKanji is asked: that
// cheap half of it needs no copies of the blocks' kanji, and most windows of a full grid fail
// there.
std::vector<KanjiContainer> KanjiInWindows(const KanjiBlockList& chain, int longest) {
    const size_t longestWindow = std::min(static_cast<size_t>(std::max(longest, 0)), chain.size());
    const std::vector<char> named = NamedWindows(chain, longestWindow);
    std::vector<KanjiContainer> found;
    for (size_t length = longestWindow; length >= 2; --length) {
        for (size_t start = 0; start + length <= chain.size(); ++start) {
            if (!named[start * (longestWindow + 1) + length]) {
                continue;
            }
            const auto first = chain.begin() + static_cast<std::ptrdiff_t>(start);
            if (auto kanji =
                    KanjiOf(KanjiBlockList(first, first + static_cast<std::ptrdiff_t>(length)))) {
                found.push_back(std::move(*kanji));
            }
        }
    }
    return found;
}

// Windows of exactly this length, from the chain's start.
std::vector<Window> WindowsOf(const KanjiBlockList& chain, size_t length) {
    std::vector<Window> windows;
    for (size_t start = 0; start + length <= chain.size(); ++start) {
        windows.push_back(Window(chain).subspan(start, length));
    }
    return windows;
}

template <class T>
std::optional<T> PickCandidate(const std::vector<T>& candidates) {
    return candidates.empty() ? std::nullopt : std::optional<T>(PickOne(candidates));
}

}  // namespace

// ---- block lists ----

bool BlockGridModel::CanBeWord(BlockSpan bkList) {
    return std::all_of(bkList.begin(), bkList.end(),
                       [](const KanjiBlockPtr& block) { return block->kanji.IsStandalone(); });
}

std::string BlockGridModel::GetStringFromKanjiBlockList(BlockSpan blist) {
    return LiteralsOf(blist.begin(), blist.end());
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

// The runs of filled cells at steps first..last of a line, each run taken in one allocation.
template <class CellAt>
void AppendRuns(BlockGridModel::Chains& chains, int first, int last, const CellAt& cellAt) {
    KanjiBlockList run;
    for (int step = first; step <= last; ++step) {
        if (const KanjiBlockPtr& block = cellAt(step)) {
            if (run.empty()) {
                run.reserve(static_cast<size_t>(last - step + 1));
            }
            run.push_back(block);
        } else if (!run.empty()) {
            chains.push_back(std::exchange(run, {}));
        }
    }
    if (!run.empty()) {
        chains.push_back(std::move(run));
    }
}

}  // namespace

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
    const int x0 = std::max(0, gridPos.x - maxChainSize + 1);
    const int x1 = std::min(horizontalSize, gridPos.x + maxChainSize) - 1;
    const int y0 = std::max(0, gridPos.y - maxChainSize + 1);
    const int y1 = std::min(verticalSize, gridPos.y + maxChainSize) - 1;
    Chains chains;
    for (int y = y0; y <= y1; ++y) {
        AppendRowRuns(chains, currentState, y, x0, x1);
    }
    for (int x = x0; x <= x1; ++x) {
        AppendColumnRuns(chains, currentState, x, y0, y1);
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
        for (int y = 0; y < verticalSize && Cell(state, x, y); ++y) {
            stack.push_back(Cell(state, x, y));
        }
        if (static_cast<int>(stack.size()) >= minSize) {
            groups.push_back(std::move(stack));
        }
    }
    std::stable_sort(
        groups.begin(), groups.end(),
        [](const KanjiBlockList& a, const KanjiBlockList& b) { return a.size() > b.size(); });
    return groups;
}

// ---- one-pass searches ----

std::optional<WordContainer> BlockGridModel::FindWordsInGrid(const Chains& gridChains,
                                                             const Preferred& preferredMatches,
                                                             int maxWordSize) {
    std::vector<WordContainer> candidates;
    for (const KanjiBlockList& chain : gridChains) {
        if (chain.size() < 2) {
            continue;
        }
        for (size_t length = static_cast<size_t>(std::max(maxWordSize, 0)); length >= 2; --length) {
            for (size_t start = 0; start + length <= chain.size(); ++start) {
                const Window window = Window(chain).subspan(start, length);
                const WindowEntries entries = EntriesOf(window);
                if (auto preferred = PreferredIn(entries, preferredMatches, window)) {
                    return preferred;
                }
                if (auto any = AnyIn(entries, window)) {
                    candidates.push_back(std::move(*any));
                }
            }
        }
    }
    return PickCandidate(candidates);
}

std::optional<KanjiContainer> BlockGridModel::FindCompoundKanjiInGrid(const Chains& gridChains,
                                                                      int maxChainSize) {
    std::vector<KanjiContainer> candidates;
    for (const KanjiBlockList& chain : gridChains) {
        for (KanjiContainer& found : KanjiInWindows(chain, maxChainSize)) {
            candidates.push_back(std::move(found));
        }
    }
    return PickCandidate(candidates);
}

template <class Result>
std::optional<Result> BlockGridModel::FromEveryCell(
    const std::function<std::optional<Result>(const Chains&)>& search) const {
    for (int y = verticalSize - 1; y >= 0; --y) {
        for (int x = horizontalSize - 1; x >= 0; --x) {
            if (const KanjiBlockPtr& block = Cell(state, x, y)) {
                if (auto found = search(FindChainsInGrid(block))) {
                    return found;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<WordContainer> BlockGridModel::FindWordsInGrid(const KanjiBlockPtr& activeKanjiBlock,
                                                             const Preferred& preferredMatches,
                                                             bool overrideActiveBlock) const {
    const auto search = [&](const Chains& chains) {
        return FindWordsInGrid(chains, preferredMatches, JapaneseWordControl::MAXALLKANJIWORDSIZE);
    };
    if (activeKanjiBlock && !alwaysHardCheck && !overrideActiveBlock) {
        return search(FindChainsInGrid(activeKanjiBlock));
    }
    return FromEveryCell<WordContainer>(search);
}

std::optional<KanjiContainer> BlockGridModel::FindCompoundKanjiInGrid(
    const KanjiBlockPtr& activeBlock, bool overrideActiveBlock) const {
    const auto search = [](const Chains& chains) {
        return FindCompoundKanjiInGrid(chains, MAX_CHAIN_SIZE);
    };
    if (activeBlock && !alwaysHardCheck && !overrideActiveBlock) {
        return search(FindChainsInGrid(activeBlock));
    }
    return FromEveryCell<KanjiContainer>(search);
}

// ---- frame-sliced searches ----

void BlockGridModel::FindWordsInGrid_Async(engine::Behaviour& justToStart,
                                           Preferred preferredMatches,
                                           WordCallback callback) const {
    justToStart.StartRoutine(_FindWordsInGrid_Async(
        FindGroupsInGrid(2), std::move(preferredMatches), std::move(callback)));
}

void BlockGridModel::FindAllCompoundKanjiInGrid_Async(engine::Behaviour& justToStart,
                                                      KanjiCallback callback) const {
    justToStart.StartRoutine(
        _FindAllCompoundKanjiInGrid_Async(FindGroupsInGrid(2), std::move(callback)));
}

engine::Routine BlockGridModel::_FindWordsInGrid_Async(Chains groups, Preferred preferredMatches,
                                                       WordCallback callback) {
    for (const KanjiBlockList& group : groups) {
        for (const KanjiBlockList& window : GetConsecutiveSublists(group, 2)) {
            const WindowEntries entries = EntriesOf(window);
            std::optional<WordContainer> found = PreferredIn(entries, preferredMatches, window);
            if (!found) {
                found = AnyIn(entries, window);
            }
            if (found) {
                callback(found);
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
    callback(std::nullopt);
}

engine::Routine BlockGridModel::_FindAllCompoundKanjiInGrid_Async(Chains groups,
                                                                  KanjiCallback callback) {
    for (const KanjiBlockList& group : groups) {
        const std::vector<KanjiContainer> candidates =
            KanjiInWindows(group, static_cast<int>(group.size()));
        if (!candidates.empty()) {
            callback(PickOne(candidates));
            co_return;
        }
        co_await engine::NextFrame();
    }
    callback(std::nullopt);
}

// ---- smaller questions ----

bool BlockGridModel::AreWordsInGrid(const Preferred& words,
                                    const KanjiBlockPtr& activeBlock) const {
    if (!activeBlock) {
        return false;
    }
    size_t longest = 0;
    for (const std::string& word : words) {
        longest = std::max(longest, KanjiControl::StandaloneKanjiIn(word).size());
    }
    if (longest < 2) {
        return false;
    }
    for (const KanjiBlockList& chain : FindChainsInGrid(activeBlock)) {
        for (Window window : WindowsOf(chain, longest)) {
            const WindowEntries entries = EntriesOf(window);
            for (const std::string& word : words) {
                if (Applies(word, entries.forward) || Applies(word, entries.backward)) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::optional<std::pair<BlockGridModel::State, GridPosition>> BlockGridModel::TrialDrop(
    const Kanji& kanji, int colNumber, const KanjiBlockPtr& controlledKanjiBlock) const {
    const std::optional<GridPosition> cell = FindHighestEmptyInColumn(colNumber);
    if (!cell) {
        return std::nullopt;
    }
    State trial = state;
    auto dropped = std::make_shared<KanjiBlock>(kanji, 1);
    dropped->gridPosition = *cell;
    trial[static_cast<size_t>(cell->x)][static_cast<size_t>(cell->y)] = dropped;
    if (controlledKanjiBlock && IsGridPositionInBounds(controlledKanjiBlock->gridPosition) &&
        controlledKanjiBlock->gridPosition != *cell) {
        const GridPosition at = controlledKanjiBlock->gridPosition;
        trial[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)].reset();
    }
    return std::pair{std::move(trial), *cell};
}

bool BlockGridModel::AreWordsOrKanjiAtPosition(const Kanji& kanji, int colNumber,
                                               const KanjiBlockPtr& controlledKanjiBlock) const {
    const auto trial = TrialDrop(kanji, colNumber, controlledKanjiBlock);
    if (!trial) {
        return false;
    }
    const Chains chains = FindChainsInGrid(trial->second, trial->first, MAX_CHAIN_SIZE);
    return FindCompoundKanjiInGrid(chains, MAX_CHAIN_SIZE) ||
           FindWordsInGrid(chains, {""}, JapaneseWordControl::MAXALLKANJIWORDSIZE);
}

engine::ValueRoutine<bool> BlockGridModel::AreWordsOrKanjiAtPosition(
    const BlockGridModel& model, Kanji kanji, int colNumber, KanjiBlockPtr controlledKanjiBlock) {
    const auto trial = model.TrialDrop(kanji, colNumber, controlledKanjiBlock);
    if (!trial) {
        co_yield false;
        co_return;
    }
    const Chains chains =
        model.FindChainsInGridFromAPos(trial->second, trial->first, MAX_CHAIN_SIZE);
    co_await engine::NextFrame();
    if (FindCompoundKanjiInGrid(chains, MAX_CHAIN_SIZE)) {
        co_yield true;
        co_return;
    }
    co_await engine::NextFrame();
    const bool isWord = FindWordsInGrid(chains, Preferred(1), MAX_CHAIN_SIZE).has_value();
    co_yield isWord;
}

std::optional<Kanji> BlockGridModel::FindKanjiThatWillMakeWordInTops() const {
    std::vector<Kanji> tops;
    for (int x = 0; x < horizontalSize; ++x) {
        if (const KanjiBlockPtr top = FindHighestBlockInColumn(x)) {
            tops.push_back(top->kanji);
        }
    }
    while (!tops.empty()) {
        const auto at = tops.begin() + engine::Random::Range(0, static_cast<int>(tops.size()));
        const Kanji top = *at;
        tops.erase(at);
        const Words words = JapaneseWordControl::CreateNewJapaneseWords(top.Index(), 2, 2);
        if (words.empty()) {
            continue;
        }
        for (const Kanji& other : PickOne(words)->GetComponentKanji()) {
            if (other.Literal() != top.Literal()) {
                return other;
            }
        }
    }
    return std::nullopt;
}

std::vector<GridPosition> BlockGridModel::FindBlocksWithComponent(const Kanji& component) const {
    std::vector<GridPosition> positions;
    for (const KanjiBlockPtr& block : GetAllKanjiBlocks()) {
        if (block->kanji.ContainsAllComponents(component)) {
            positions.push_back(block->gridPosition);
        }
    }
    return positions;
}

}  // namespace zorvane
