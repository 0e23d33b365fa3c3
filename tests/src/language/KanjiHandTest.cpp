/*
 * Checks KanjiHand, an ordered collection of kanji, and the prime keys with which it finds the
 * kanji its members make up. Matching pools the primitives of the members, writes them as a sorted
 * key of fixed length and looks that key up in the reverse prime table. Some tests use chosen
 * hands, others walk the whole table so that no entry is missed. The rest cover empty records,
 * sorting, shuffling from a seed and text output.
 */
#include "src/language/KanjiHand.h"
#include "src/language/TextDataLoader.h"

#include "engine/core/Random.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zorvane {
namespace {

class KanjiHandTest : public testing::Test {
  protected:
    // Builds a hand from literals and returns the literals of its matches, in the order
    // MatchToKanji gives them.
    static std::vector<std::string> Matches(const std::vector<std::string>& literals) {
        KanjiHand hand;
        for (const std::string& literal : literals) {
            hand.AddKanji(Kanji(literal));
        }
        std::vector<std::string> found;
        for (const Kanji& k : hand.MatchToKanji()) {
            found.push_back(k.Literal());
        }
        return found;
    }

    LanguageModelScene model;
};

using Literals = std::vector<std::string>;

TEST_F(KanjiHandTest, PartsMakeUpTheKanjiOfTheirPooledPrimitives) {
    // The count of each primitive matters as well as its kind. 林 brings the primitives of two 木,
    // so 林 with one more 木 has the same pool as three 木 and gives 森. Seven 日 form a pool that no
    // kanji has.
    const struct {
        Literals hand;
        Literals expected;
    } cases[] = {
        {{"日", "月"}, {"明"}},
        {{"月", "日"}, {"明"}},  // order does not matter
        {{"木", "木", "木"}, {"森"}},
        {{"木", "木"}, {"林"}},  // two trees are a grove, not a forest
        {{"林", "木"}, {"森"}},  // a composed kanji and a part
        {{"亻", "木"}, {"休"}},  // a component and a kanji
        {{"明"}, {"明"}},        // one standalone kanji is itself
        {{"亻"}, {}},            // one component makes nothing
        {{}, {}},
        {{"日", "日", "日", "日", "日", "日", "日"}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Matches(c.hand), c.expected) << testing::PrintToString(c.hand);
    }
}

// Every composed kanji of the built-in tables is found again from its immediate parts.
TEST_F(KanjiHandTest, EveryComposedKanjiIsFoundFromItsParts) {
    int composed = 0;
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        const Kanji k(index);
        const KanjiHand parts = k.GetDealComponents();
        // Primes and kanji with a single part are left out, as there is nothing to put together.
        if (k.IsPrime() || parts.Size() < 2) {
            continue;
        }
        ++composed;
        const std::vector<Kanji> found = parts.MatchToKanji();
        // The kanji is searched for among the matches, because others may share its decomposition.
        EXPECT_NE(std::find(found.begin(), found.end(), k), found.end()) << k.Literal();
    }
    // Guards against a loop that passes because it skipped nearly everything.
    EXPECT_GT(composed, 2000);
}

// Kanji sharing one decomposition are all found, in prime-table order, and components filed
// under the same key only when no standalone kanji is.
TEST_F(KanjiHandTest, ASharedKeyGivesEveryStandaloneKanjiInTableOrder) {
    int shared = 0;
    for (const auto& [key, indices] : KanjiControl::reversePrimeDic) {
        std::vector<int> standalone;
        std::copy_if(indices.begin(), indices.end(), std::back_inserter(standalone),
                     [](int i) { return i > 0; });
        // Any index under the key would do for rebuilding the parts, as all of them share the same
        // primitives.
        const Kanji first(indices.front());
        // An entry with one index shares nothing, and a single primitive is not a combination of
        // parts.
        if (indices.size() < 2 || first.GetPrimeComponentCount() < 2) {
            continue;
        }
        ++shared;
        // Components count only if the key has no standalone kanji; then the full list is expected
        // in its stored order.
        const std::vector<int> expected = standalone.empty() ? indices : standalone;
        EXPECT_EQ(KanjiHand(first.GetPrimeComponents().GetKanjiList()).MatchToKanji().size(),
                  expected.size())
            << key;
        std::vector<int> found;
        for (const Kanji& k : KanjiHand(first.GetPrimeComponents().GetKanjiList()).MatchToKanji()) {
            found.push_back(k.Index());
        }
        EXPECT_EQ(found, expected) << key;
    }
    // Shows that the table really has shared keys, without which the loop would check nothing.
    EXPECT_GT(shared, 0);
}

