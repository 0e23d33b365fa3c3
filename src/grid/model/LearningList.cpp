/*
 * Keeps the ranked list of kanji in two maps, rank to entry and kanji index to rank, and lets
 * callers include, suspend, move and view its entries. Init loads the stored text or builds a
 * default list. A single edit copies an entry, changes it, puts it back through Write and ends in
 * Changed, which saves and announces; the bulk methods edit in place and raise the revision
 * themselves. That revision, the unlock limit, the source and the suspension ends decide whether
 * the cached sorted list may be handed out again.
 */
#include "src/grid/model/LearningList.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/language/KanjiControl.h"
#include "src/language/TimeUtility.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace zorvane {

using engine::Prefs;

namespace {

constexpr const char* saveKey = "learningList";

// The last frame-sliced sorted list and everything it was built from.
struct SortedListCache {
    uint64_t revision = 0;
    int unlockLimit = 0;
    bool listSourceActive = false;
    int32_t validUntil = 0;  // the first suspension end after it was built
    LearningList::SortedList value;
};
SortedListCache cache;

bool CacheHolds(const LearningListEntry::Rule& rule, uint64_t revision) {
    return cache.value && cache.revision == revision && cache.unlockLimit == rule.unlockLimit &&
           cache.listSourceActive == rule.listSourceActive && rule.now < cache.validUntil;
}

// Collects the available entries in rank order and, at the end, caches them with what they
// depend on (as of the start: the list may change while a sliced build runs).
struct SortedListBuilder {
    LearningListEntry::Rule rule;
    uint64_t revision = 0;
    std::shared_ptr<std::vector<LearningListEntry>> sorted =
        std::make_shared<std::vector<LearningListEntry>>();
    int32_t validUntil = std::numeric_limits<int32_t>::max();

    void Add(const LearningListEntry& entry) {
        if (entry.IsAvailable(rule)) {
            sorted->push_back(entry);
        } else if (entry.IsSuspendedAt(rule.now)) {
            // The list holds only until the first of these ends: with suspensions up to 1600 and
            // 1000, validUntil becomes 1000 and CacheHolds refuses the cache from then on.
            validUntil = std::min(validUntil, entry.suspensionExpirationEpochTime);
        }
    }
    LearningList::SortedList Finish() {
        // Moves the vector out, so a builder can finish only once. Later builds fill a new vector,
        // so lists already handed out keep their contents.
        LearningList::SortedList result = std::move(sorted);
        cache = {revision, rule.unlockLimit, rule.listSourceActive, validUntil, result};
        return result;
    }
};

std::unordered_set<int> IndicesOf(const std::vector<Kanji>& kanji) {
    std::unordered_set<int> indices;
    for (const Kanji& k : kanji) {
        indices.insert(k.Index());
    }
    return indices;
}

}  // namespace

void LearningList::Awake() {
    // The handler captures this, so OnDestroy has to remove it by the token; otherwise the event
    // would call into a destroyed object.
    readyToken = KanjiControl::OnKanjiControlReady.Add([this] { Init(); });
}

void LearningList::OnDestroy() {
    KanjiControl::OnKanjiControlReady.Remove(readyToken);
}

void LearningList::Init() {
    if (isInited) {
        return;
    }
    LoadLearningList();
    isInited = true;
}

const LearningListEntry* LearningList::Find(const Kanji& kanji) {
    const auto rank = rankOfKanji.find(kanji.Index());
    // Index 0 is never found, even if a map holds it. The pointer leads into the dictionary and
    // dies when its entry is erased, so callers that edit take a copy first. The two maps must
    // agree, or at() throws.
    if (kanji.Index() == 0 || rank == rankOfKanji.end()) {
        return nullptr;
    }
    return &learningDictionary.at(rank->second);
}

std::optional<LearningListEntry> LearningList::GetEntry(const Kanji& kanji) {
    const LearningListEntry* entry = Find(kanji);
    return entry ? std::optional(*entry) : std::nullopt;
}

