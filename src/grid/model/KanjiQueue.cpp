/*
 * Deals kanji from a deque of indices and refills it through weighted random draws. Dequeue and
 * GetNextInQueue lead to AddOperation, which picks a kind of addition by score and difficulty; the
 * addition draws indices, turns them into whole kanji, components or words, and appends those to
 * the shared State. Both pickers run RecalculateExtrema first, so a changed unlock limit reaches
 * the learning list before an index is chosen. Additions in steps may deliver after the call that
 * started them, so callers that need a kanji at once fall back on GetRandomIndex.
 */
#include "src/grid/model/KanjiQueue.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/ListUtility.h"

#include <fmt/format.h>
#include <algorithm>

namespace zorvane {

using engine::Random;

namespace {

// Tries of a draw made at once, before it settles for the uniform draw.
constexpr int syncDrawAttempts = 11;
constexpr int asyncDrawAttempts = 1000;
// A word draw that finds no word starts again, dealing one more kanji's components each time.
constexpr int wordAddAttempts = 10;

// Band k of the list positions 0..size: the fifths, from the front, with the thresholds T.
int DrawPosition(int size, bool isEasy) {
    // Cumulative bounds for the random value: here each fifth of the list gets a share of 0.2.
    static constexpr float easy[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    // The shares are 0.05, 0.15, 0.1, 0.3 and 0.4, so the last two fifths take 70 percent of the
    // draws.
    static constexpr float hard[4] = {0.05f, 0.2f, 0.3f, 0.6f};
    static constexpr float from[5] = {0, 0.2f, 0.4f, 0.6f, 0.8f};
    const float* thresholds = isEasy ? easy : hard;
    const float v = Random::Value();
    int band = 0;
    while (band < 4 && v >= thresholds[band]) {
        ++band;
    }
    // With size 50, hard mode and v = 0.25, band is 2, low is 20 and high is 30, giving a position
    // from 20 to 29.
    const int low = static_cast<int>(static_cast<float>(size) * from[band]);
    // The table has no entry after the fifth, so the last band ends at the size itself.
    const int high = band == 4 ? size : static_cast<int>(static_cast<float>(size) * from[band + 1]);
    return Random::Range(low, high);
}

// Positions count from 0, as every entry of the list may be dealt; a bounded number of failed
// draws ends in a uniform draw over the list.
int DrawIndex(const std::vector<LearningListEntry>& list, bool isEasy, int attempts) {
    const int n = static_cast<int>(list.size());
    if (n == 0) {
        LOG_ERROR(KanjiQueue, "onlyIncludeds is at ZERO!");
        return 1;
    }
    // A list shorter than the minimum is treated as that long; positions from n upwards then miss
    // and use up an attempt.
    const int size = std::max(n, LearningList::minimumIncludedKanji);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int position = DrawPosition(size, isEasy);
        // The bounds test has to come first, as the position may lie past the end of a short list.
        if (position < n && LearningList::IsAvailable(list[static_cast<size_t>(position)].kanji)) {
            const Kanji& kanji = list[static_cast<size_t>(position)].kanji;
            if (KanjiQueue::IS_DEBUG) {
                LOG(KanjiQueue, "Get random index: {}({})", kanji.Literal(), kanji.Index());
            }
            return kanji.Index();
        }
    }
    LOG_ERROR(KanjiQueue,
              "Cannot generate random kanji! onlyIncludeds.Count={}; minListIndex=0; "
              "maxListIndex={}",
              n, size);
    // Availability is not asked here, so that an index comes back even when no entry would pass
    // the test.
    return list[static_cast<size_t>(Random::Range(0, n))].kanji.Index();
}

// Needs a list that is not empty, and the reference is valid only as long as that list lives.
template <class T>
const T& PickOne(const std::vector<T>& items) {
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

bool CoinToss() {
    return Random::Range(0, 2) == 0;
}

}  // namespace

KanjiQueue::KanjiQueue(engine::Behaviour& justToStart) {
    state->justToStart = justToStart;
    // Runs before the limit is worked out, because the credited add-on score counts towards the
    // total score and so towards the level.
    TransferScore();
    // Half of the queues are set to difficult additions; this takes effect only above a score of
    // 5000 and below the stack height that IsDifficult tests first.
    isAllHard = CoinToss();
    RecalculateExtrema();
    OnKanjiQueueSetup();
}

void KanjiQueue::RecalculateExtrema() {
    minIndex = 1;
    // The kanji count of a level is not capped, so it is cut to the highest index here.
    const int limit =
        std::min(GetKanjiFromLevel(CalculateLevel(false)), KanjiControl::MAX_KANJI_INDEX);
    // This runs before every draw, so the lists are rebuilt only when the limit has moved. The new
    // limit is stored first, so code called by the refresh reads it and a nested call finds
    // nothing to do.
    if (limit != maxIndex) {
        maxIndex = limit;
        LearningList::RefreshLearningList();
        JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    }
}

// ---- dealing ----

Kanji KanjiQueue::DealIndex(int index) {
    if (!KanjiControl::IsValidIndex(index)) {
        if (IS_DEBUG) {
            LOG(KanjiQueue, "Invalid index: {}", index);
        }
        index = GetRandomIndex(true);
    }
    return Kanji(index);
}

// Takes the priority entry if one is set, else the head, else a random draw. The kanji is settled
// without waiting for additions that run in steps.
Kanji KanjiQueue::Dequeue(const MinMax& minMax, float speedFactor) {
    RecalculateExtrema();
    std::deque<int>& queue = state->indexQueue;
    if (!queue.empty()) {
        int index = queue.front();
        if (isPrioritySet) {
            // The priority entry itself is dealt; the head stays for the next spawn.
            index = priorityIndex;
            // Cleared before the refill, as AddOperation would otherwise put the entry just dealt
            // back into the queue.
            isPrioritySet = false;
            // Only the first copy goes. The entry can be missing altogether, for example after
            // SetIndexList replaced the contents.
            if (const auto at = std::find(queue.begin(), queue.end(), index); at != queue.end()) {
                queue.erase(at);
            }
        } else {
            queue.pop_front();
        }
        Kanji kanji = DealIndex(index);
        Refill(queue.size(), minMax, speedFactor);
        return kanji;
    }
    if (isPrioritySet) {
        isPrioritySet = false;
        Kanji kanji = DealIndex(priorityIndex);
        Refill(0, std::nullopt, 1.0f);
        return kanji;
    }
    if (IS_DEBUG) {
        LOG(KanjiQueue, "Add random index");
    }
    // This addition serves later spawns; the present one gets its own random draw.
    AddOperation(false, std::nullopt, 1.0f);
    return Kanji(GetRandomIndex(true));
}

void KanjiQueue::Refill(size_t left, const MinMax& minMax, float speedFactor) {
    // With 0 or 1 entries left the refill asks for immediate additions, with 2 to 4 it may take
    // its time, and from 5 on nothing is added.
    if (left <= 1) {
        AddOperation(true, minMax, speedFactor);
    } else if (left <= 4) {
        AddOperation(false, minMax, speedFactor);
    }
}

// An empty queue whose refill went to step routines gets a random head at once.
Kanji KanjiQueue::GetNextInQueue() {
    if (state->indexQueue.empty()) {
        AddOperation(true, std::nullopt, 1.0f);
    }
    if (state->indexQueue.empty()) {
        state->indexQueue.push_back(GetRandomIndex(true));
    }
    return GetNextInQueue(1).front();
}

// Reads the head of the queue without removing anything, so the same entries are still there for
// Dequeue.
std::vector<Kanji> KanjiQueue::GetNextInQueue(int numberToGet) {
    std::deque<int>& queue = state->indexQueue;
    const size_t wanted = static_cast<size_t>(std::max(numberToGet, 0));
    // For 3 kanji this aims at 5 entries within at most 17 operations. The cap is needed because
    // additions in steps may leave the size unchanged during the loop.
    for (int operations = 0; queue.size() <= wanted + 1 && operations < 5 * numberToGet + 2;
         ++operations) {
        AddOperation(true, std::nullopt, 1.0f);
    }
    // Makes up what the additions have not delivered yet, so the reads below stay inside the
    // queue.
    while (queue.size() < wanted) {
        queue.push_back(GetRandomIndex(true));
    }
    std::vector<Kanji> kanji;
    for (size_t i = 0; i < wanted; ++i) {
        if (KanjiControl::IsValidIndex(queue[i])) {
            kanji.emplace_back(queue[i]);
            continue;
        }
        Kanji random(GetRandomIndex(true));
        LOG(KanjiQueue, "Index {} is a null kanji. Adding a random: {}", queue[i],
            random.Literal());
        kanji.push_back(std::move(random));
    }
    return kanji;
}

void KanjiQueue::InsertIntoBeginningOfQueue(int index, bool isPoweredUp) {
    std::deque<int>& queue = state->indexQueue;
    const int waiting = isPoweredUp ? 0 : engine::Prefs::GetInt("numpowerupsatopqueue");
    // With a stored count of 2 and 5 entries the index goes to position 2; a count of 8 is cut to
    // 5, the end. A power-up goes to position 0.
    const auto at = std::clamp<size_t>(static_cast<size_t>(std::max(waiting, 0)), 0, queue.size());
    queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(at), index);
    // There is one priority slot: a later insertion takes it over, and the earlier index stays in
    // the queue as an ordinary entry.
    isPrioritySet = true;
    priorityIndex = index;
}

void KanjiQueue::FillQueue(int size) {
    const size_t wanted = static_cast<size_t>(std::max(size, 0));
    // Stops once the queue holds more than size entries: for 10 that means at least 11, or an
    // error after 52 operations.
    for (int operations = 0; state->indexQueue.size() <= wanted; ++operations) {
        if (operations >= 5 * size + 2) {
            LOG_ERROR(KanjiQueue, "Can't fill queue properly!");
            return;
        }
        AddOperation(true, std::nullopt, 1.0f);
    }
}

void KanjiQueue::ShuffleQueue() {
    ListUtility::ShuffleAfter(state->indexQueue, 3);
}

std::vector<int> KanjiQueue::ToIndexList() const {
    return {state->indexQueue.begin(), state->indexQueue.end()};
}

void KanjiQueue::SetIndexList(const std::vector<int>& indices) {
    // Indices are taken as they come; DealIndex and GetNextInQueue replace invalid ones when they
    // are read.
    state->indexQueue.assign(indices.begin(), indices.end());
}

std::string KanjiQueue::ToString() const {
    std::string text = fmt::format("KanjiQueue: Size={}; ", state->indexQueue.size());
    for (const int index : state->indexQueue) {
        text += fmt::format("{},", index);
    }
    return text;
}

// ---- add operations ----

void KanjiQueue::AddOperation(bool setupImmediately, const MinMax& minMax, float speedFactor) {
    // Up to 5000 points only words are added, and only here does setupImmediately matter; the
    // additions below run in steps either way.
    if (CurrentRoundScore() <= 5000) {
        if (IS_DEBUG) {
            LOG(KanjiQueue, "AddWordToQueue()");
        }
        if (setupImmediately) {
            AddWordToQueue(*state, GetRandomIndex(true));
        } else {
            AddWordToQueue_Async(state);
        }
    } else if (IsDifficult(minMax, speedFactor)) {
        DifficultAddOperation();
    } else {
        EasyAddOperation();
    }
    // Keeps the priority entry in the queue, never twice.
    const std::deque<int>& queue = state->indexQueue;
    if (isPrioritySet && std::find(queue.begin(), queue.end(), priorityIndex) == queue.end()) {
        InsertIntoBeginningOfQueue(priorityIndex, false);
    }
}

bool KanjiQueue::IsDifficult(const MinMax& minMax, float speedFactor) const {
    // Once every column that is not full is filled up to row 5, chance decides alone: difficult in
    // 2 of 3 cases above speed 0.5, otherwise in 3 of 4.
    if (minMax && (*minMax)[0] >= 5) {
        return Random::Range(0, speedFactor > 0.5f ? 3 : 4) != 0;
    }
    // The difficulty alternates every 100000 points: 150000 gives 1, an odd band, and 250000 gives
    // 2, an even one.
    const bool oddBand = (CurrentRoundScore() / 100000) % 2 == 1;
    return isAllHard || (oddBand && engine::Prefs::GetInt("numberOfGames") > 1);
}

void KanjiQueue::EasyAddOperation() {
    const float v = Random::Value();
    // Up to 0.2 the components of two or three kanji are gathered, up to 0.7 a word is added, and
    // the remaining 0.3 goes to the word draw with retries.
    if (v <= easyAddProbabilities[0]) {
        StartOnOwner(AddToQueue_Async(state, Random::Range(2, 4), true));
    } else if (v <= easyAddProbabilities[0] + easyAddProbabilities[1]) {
        AddWordToQueue_Async(state);
    } else {
        AddWordToQueue_Async(state, false, true, 0);
    }
    if (Random::Range(0, 3) == 0) {
        ShuffleQueue();
    }
}

void KanjiQueue::DifficultAddOperation() {
    const float v = Random::Value();
    // Up to 0.4 two to five kanji are gathered, up to 0.6 a word is dealt whole, and the rest
    // deals a word as components.
    if (v <= difficultAddProbabilities[0]) {
        StartOnOwner(AddToQueue_Async(state, Random::Range(2, 6), false));
    } else if (v <= difficultAddProbabilities[0] + difficultAddProbabilities[1]) {
        AddWordToQueue_Async(state, true, false, 0);
    } else {
        AddWordToQueue_Async(state, false, false, 0);
    }
}

void KanjiQueue::StartOnOwner(engine::Routine routine) {
    // Without an owner there is nothing to run the routine, so it is dropped and the queue gains
    // nothing from it.
    if (engine::Behaviour* owner = state->justToStart.Get()) {
        owner->StartRoutine(std::move(routine));
    }
}

// ---- the pieces of an add ----

void KanjiQueue::EnqueueShuffled(State& into, KanjiHand hand) {
    ListUtility::Shuffle(hand.GetKanjiList());
    for (const Kanji& kanji : hand) {
        // Pieces without a valid index are left out, so fewer entries may arrive than the hand
        // holds.
        if (KanjiControl::IsValidIndex(kanji.Index())) {
            into.indexQueue.push_back(kanji.Index());
        }
    }
}

void KanjiQueue::AddAvailableComponents(KanjiHand& hand, std::string_view literals) {
    const bool onlyTextbooks = LearningList::ContainsOnlyTextbooks();
    for (const Kanji& kanji : KanjiHand(literals)) {
        // When the list holds only textbooks the availability test is skipped; a kanji with index
        // 0 is left out in both cases.
        if (kanji.Index() != 0 && (onlyTextbooks || LearningList::IsAvailable(kanji))) {
            hand.AddHand(kanji.GetDealComponents());
        }
    }
}

void KanjiQueue::AddToQueue(std::string_view literals) {
    AddToQueue(*state, literals);
}

void KanjiQueue::AddToQueue(State& into, std::string_view literals) {
    KanjiHand hand;
    AddAvailableComponents(hand, literals);
    EnqueueShuffled(into, std::move(hand));
}

void KanjiQueue::AddToQueue(State& into, int numToAdd, bool isEasy) {
    KanjiHand hand;
    // numToAdd counts the kanji drawn, not the entries, as each one is replaced by its components.
    for (int i = 0; i < numToAdd; ++i) {
        hand.AddHand(Kanji(GetRandomIndex(isEasy)).GetDealComponents());
    }
    EnqueueShuffled(into, std::move(hand));
}

void KanjiQueue::AddToQueueExplicitly(std::string_view literals, int count,
                                      bool overrideLearningList) {
    // The text is repeated as a whole: available kanji A and B with a count of 2 are queued as A B
    // A B.
    for (int i = 0; i < count; ++i) {
        AddToQueueExplicitly(*state, literals, overrideLearningList);
    }
}

void KanjiQueue::AddToQueueExplicitly(State& into, std::string_view literals,
                                      bool overrideLearningList) {
    for (const Kanji& kanji : KanjiHand(literals)) {
        if (IS_DEBUG) {
            LOG(KanjiQueue, "Add explicitly: {}({})", kanji.Literal(), kanji.Index());
        }
        // The override lifts only the availability test; an invalid index is kept out regardless.
        if (KanjiControl::IsValidIndex(kanji.Index()) &&
            (overrideLearningList || LearningList::IsAvailable(kanji))) {
            into.indexQueue.push_back(kanji.Index());
        }
    }
}

void KanjiQueue::AddWordToQueuePiecemeal(State& into, const JapaneseWord& jword) {
    for (const Kanji& kanji : KanjiHand(jword.Literal())) {
        // The toss is made per kanji, so a word A B can arrive as A followed by the shuffled
        // components of B.
        if (CoinToss()) {
            AddToQueue(into, kanji.Literal());
        } else {
            AddToQueueExplicitly(into, kanji.Literal(), false);
        }
    }
}

// A word of two or more kanji whose highest kanji is this one, so all of them are unlocked
// whenever it is; without one, the kanji itself, whole or as components.
void KanjiQueue::AddWordToQueue(State& into, int index) {
    const Kanji kanji(index);
    const JapaneseWordControl::Words words =
        LearningList::ContainsOnlyTextbooks()
            ? kanji.GetWordsContainingThisKanji(2)
            : JapaneseWordControl::CreateNewJapaneseWords(index, 2);
    if (!words.empty()) {
        AddWordToQueuePiecemeal(into, *PickOne(words));
    } else if (CoinToss()) {
        AddToQueueExplicitly(into, kanji.Literal(), false);
    } else {
        AddToQueue(into, kanji.Literal());
    }
}

void KanjiQueue::AddWordToQueue_Async(const SharedState& into) {
    // The callback holds its own share of the state, which keeps it alive if the queue is
    // discarded before the index arrives.
    GetRandomIndex_Async(into, true, [into](int index) { AddWordToQueue(*into, index); });
}

void KanjiQueue::AddWordToQueue_Async(const SharedState& into, bool isExplicit, bool isEasy,
                                      int attempt) {
    // One random kanji's components go in right away, so the queue can grow before the word draw
    // has finished.
    AddToQueue(*into, 1, isEasy);
    GetRandomIndex_Async(into, isEasy, [into, isExplicit, isEasy, attempt](int index) {
        // On hard draws a listed index is drawn again half of the time, which makes these kanji
        // rarer. It is drawn again only once, and the result may be a listed one too.
        if (!isEasy && CoinToss() &&
            std::find(mostCommonWordHeisigIndices.begin(), mostCommonWordHeisigIndices.end(),
                      index) != mostCommonWordHeisigIndices.end()) {
            index = GetRandomIndex(false);
        }
        const JapaneseWordControl::Words words =
            JapaneseWordControl::CreateNewJapaneseWords(index, 1);
        if (!words.empty()) {
            // Attempts count from 0, so a tenth miss, at attempt 9, ends the chain without a word.
            DealWord(*into, *PickOne(words), isExplicit);
        } else if (attempt + 1 < wordAddAttempts) {
            AddWordToQueue_Async(into, isExplicit, isEasy, attempt + 1);
        }
    });
}

// Whole in the word's order, or the components of its available kanji shuffled.
void KanjiQueue::DealWord(State& into, const JapaneseWord& word, bool isExplicit) {
    if (isExplicit) {
        AddToQueueExplicitly(into, word.Literal(), false);
        return;
    }
    KanjiHand hand;
    AddAvailableComponents(hand, word.Literal());
    EnqueueShuffled(into, std::move(hand));
}

// The state is passed by value because a coroutine keeps its parameters across suspensions, where
// a reference could be left dangling.
engine::Routine KanjiQueue::AddToQueue_Async(SharedState into, int numToAdd, bool isEasy) {
    struct Gathered {
        KanjiHand hand;
        int delivered = 0;
    };
    // Shared with the callbacks, as some may run after this routine has ended.
    auto gathered = std::make_shared<Gathered>();
    for (int i = 0; i < numToAdd; ++i) {
        GetRandomIndex_Async(into, isEasy, [into, gathered, numToAdd](int index) {
            gathered->hand.AddHand(Kanji(index).GetDealComponents());
            // Only the last delivery fills the queue, so the components of all drawn kanji are
            // shuffled together. If one draw never delivers, none of them is queued.
            if (++gathered->delivered == numToAdd) {
                EnqueueShuffled(*into, gathered->hand);
            }
        });
        // Starts one draw per frame to spread the work.
        co_await engine::NextFrame();
    }
}

// ---- pickers ----

int KanjiQueue::GetRandomIndex(bool isEasy) {
    RecalculateExtrema();
    const LearningList::SortedList list = LearningList::SortedAvailable();
    LOG(KanjiQueue, "only includeds size={}", list->size());
    return DrawIndex(*list, isEasy, syncDrawAttempts);
}

void KanjiQueue::GetRandomIndex_Async(const SharedState& from, bool isEasy,
                                      std::function<void(int)> callback) {
    RecalculateExtrema();
    engine::Behaviour* owner = from->justToStart.Get();
    // Without an owner the callback is never called, so no caller may count on a delivery.
    if (!owner) {
        return;
    }
    owner->StartRoutine(LearningList::GetSortedListOfOnlyIncludeds_Async(
        25, [isEasy, callback = std::move(callback)](const LearningList::SortedList& list) {
            callback(DrawIndex(*list, isEasy, asyncDrawAttempts));
        }));
}

void KanjiQueue::ResetClassState() {
    // With the limit back at 50, the next RecalculateExtrema rebuilds the lists unless the level
    // gives 50 as well.
    maxIndex = STARTING_KANJI;
    minIndex = 1;
    OnNewKanjiAdded.Clear();
    currentRoundScore = nullptr;
    IS_DEBUG = false;
    OnKanjiQueueSetup.Clear();
}

// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool resetRegistered =
    engine::ClassState::Register("KanjiQueue", &KanjiQueue::ResetClassState);

}  // namespace zorvane