// The parts are sorted, then padded with zeros or cut to eighteen places: {12, -7} becomes -7, 12
// and sixteen zeros, and twenty threes become eighteen.
TEST_F(KanjiHandTest, PrimeKeyIsEighteenAscendingPlaces) {
    EXPECT_EQ(KanjiHand::PrimeKey({12, -7}), "-7,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(KanjiHand::PrimeKey(std::vector<int>(20, 3)), "3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3");
    EXPECT_EQ(KanjiHand::PrimeKey({}), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Past eighteen parts the key keeps the smallest, wherever they stood.
    std::vector<int> descending{-2147483647};
    // Inserting at the front gives 20, 19, down to 1, with the smallest number last in place 21.
    // Cutting before sorting would lose it, and the key would be wrong.
    for (int index = 1; index <= 20; ++index) {
        descending.insert(descending.begin(), index);
    }
    EXPECT_EQ(KanjiHand::PrimeKey(descending),
              "-2147483647,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
    // The lowest int takes eleven characters, so eighteen of them with seventeen commas make the
    // longest possible key, 215 characters.
    const std::string widest = "-2147483648";
    std::string allWidest = widest;
    for (int place = 1; place < KanjiHand::primeKeyPlaces; ++place) {
        allWidest += "," + widest;
    }
    EXPECT_EQ(KanjiHand::PrimeKey(std::vector<int>(20, std::numeric_limits<int>::min())),
              allWidest);
}

// The prime table is hashed by the numbers of its keys: a key of numbers finds exactly the entry
// whose text it writes, and texts that only read as the same numbers stay text keys.
TEST_F(KanjiHandTest, PrimeKeysFindTheEntryTheyWriteAndNoOther) {
    const std::string zeros(",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    TextDataLoader::ReversePrimeTable table;
    // Only this text is what PrimeKey writes for {-7, 12}. The other three have a leading zero,
    // too few places or a plus sign, and must remain separate entries.
    table["-7,12" + zeros] = {1};
    table["-7,012" + zeros] = {2};
    table["-7,12"] = {3};
    table["-7,+12" + zeros] = {4};
    std::vector<int> parts{12, -7};
    const std::vector<int>* found = table.Find(PrimeKey(parts));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, std::vector<int>{1});
    EXPECT_EQ(parts, (std::vector<int>{-7, 12}));  // sorted in place
    // The value 1 marks the entry in canonical form. It alone parses as a key and hashes like the
    // numbers, which the lookup by PrimeKey depends on; the others are still found by their text.
    for (const auto& [text, indices] : table) {
        EXPECT_EQ(*table.Find(text), indices) << text;
        EXPECT_EQ(PrimeKey::Parse(text).has_value(), indices[0] == 1) << text;
        EXPECT_EQ(PrimeKey::Hash()(text) == PrimeKey(parts).HashValue(), indices[0] == 1);
    }
    std::vector<int> other{12, -8};
    EXPECT_EQ(table.Find(PrimeKey(other)), nullptr);
}

TEST_F(KanjiHandTest, EmptyRecordsAreHeldButNeverRemoved) {
    // 5000 is in no table, so it becomes an empty record that still takes up a place in the hand.
    KanjiHand hand(std::vector<int>{12, 5000, 13});
    ASSERT_EQ(hand.Size(), 3);
    // Contains finds the empty record although an empty Kanji does not equal even itself.
    EXPECT_TRUE(hand.Contains(Kanji()));
    hand.RemoveKanji(Kanji());
    EXPECT_EQ(hand.Size(), 3);
    hand.RemoveKanji(Kanji("日"));
    // Removing 日 takes out index 12; the empty record stays and is listed as 0.
    EXPECT_EQ(hand.ToListOfHI(), (std::vector<int>{0, 13}));
    // Text is reduced to its kanji: the kana は and れ are dropped, which leaves 明, 日 and 晴.
    EXPECT_EQ(KanjiHand(std::string_view("明日は晴れ")).ToIndexList(),
              KanjiHand(std::vector<int>{20, 12, Kanji("晴").Index()}).ToIndexList());
}

// Negative component indices come first, and duplicates such as the two 13s are kept.
TEST_F(KanjiHandTest, SortIsStableByIndex) {
    KanjiHand hand(std::vector<int>{13, -15, 12, 13});
    hand.Sort();
    EXPECT_EQ(hand.ToListOfHI(), (std::vector<int>{-15, 12, 13, 13}));
    EXPECT_FALSE(hand.AreAllTheSame());
    EXPECT_TRUE(KanjiHand(std::vector<int>{13, 13}).AreAllTheSame());
}

TEST_F(KanjiHandTest, ShuffleKeepsTheMembersAndFollowsTheSeed) {
    const auto shuffled = [](uint32_t seed) {
        // Shuffle draws from the engine's random state, so setting the seed just before it makes
        // the order repeatable.
        engine::Random::InitState(seed);
        KanjiHand hand(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8});
        hand.Shuffle();
        return hand.ToListOfHI();
    };
    std::vector<int> once = shuffled(7);
    EXPECT_EQ(once, shuffled(7));
    // A fair shuffle may return the original order, so this holds for the chosen seed and not for
    // every seed.
    EXPECT_NE(once, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(once.begin(), once.end());
    EXPECT_EQ(once, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The joining words depend on the size: two members take "and", three take commas and a final ",
// and". Given a separator, ToVerboseString lists first meanings in place of literals.
TEST_F(KanjiHandTest, TextForms) {
    EXPECT_EQ(KanjiHand().ToVerboseString(), "");
    EXPECT_EQ(KanjiHand(Kanji("日")).ToVerboseString(), "日");
    EXPECT_EQ(KanjiHand(std::vector<int>{12, 13}).ToVerboseString(), "日 and 月");
    EXPECT_EQ(KanjiHand(std::vector<int>{12, 13, 20}).ToVerboseString(), "日, 月, and 明");
    EXPECT_EQ(KanjiHand(std::vector<int>{12, -15}).ToString(", ", true),
              "日 (day), ⺈ (\"knife\")");
    EXPECT_EQ(KanjiHand(std::vector<int>{12, 13}).ToVerboseString("/"), "day/month");
}

}  // namespace
}  // namespace zorvane