void LearningList::Write(const LearningListEntry& entry) {
    // Replaces whatever holds this rank and does not remove the kanji from a former one, so a move
    // has to erase and shift first; otherwise one kanji would sit under two ranks.
    learningDictionary.insert_or_assign(entry.rankInList, entry);
    rankOfKanji[entry.kanji.Index()] = entry.rankInList;
    ++revision;
}

void LearningList::Changed(bool doSave, bool skipCallback) {
    // Saved first, so a listener that reads the stored text finds the new state.
    if (doSave) {
        Save();
    }
    if (!skipCallback) {
        LearningListChangeHelper();
    }
}

// ---- loading and saving ----

void LearningList::LoadLearningList() {
    const std::string stored = Prefs::GetString(saveKey);
    if (stored.empty()) {
        BuildDefaultList(GetMaxIndex());
    } else {
        CreateLearningList(stored);
    }
}

void LearningList::BuildDefaultList(int limit) {
    for (int k = 1; k <= KanjiControl::MAX_KANJI_INDEX; ++k) {
        // Ranks start at 0 while indices start at 1, and -1 means no suspension. With a limit of
        // 80, kanji 80 is included at rank 79 and kanji 81 is excluded at rank 80.
        Write({Kanji(k), k <= limit, k - 1, -1});
    }
}

// Stored lists come back from cloud restores too: a line that is not an entry, or repeats a
// rank or a kanji, is skipped; a text without a single entry gives the default list.
void LearningList::CreateLearningList(std::string_view source) {
    // A list already in memory wins over the stored text; to load again, ClearLearningDictionary
    // has to run first.
    if (!learningDictionary.empty()) {
        return;
    }
    int lineNumber = 0;
    size_t start = 0;
    while (start <= source.size()) {
        // Without a further newline, find gives npos and the minimum turns it into the end of the
        // text; start then lies one past the size and the loop ends. A closing newline yields one
        // more, empty line.
        const size_t end = std::min(source.find('\n', start), source.size());
        const std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::optional<LearningListEntry> entry = LearningListEntry::FromSaveLine(line);
        if (!entry || entry->kanji.Index() == 0 || learningDictionary.contains(entry->rankInList) ||
            rankOfKanji.contains(entry->kanji.Index())) {
            LOG_WARNING(LearningList, "stored learning list: line {} skipped", lineNumber);
            continue;
        }
        Write(*entry);
    }
    if (learningDictionary.empty()) {
        LOG_WARNING(LearningList, "stored learning list unreadable; using the default list");
        BuildDefaultList(GetMaxIndex());
    }
}

void LearningList::ClearLearningDictionary() {
    // Both maps go together: a leftover rank would make Find look up an entry that is gone and
    // throw.
    learningDictionary.clear();
    rankOfKanji.clear();
    ++revision;
}

void LearningList::Save() {
    SaveLearningList(CreateSaveString());
}

void LearningList::SaveLearningList(const std::string& text) {
    Prefs::SetString(saveKey, text);
}

std::string LearningList::CreateSaveString() {
    std::string text;
    text.reserve(learningDictionary.size() * 16);
    for (const auto& [rank, entry] : learningDictionary) {
        if (!text.empty()) {
            text += '\n';
        }
        text += entry.ToSaveLine();
    }
    return text;
}

// ---- single kanji ----

bool LearningList::IsAvailable(const Kanji& kanji) {
    const LearningListEntry* entry = Find(kanji);
    return entry && entry->IsAvailable(-1);
}

bool LearningList::IsIncluded(const Kanji& kanji) {
    const LearningListEntry* entry = Find(kanji);
    return entry && entry->isIncluded;
}

bool LearningList::IsSuspended(const Kanji& kanji) {
    const LearningListEntry* entry = Find(kanji);
    // A kanji without an entry counts as suspended here, although GetSuspendedTime gives it the
    // same -1 as an entry with no suspension.
    return !entry || entry->IsSuspended();
}

