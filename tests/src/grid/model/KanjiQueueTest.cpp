/*
 * Drives the queue that decides which kanji is dealt next: the random picker, refills, front
 * insertions, bonus words, previews and shuffling. The fixture loads a learning list, fixes the
 * random seed and supplies the round score that steers refills. Some refills land at once and
 * others run as routines on the owner node, so the cases advance a headless runner by frames
 * before looking at the queue again. Queues share static state such as the unlock limit and the
 * learning list, while each keeps its own entries.
 */
#include "src/grid/model/KanjiQueue.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/ParticleSystem.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>

namespace zorvane {
namespace {

using engine::Prefs;

class KanjiQueueTest : public GridModelTest {
  protected:
    struct Owner : engine::Behaviour {};

    KanjiQueueTest() : GridModelTest(LanguageModelScene::Words::Loaded) {
        // A fixed seed makes the random draws repeatable from run to run.
        engine::Random::InitState(7);
        LearningList::LoadLearningList();
        KanjiQueue::maxIndex = 2200;  // no refresh of the list the test sets up
        KanjiQueue::currentRoundScore = [this] { return score; };
    }
    // The static callback captures this fixture and must not outlive it.
    ~KanjiQueueTest() override { KanjiQueue::currentRoundScore = nullptr; }

    void Frames(int count) { runner.Run(count); }
    // Only these kanji are available.
    static void Include(const std::vector<int>& indices) {
        std::string text;
        for (int index = 1; index <= 2200; ++index) {
            const bool included = std::find(indices.begin(), indices.end(), index) != indices.end();
            text += fmt::format("{}{}\t{}\t{}\t-1", index == 1 ? "" : "\n", index, included ? 1 : 0,
                                index - 1);
        }
        Prefs::SetString("learningList", text);
        LearningList::ClearLearningDictionary();
        LearningList::LoadLearningList();
    }

    int64_t score = 10000;
    // Must stand before owner, which is created in this runner's scene.
    engine::HeadlessRunner runner;
    Owner& owner = runner.scene().CreateNode("round").AddComponent<Owner>();
};

TEST_F(KanjiQueueTest, ConstructionRecalculatesTheUnlockLimitAndAnnouncesItself) {
    int setups = 0;
    // The limit is checked inside the handler because listeners may read it as soon as they are
    // told of the setup.
    engine::Subscription counter(KanjiQueue::OnKanjiQueueSetup, [&] {
        EXPECT_EQ(KanjiQueue::maxIndex, 2200);
        ++setups;
    });
    KanjiQueue queue(owner);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(queue.Count(), 0);
    // Building a queue also carries out the score transfer, which leaves this mark.
    EXPECT_EQ(Prefs::GetInt("hasScoreTransferBeenDone"), 1);
}

// The word setup bounds the flat list by the unlock limit only once a queue has set it up.
TEST_F(KanjiQueueTest, WordSetupBoundsTheFlatListOnceAQueueIsSetUp) {
    KanjiQueue::maxIndex = 60;
    model.selector->Init();
    EXPECT_EQ(JapaneseWordControl::GetFlatWordList(),
              JapaneseWordControl::CreateFlatWordList(2200));

    KanjiQueue queue(owner);
    // Set again because constructing the queue recalculated the limit and overwrote the 60 from
    // above.
    KanjiQueue::maxIndex = 60;
    model.selector->Init();
    EXPECT_EQ(JapaneseWordControl::GetFlatWordList(), JapaneseWordControl::CreateFlatWordList(60));
}

TEST_F(KanjiQueueTest, PickerFavoursTheEndOfTheListAndStaysInsideTheAvailableSet) {
    // A hundred consecutive indices make the shares easy to read: 181 to 200 are the last fifth
    // and 101 to 120 the first.
    std::vector<int> available;
    for (int index = 101; index <= 200; ++index) {
        available.push_back(index);
    }
    Include(available);
    for (const bool isEasy : {true, false}) {
        int lastFifth = 0;
        int firstFifth = 0;
        constexpr int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const int index = KanjiQueue::GetRandomIndex(isEasy);
            ASSERT_TRUE(index >= 101 && index <= 200) << index;
            lastFifth += index > 180;
            firstFifth += index <= 120;
        }
        // Easy mode draws evenly, so each fifth gets 0.2. Otherwise the end of the list gets 0.4
        // and the start 0.05. Over 4,000 draws a share of 0.4 has a standard deviation of about
        // 0.008, so the tolerance of 0.03 absorbs chance but not a changed weighting.
        EXPECT_NEAR(lastFifth / double(draws), isEasy ? 0.2 : 0.4, 0.03) << isEasy;
        EXPECT_NEAR(firstFifth / double(draws), isEasy ? 0.2 : 0.05, 0.03) << isEasy;
    }
}

TEST_F(KanjiQueueTest, PickerDealsTheOnlyAvailableEntryAndBothOfTwo) {
    Include({42});
    for (const bool isEasy : {true, false}) {
        EXPECT_EQ(KanjiQueue::GetRandomIndex(isEasy), 42);
    }
    // Two entries are the smallest list on which a weighted draw could lose one end, so both have
    // to turn up.
    Include({42, 77});
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        seen.insert(KanjiQueue::GetRandomIndex(false));
    }
    EXPECT_EQ(seen, (std::set<int>{42, 77}));