int32_t LearningList::GetSuspendedTime(const Kanji& kanji) {
    const LearningListEntry* entry = Find(kanji);
    return entry ? entry->suspensionExpirationEpochTime : -1;
}

bool LearningList::DoesListContain(const KanjiHand& kanjiHand) {
    return std::all_of(kanjiHand.begin(), kanjiHand.end(),
                       [](const Kanji& k) { return Find(k) != nullptr; });
}

void LearningList::IncludeKanji(const Kanji& kanji, bool doSave, bool overrideSuspension,
                                bool skipCallback) {
    if (kanji.Index() == 0) {
        return;
    }
    if (const LearningListEntry* found = Find(kanji)) {
        LearningListEntry entry = *found;
        if (overrideSuspension || !entry.IsSuspended()) {
            entry.isIncluded = true;
        }
        Write(entry);
    } else {
        // A new kanji goes one above the highest rank in use, so no other entry moves: after 79 it
        // gets 80.
        const int rank = learningDictionary.empty() ? 0 : learningDictionary.rbegin()->first + 1;
        Write({kanji, true, rank, -1});
    }
    Changed(doSave, skipCallback);
}

void LearningList::ExcludeKanji(const Kanji& kanji, bool doSave, bool overrideMinimumRequirement,
                                bool skipCallback) {
    const LearningListEntry* found = Find(kanji);
    if (found && (overrideMinimumRequirement || AreAtLeastNumKanjiIncluded(5, false))) {
        LearningListEntry entry = *found;
        entry.isIncluded = false;
        Write(entry);
        Changed(doSave, true);
    }
    Changed(false, skipCallback);  // also when refused, so views show the unchanged state
}

void LearningList::SuspendKanji(const Kanji& kanji) {
    const LearningListEntry* found = Find(kanji);
    if (!found) {
        return;
    }
    LOG(LearningList, "Suspend: input kanji={}({}). LLE Kanji={}({})", kanji.Literal(),
        kanji.Index(), found->kanji.Literal(), found->kanji.Index());
    LearningListEntry entry = *found;
    // The include flag stays as it is, so AreAtLeastNumKanjiIncluded counts an included kanji
    // again once the time is over, without another call.
    entry.suspensionExpirationEpochTime = TimeUtility::GetEpochTimePlusDays(suspensionPeriod);
    Write(entry);
    Changed(true, false);
}

void LearningList::UnSuspendKanji(const Kanji& kanji) {
    const LearningListEntry* found = Find(kanji);
    if (!found) {
        return;
    }
    LearningListEntry entry = *found;
    entry.suspensionExpirationEpochTime = -1;
    Write(entry);
    Changed(true, false);
}

bool LearningList::AreAtLeastNumKanjiIncluded(int num, bool useStrictlyGreaterThan) {
    const int32_t now = TimeUtility::GetEpochTime();
    const auto count = std::count_if(
        learningDictionary.begin(), learningDictionary.end(), [now](const auto& item) {
            return item.second.isIncluded && !item.second.IsSuspendedAt(now);
        });
    return useStrictlyGreaterThan ? count > num : count >= num;
}

// ---- bulk inclusion: one save and one announcement at the end ----

void LearningList::OnlyIncludeKanjiBelowUnlockLimit() {
    const int limit = GetUnlockLimit();
    for (auto& [rank, entry] : learningDictionary) {
        entry.isIncluded = entry.kanji.Index() <= limit;
    }
    // The loop bypasses Write, so the revision is raised here; without it the cached sorted list
    // would still pass as current.
    ++revision;
    Changed(true, false);
}

void LearningList::ExcludeAllButListKanji(const std::vector<Kanji>& kList) {
    std::vector<int> indices;
    indices.reserve(kList.size());
    for (const Kanji& k : kList) {
        indices.push_back(k.Index());
    }
    ExcludeAllButListKanji(indices);
}

void LearningList::ExcludeAllButListKanji(const std::vector<int>& kanjiIndices) {
    // An empty list is ignored; otherwise the loop would clear each include flag and leave only
    // what FillUp puts back.
    if (kanjiIndices.empty()) {
        return;
    }
    const std::unordered_set<int> listed(kanjiIndices.begin(), kanjiIndices.end());
    const int32_t now = TimeUtility::GetEpochTime();
    for (auto& [rank, entry] : learningDictionary) {
        entry.isIncluded = listed.contains(entry.kanji.Index());
        // Being listed lifts a running suspension, unlike in IncludeListKanji, and the unlock
        // limit is not looked at.
        if (entry.isIncluded && entry.IsSuspendedAt(now)) {
            entry.suspensionExpirationEpochTime = -1;
        }
    }
    ++revision;
    FillUp();
    Changed(true, false);
}

void LearningList::IncludeListKanji(const std::vector<Kanji>& kList) {
    if (kList.empty()) {
        return;
    }
    const std::unordered_set<int> listed = IndicesOf(kList);
    const int limit = GetUnlockLimit();
    const int32_t now = TimeUtility::GetEpochTime();
    for (auto& [rank, entry] : learningDictionary) {
        // A listed kanji above the limit is excluded as well: with a limit of 80, a list of 10 and
        // 90 includes only 10 before FillUp. A suspended one within the limit keeps the flag it
        // had, and listed kanji without an entry are passed over.
        if (!listed.contains(entry.kanji.Index()) || entry.kanji.Index() > limit) {
            entry.isIncluded = false;
        } else if (!entry.IsSuspendedAt(now)) {
            entry.isIncluded = true;
        }
    }
    ++revision;
    FillUp();
    Changed(true, false);
}

// The lowest-index kanji that are not suspended fill the list up to five.
void LearningList::FillUp() {
    // The count runs again for each index, so filling stops at the fifth usable kanji. With only 1
    // and 2 included and 3 suspended, the loop passes 3 and adds 4, 5 and 6. If too many are
    // suspended, it ends with fewer than five.
    for (int k = 1; k <= KanjiControl::MAX_KANJI_INDEX && !AreAtLeastNumKanjiIncluded(5, false);
         ++k) {
        if (const auto rank = rankOfKanji.find(k); rank != rankOfKanji.end()) {
            LearningListEntry& entry = learningDictionary.at(rank->second);
            entry.isIncluded = entry.isIncluded || !entry.IsSuspended();
        } else {
            // Neither saved nor announced, as the callers of FillUp end with one Changed for the
            // whole edit.
            IncludeKanji(Kanji(k), false, false, true);
        }
    }
    ++revision;
}

// With the favorites as the source the inclusion stays as it is: the favorites stand until the
// lists re-apply them.
void LearningList::RefreshLearningList() {
    // The order of the tests decides: these three sources come before the favorites, and an empty
    // selection before the JLPT one. A selection that passes none of the tests leaves the flags
    // alone.
    if (IsRTKSelected() || IsFreqSelected() || IsGradeSelected()) {
        IncludeListKanji(GetIncludedKanji());
    } else if (AreFavoritesSelected()) {
        return;
    } else if (IsSelectionEmpty()) {
        OnlyIncludeKanjiBelowUnlockLimit();
    } else if (ContainsOnlyJLPT()) {
        IncludeListKanji(GetIncludedKanji());
    }
}

// ---- rank moves: the entries between the old and the new rank shift by one toward the old ----

void LearningList::MoveToHigherRank(const LearningListEntry& lle, int higherRank) {
    // Only the kanji of lle counts here; the rank comes from the stored entry, as the caller's
    // copy may be older than the last move.
    const LearningListEntry* found = Find(lle.kanji);
    if (!found || learningDictionary.empty()) {
        return;
    }
    // Copied before the erase below, which would leave found pointing at a removed entry.
    LearningListEntry entry = *found;
    const int from = entry.rankInList;
    if (higherRank <= from || higherRank > learningDictionary.rbegin()->first) {
        return;
    }
    learningDictionary.erase(from);
    // Going upward keeps the slot below free; insert would not take a node whose key is in use.
    // Moving rank 2 to 5 turns 3 into 2, 4 into 3 and 5 into 4, then Write puts the entry at 5.
    // Ranks without an entry are skipped.
    for (int rank = from + 1; rank <= higherRank; ++rank) {
        if (auto node = learningDictionary.extract(rank)) {
            node.mapped().rankInList = rank - 1;
            node.key() = rank - 1;
            rankOfKanji[node.mapped().kanji.Index()] = rank - 1;
            learningDictionary.insert(std::move(node));
        }
    }
    entry.rankInList = higherRank;
    Write(entry);
    Changed(true, false);
}