    KanjiQueue queue(owner);
    std::vector<int> delivered;
    queue.GetRandomIndex_Async(true, [&](int index) { delivered.push_back(index); });
    // Gives the routine ample time, so that a second delivery would show up as well.
    Frames(100);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0] == 42 || delivered[0] == 77);
}

TEST_F(KanjiQueueTest, DequeueRefillsAtOnceWithOneLeftAndNotWithSix) {
    KanjiQueue queue(owner);
    // Dealing 1 leaves a single entry, which is low enough for part of the refill to happen within
    // the call.
    queue.SetIndexList({1, 2});
    EXPECT_EQ(queue.Dequeue(std::nullopt, 0).Index(), 1);
    EXPECT_GT(queue.Count(), 1);  // the immediate part of the refill landed

    score = 0;  // the early game: a word, at once or through a step routine
    KanjiQueue few(owner);
    few.SetIndexList({1, 2, 3, 4});
    LearningList::SuspendKanji(Kanji(2000));  // the sorted list is built again, over frames
    few.Dequeue(std::nullopt, 0);
    EXPECT_EQ(few.Count(), 3);  // three left: the refill comes in a later frame
    Frames(100);
    EXPECT_GT(few.Count(), 3);

    KanjiQueue full(owner);
    // Seven entries leave six after the deal, and the unchanged list after 200 frames shows that
    // no refill was started.
    full.SetIndexList({3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(full.Dequeue(std::nullopt, 0).Index(), 3);
    Frames(200);
    EXPECT_EQ(full.ToIndexList(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

TEST_F(KanjiQueueTest, FrontInsertionsStayBehindWaitingPowerupsAndAreDealtThemselves) {
    KanjiQueue queue(owner);
    queue.SetIndexList({10, 11, 12, 13, 14, 15, 16});
    queue.InsertIntoBeginningOfQueue(174, true);
    // This stored count tells the queue how many entries at the head to pass over, so 20 lands at
    // position 1, behind 174.
    Prefs::SetInt("numpowerupsatopqueue", 1);
    queue.InsertIntoBeginningOfQueue(20, false);
    EXPECT_EQ(queue.ToIndexList(), (std::vector<int>{174, 20, 10, 11, 12, 13, 14, 15, 16}));

    // The priority entry is dealt; the power-up ahead of it stays at the head.
    EXPECT_EQ(queue.Dequeue(std::nullopt, 0).Index(), 20);
    EXPECT_EQ(queue.ToIndexList(), (std::vector<int>{174, 10, 11, 12, 13, 14, 15, 16}));
    // With the priority entry gone, dealing goes back to the head of the queue.
    EXPECT_EQ(queue.Dequeue(std::nullopt, 0).Index(), 174);

    // Two power-ups waiting: an ordinary insertion lands at position 2.
    queue.SetIndexList({1, 2, 3});
    Prefs::SetInt("numpowerupsatopqueue", 2);
    queue.InsertIntoBeginningOfQueue(30, false);
    EXPECT_EQ(queue.ToIndexList()[2], 30);
    queue.FillQueue(8);  // add operations keep one copy of the priority entry
    const auto list = queue.ToIndexList();
    EXPECT_EQ(std::count(list.begin(), list.end(), 30), 1) << queue.ToString();
}

TEST_F(KanjiQueueTest, ShuffleKeepsTheFirstThreeInPlace) {
    KanjiQueue queue(owner);
    // With the first three fixed, a fourth entry has nowhere else to go, so the order must stay as
    // it is.
    queue.SetIndexList({1, 2, 3, 4});
    queue.ShuffleQueue();
    EXPECT_EQ(queue.ToIndexList(), (std::vector<int>{1, 2, 3, 4}));
    std::vector<int> many;
    for (int i = 1; i <= 30; ++i) {
        many.push_back(i);
    }
    queue.SetIndexList(many);
    queue.ShuffleQueue();
    auto shuffled = queue.ToIndexList();
    EXPECT_EQ(std::vector<int>(shuffled.begin(), shuffled.begin() + 3),
              (std::vector<int>{1, 2, 3}));
    EXPECT_NE(shuffled, many);
    // Sorting both proves that the shuffle neither lost nor doubled an entry.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

TEST_F(KanjiQueueTest, BonusWordsDealOnlyAvailableKanjiUnlessOverridden) {
    const Kanji sun("日");
    const Kanji book("本");
    Include({sun.Index()});
    KanjiQueue queue(owner);

    queue.AddToQueue("日本");
    const std::vector<int> list = queue.ToIndexList();
    // Compared as multisets because a component may occur more than once and its position is not
    // part of the rule.
    const std::multiset<int> dealt(list.begin(), list.end());
    std::multiset<int> expected;
    for (const Kanji& part : sun.GetDealComponents()) {
        expected.insert(part.Index());
    }
    EXPECT_EQ(dealt, expected);

    queue.SetIndexList({});
    // The x is no kanji and 本 is not available, so two rounds leave 日 twice. With true as the last
    // argument availability is ignored and both kanji are dealt.
    queue.AddToQueueExplicitly("日本x", 2, false);
    EXPECT_EQ(queue.ToIndexList(), (std::vector<int>{sun.Index(), sun.Index()}));
    queue.SetIndexList({});
    queue.AddToQueueExplicitly("日本", 1, true);
    EXPECT_EQ(queue.ToIndexList(), (std::vector<int>{sun.Index(), book.Index()}));
}

TEST_F(KanjiQueueTest, PreviewsAlwaysGiveTheNumberAskedFor) {
    KanjiQueue queue(owner);
    EXPECT_NE(queue.GetNextInQueue().Index(), 0);  // an empty queue still has a head
    EXPECT_GE(queue.Count(), 1);

    // 9999 lies outside the kanji tables, so the preview has to put a valid kanji in its place.
    queue.SetIndexList({1, 2, 9999, 4});
    const std::vector<Kanji> next = queue.GetNextInQueue(3);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0].Index(), 1);
    EXPECT_TRUE(KanjiControl::IsValidIndex(next[2].Index()));  // shown as a random kanji
    // Asking for a preview also tops up the queue behind the four entries it held.
    EXPECT_GT(queue.Count(), 4);
    EXPECT_EQ(queue.ToIndexList()[2], 9999);  // the queue itself is unchanged
}

TEST_F(KanjiQueueTest, RoundOfSpawnsKeepsTheQueueFedWithValidKanji) {
    for (const int64_t roundScore : {int64_t{0}, int64_t{5001}, int64_t{150000}}) {
        score = roundScore;
        Prefs::SetInt("numberOfGames", 3);
        KanjiQueue queue(owner);
        queue.FillQueue(5);
        EXPECT_GT(queue.Count(), 5);
        for (int spawn = 0; spawn < 60; ++spawn) {
            // The lower bound runs from 0 to 7 and never passes the upper bound of 7; at 7 the
            // range is a single value. The second argument cycles through 0, 0.5 and 1, which
            // needs the float division.
            const KanjiQueue::MinMax minMax = std::array<int, 2>{spawn % 8, 7};
            const Kanji kanji = queue.Dequeue(minMax, (spawn % 3) / 2.0f);
            ASSERT_TRUE(KanjiControl::IsValidIndex(kanji.Index())) << roundScore;
            // Lets pending refill routines advance between spawns.
            Frames(5);
        }
        EXPECT_GT(queue.Count(), 0);
        for (const int index : queue.ToIndexList()) {
            EXPECT_TRUE(KanjiControl::IsValidIndex(index));
        }
    }
}

TEST_F(KanjiQueueTest, RoutinesOfADiscardedQueueWriteIntoThatQueueOnly) {
    auto discarded = std::make_unique<KanjiQueue>(owner);
    score = 10000;
    for (int i = 0; i < 5; ++i) {
        discarded->Dequeue(std::nullopt, 0);  // leaves step routines pending
    }
    // The owner node lives on, so routines started by this queue keep running after it is gone.
    // Nothing they produce may appear in the new queue, which therefore stays empty.
    discarded.reset();
    KanjiQueue fresh(owner);
    Frames(200);  // must not touch freed memory (checked under the asan preset)
    EXPECT_EQ(fresh.Count(), 0);
}

// Sparks on screen draw from the decoration stream, so they never change what a seed deals.
TEST_F(KanjiQueueTest, TheSameSeedDealsTheSameKanjiWithAndWithoutParticles) {
    auto deal = [&](bool particles) {
        engine::Node& round = runner.scene().CreateNode("round");
        if (particles) {
            round.CreateChild("Sparks").AddComponent<engine::ParticleSystem>().main().rateOverTime =
                200;
        }
        // Seeded after the particle system exists, so that creating it cannot shift the sequence
        // being compared.
        engine::Random::InitState(42);
        KanjiQueue queue(round.AddComponent<Owner>());
        queue.FillQueue(6);
        std::vector<int> dealt;
        for (int spawn = 0; spawn < 40; ++spawn) {
            dealt.push_back(queue.Dequeue(std::nullopt, 0.5f).Index());
            Frames(3);
        }
        // Routines left over from this round would otherwise draw from the shared random stream
        // during the next deal.
        engine::Destroy(&round);  // its pending refills stop with it
        Frames(1);
        return dealt;
    };
    deal(false);  // the first round settles what the deals read (unlock limit, learning list)
    const std::vector<int> plain = deal(false);
    EXPECT_EQ(deal(true), plain);
}

}  // namespace
}  // namespace zorvane