void LearningList::MoveToLowerRank(const LearningListEntry& lle, int lowerRank) {
    const LearningListEntry* found = Find(lle.kanji);
    if (!found || learningDictionary.empty()) {
        return;
    }
    LearningListEntry entry = *found;
    const int from = entry.rankInList;
    if (lowerRank >= from || lowerRank < learningDictionary.begin()->first) {
        return;
    }
    learningDictionary.erase(from);
    // Runs downward so that the slot above is free: moving rank 5 to 2 turns 4 into 5, 3 into 4
    // and 2 into 3.
    for (int rank = from - 1; rank >= lowerRank; --rank) {
        if (auto node = learningDictionary.extract(rank)) {
            node.mapped().rankInList = rank + 1;
            node.key() = rank + 1;
            rankOfKanji[node.mapped().kanji.Index()] = rank + 1;
            learningDictionary.insert(std::move(node));
        }
    }
    entry.rankInList = lowerRank;
    Write(entry);
    Changed(true, false);
}

// An entry already at or above the highest unlocked rank stays where it is.
void LearningList::MoveToHighestRank(const LearningListEntry& lle) {
    // In the default list the rank is the index minus one, so a limit of 80 gives 79, the place of
    // the last unlocked kanji there.
    MoveToHigherRank(lle, GetUnlockLimit() - 1);
}

void LearningList::MoveToLowestRank(const LearningListEntry& lle) {
    MoveToLowerRank(lle, 0);
}

void LearningList::MoveToNewRank(const LearningListEntry& lle, int newRank) {
    // The direction comes from the rank in the caller's copy; the chosen move checks newRank
    // against the stored rank again and does nothing if it does not fit.
    if (newRank > lle.rankInList) {
        MoveToHigherRank(lle, newRank);
    } else if (newRank < lle.rankInList) {
        MoveToLowerRank(lle, newRank);
    }
}

void LearningList::MoveToNextHigherRank(const LearningListEntry& lle) {
    MoveToHigherRank(lle, lle.rankInList + 1);
}

void LearningList::MoveToNextLowerRank(const LearningListEntry& lle) {
    MoveToLowerRank(lle, lle.rankInList - 1);
}

// ---- views ----

LearningList::LearningDictionary LearningList::Filtered(
    const std::function<bool(const LearningListEntry&)>& keep) {
    LearningDictionary kept;
    for (const auto& [rank, entry] : learningDictionary) {
        if (keep(entry)) {
            kept.emplace(rank, entry);
        }
    }
    return kept;
}

LearningList::LearningDictionary LearningList::GetLearningList(ListFilter filter) {
    // Taken once, so that the filters judge each entry by the same time, limit and source.
    const LearningListEntry::Rule rule = LearningListEntry::Rule::Current();
    switch (filter) {
        case ListFilter::ALL:
            return learningDictionary;
        case ListFilter::INCLUDED:
            return Filtered([&](const LearningListEntry& e) { return e.IsAvailable(rule); });
        case ListFilter::NOT_INCLUDED:
            return Filtered([&](const LearningListEntry& e) { return !e.IsAvailable(rule); });
        case ListFilter::UNLOCKED:
            return Filtered(
                [&](const LearningListEntry& e) { return e.kanji.Index() <= rule.unlockLimit; });
        case ListFilter::INCLUDED_FAST:
            break;
    }
    return {};
}

std::pair<LearningList::LearningDictionary, LearningList::LearningDictionary>
LearningList::GetLearningList_Incl(int /*maxCount*/) {
    const LearningListEntry::Rule rule = LearningListEntry::Rule::Current();
    std::pair<LearningDictionary, LearningDictionary> split;
    for (const auto& [rank, entry] : learningDictionary) {
        (entry.IsAvailable(rule) ? split.first : split.second).emplace(rank, entry);
    }
    return split;
}

std::vector<LearningListEntry> LearningList::GetSortedListOfOnlyIncludeds() {
    std::vector<LearningListEntry> sorted;
    for (auto& [rank, entry] : GetLearningList(ListFilter::INCLUDED)) {
        sorted.push_back(std::move(entry));
    }
    return sorted;  // the dictionary is ordered by rank
}

std::vector<LearningListEntry> LearningList::GetDescendingSortedListOfOnlyIncludeds() {
    std::vector<LearningListEntry> sorted = GetSortedListOfOnlyIncludeds();
    std::reverse(sorted.begin(), sorted.end());
    return sorted;
}

std::vector<LearningListEntry> LearningList::GetListWithIncludedsOnTop(int maxCount) {
    auto [available, others] = GetLearningList_Incl(maxCount);
    std::vector<LearningListEntry> list;
    // Available entries run from the highest rank down, the others from the lowest up: available
    // ranks 0, 2, 5 and others 1, 3 give 5, 2, 0, 1, 3.
    for (auto it = available.rbegin(); it != available.rend(); ++it) {
        list.push_back(std::move(it->second));
    }
    for (auto& [rank, entry] : others) {
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<LearningListEntry> LearningList::GetListOrderedByRank() {
    std::vector<LearningListEntry> list;
    for (const auto& [rank, entry] : learningDictionary) {
        list.push_back(entry);
    }
    return list;
}

LearningList::SortedList LearningList::SortedAvailable() {
    const LearningListEntry::Rule rule = LearningListEntry::Rule::Current();
    if (CacheHolds(rule, revision)) {
        return cache.value;
    }
    SortedListBuilder builder{rule, revision};
    for (const auto& [rank, entry] : learningDictionary) {
        builder.Add(entry);
    }
    return builder.Finish();
}

engine::Routine LearningList::GetSortedListOfOnlyIncludeds_Async(
    int countCheckLimit, std::function<void(const SortedList&)> callback) {
    const LearningListEntry::Rule rule = LearningListEntry::Rule::Current();
    if (CacheHolds(rule, revision)) {
        // Held in a local, so the list outlives a callback that leads to a new cache. On a hit the
        // callback runs before the wait.
        const SortedList cached = cache.value;
        callback(cached);
        co_await engine::NextFrame();
        co_return;
    }
    SortedListBuilder builder{rule, revision};
    // The scan spans frames, so it walks a copy while the list may change. The builder keeps the
    // revision from the start, so a result overtaken by a change still reaches the callback but
    // fails the next CacheHolds.
    const std::vector<LearningListEntry> entries = GetListOrderedByRank();
    // At least 1, as the modulo below would otherwise divide by zero. With 3, the scan waits after
    // the first, fourth and seventh entry.
    const size_t every = static_cast<size_t>(std::max(countCheckLimit, 1));
    for (size_t i = 0; i < entries.size(); ++i) {
        builder.Add(entries[i]);
        if (i % every == 0) {
            co_await engine::NextFrame();
        }
    }
    callback(builder.Finish());
}

void LearningList::ResetClassState() {
    IS_DEBUG = false;
    OnLearningListChange.Clear();
    textbooks = nullptr;
    learningDictionary.clear();
    rankOfKanji.clear();
    // Goes back to 0 together with the cache: an old cache left behind could match once the count
    // reached its revision again.
    revision = 0;
    cache = {};
}

const bool resetRegistered =
    engine::ClassState::Register("LearningList", &LearningList::ResetClassState);

}  // namespace zorvane
