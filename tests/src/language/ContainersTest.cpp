/*
 * Tests small containers and helpers: a bounded queue, shuffles, a map in insertion order, groups
 * of string views, a dictionary that passes through two lists, power-of-two rounding and a scene
 * singleton. The shuffle tests seed the shared random generator first, so their draws repeat.
 * Where a message is part of the behaviour, LogCapture collects what goes to the shared log sink.
 */
#include "src/language/DequeUtility.h"
#include "src/language/FixedSizedQueue.h"
#include "src/language/ListUtility.h"
#include "src/language/LiteralGroups.h"
#include "src/language/OrderedMap.h"
#include "src/language/SerializedDictionary.h"
#include "src/language/Singleton.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zorvane {
namespace {

// Collects log messages as "[category] message" while it is in scope. The sink holds a pointer to
// this object, so the destructor must replace it; it installs one that drops messages and does not
// bring back the earlier sink.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view category, std::string_view message) {
                lines.push_back("[" + std::string(category) + "] " + std::string(message));
            });
    }
    ~LogCapture() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
    std::vector<std::string> lines;
};

TEST(FixedSizedQueueTest, DropsTheOldestAndWritesNewestFirst) {
    FixedSizedQueue<std::string> queue(3);
    for (const char* item : {"a", "b", "c", "d"}) {
        queue.Enqueue(item);
    }
    EXPECT_EQ(queue.queue, (std::deque<std::string>{"b", "c", "d"}));
    EXPECT_EQ(queue.ToString(), "d\t\nc\t\nb\t\n");
    // Lowering Size trims nothing by itself. The next Enqueue makes b, c, d, e and then drops
    // three items at once, leaving e.
    queue.Size = 1;
    EXPECT_EQ(queue.queue.size(), 3u);  // takes effect at the next Enqueue
    queue.Enqueue("e");
    EXPECT_EQ(queue.ToString(), "e\t\n");

    // With room for nothing, the item just added is dropped too.
    FixedSizedQueue<std::string> none(0);
    none.Enqueue("a");
    EXPECT_TRUE(none.queue.empty());
    EXPECT_EQ(none.ToString(), "");
}

TEST(ListUtilityTest, ShuffleAfterLeavesTheHeadAlone) {
    engine::Random::InitState(11);
    bool moved = false;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list = {0, 1, 2, 3, 4};
        ListUtility::ShuffleAfter(list, 2);
        EXPECT_EQ(list[0], 0);
        EXPECT_EQ(list[1], 1);
        // One shuffle may leave the 2 where it was, so a single change in 200 rounds is enough.
        moved = moved || list[2] != 2;
    }
    EXPECT_TRUE(moved);

    std::vector<int> list = {0, 1, 2, 3, 4};
    engine::Random::InitState(5);
    // Start 4 leaves one item and start 9 lies past the end, so there is nothing to swap in either
    // case.
    ListUtility::ShuffleAfter(list, 4);
    ListUtility::ShuffleAfter(list, 9);
    // If the calls above had drawn, this value would differ from the first one after seeding
    // again.
    const uint32_t next = engine::Random::NextUInt();
    engine::Random::InitState(5);
    EXPECT_EQ(engine::Random::NextUInt(), next);  // nothing was drawn
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ListUtilityTest, TwoItemsSwapHalfTheTimeWithOneDraw) {
    engine::Random::InitState(3);
    int swapped = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> pair = {"a", "b"};
        ListUtility::Shuffle(pair);
        swapped += pair[0] == "b";
    }
    // The standard deviation over 2000 even draws is about 22, so a margin of 100 leaves room for
    // any ordinary seed.
    EXPECT_NEAR(swapped, 1000, 100);

    engine::Random::InitState(8);
    // Takes by hand the draw that Shuffle should take, then seeds again so Shuffle meets the same
    // one: 0 swaps the pair, 1 leaves it. The value after it matches only if Shuffle drew exactly
    // once.
    const int draw = engine::Random::Range(0, 2);
    const uint32_t after = engine::Random::NextUInt();
    engine::Random::InitState(8);
    std::vector<int> pair = {1, 2};
    ListUtility::Shuffle(pair);
    EXPECT_EQ(pair[0], draw == 0 ? 2 : 1);
    EXPECT_EQ(engine::Random::NextUInt(), after);
}

TEST(OrderedMapTest, KeepsFirstInsertionOrderThroughGrowthAndErase) {
    OrderedMap<int, int> map;
    for (int key = 0; key < 5'000; ++key) {
        // Multiples of 1024 have ten zero low bits, so a table that picked slots by low bits alone
        // would pile them up.
        map.Set(key * 1024, key);  // keys that share their low bits
    }
    // Key 0 keeps its first place with the new value. Erasing 1024 then leaves 4999 entries, with
    // 2048 second.
    map.Set(0, -1);  // replaced in place
    EXPECT_TRUE(map.Erase(1024));
    EXPECT_FALSE(map.Erase(1024));
    ASSERT_EQ(map.Count(), 4'999u);
    EXPECT_EQ(map.begin()->second, -1);
    EXPECT_EQ((map.begin() + 1)->first, 2048);
    for (int key = 2; key < 5'000; ++key) {
        ASSERT_NE(map.Find(key * 1024), nullptr) << key;
        EXPECT_EQ(*map.Find(key * 1024), key);
    }
    EXPECT_EQ(map.Find(1024), nullptr);

    OrderedMap<std::string, int> text;
    text["明"] = 1;
    EXPECT_EQ(*text.Find(std::string_view("明")), 1);
    EXPECT_FALSE(text.Contains("日"));
    text.Clear();
    EXPECT_TRUE(text.Empty());
    EXPECT_FALSE(text.Contains("明"));
}

// Groups keep the order of their first literal, literals the order added, and moving the groups
// keeps their keys (the index views them in the groups' buffer).
TEST(LiteralGroupsTest, GroupsByWrittenKeyInFirstOrder) {
    // The literals added below are views into this string, so it must live as long as they are
    // read; Keep is handed the shared pointer.
    const auto text = std::make_shared<const std::string>("学生 がくせい 大学 学ぶ 学び");
    const std::string_view all = *text;
    LiteralGroups groups;
    // The text holds five literals, and its byte length bounds their total size.
    groups.Begin(5, all.size());
    groups.Keep(text);
    for (size_t start = 0; start < all.size();) {
        // After the last literal find gives npos, which min cuts to the text's size; start then
        // passes the end and the loop stops.
        const size_t end = std::min(all.find(' ', start), all.size());
        const std::string_view literal = all.substr(start, end - start);
        // Three bytes are one kana or kanji in UTF-8, so the key is the first character: 学生, 学ぶ
        // and 学び share 学, while 生 starts no literal and finds nothing.
        groups.Add(literal, [&](std::string& keys) { keys += literal.substr(0, 3); });
        start = end + 1;
    }
    groups.Finish();
    LiteralGroups moved = std::move(groups);
    EXPECT_EQ(moved.Count(), 3u);
    const auto literals = [&](std::string_view key) {
        const LiteralGroups::Literals found = moved.Find(key);
        return std::vector<std::string_view>(found.begin(), found.end());
    };
    EXPECT_EQ(literals("学"), (std::vector<std::string_view>{"学生", "学ぶ", "学び"}));
    EXPECT_EQ(literals("が"), (std::vector<std::string_view>{"がくせい"}));
    EXPECT_EQ(literals("大"), (std::vector<std::string_view>{"大学"}));
    EXPECT_TRUE(moved.Find("生").empty());
}

TEST(SerializedDictionaryTest, ListsRoundTripAndMismatchesFail) {
    SerializedDictionary<std::string, int> dic;
    dic.Set("b", 2);
    dic.Set("a", 1);
    dic.OnBeforeSerialize();
    EXPECT_EQ(dic.keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dic.values, (std::vector<int>{2, 1}));
    // Clear empties the map but not the keys and values lists, from which OnAfterDeserialize
    // rebuilds it.
    dic.Clear();
    EXPECT_TRUE(dic.OnAfterDeserialize());
    EXPECT_EQ(*dic.Find("a"), 1);

    LogCapture log;
    // Three keys against two values: the dictionary ends up empty instead of holding the two pairs
    // that would match.
    dic.keys = {"x", "y", "z"};
    dic.values = {1, 2};
    EXPECT_FALSE(dic.OnAfterDeserialize());
    EXPECT_TRUE(dic.Empty());
    EXPECT_EQ(log.lines.back(),
              "[SerializedDictionary] there are 3 keys and 2 values after deserialization. Make "
              "sure that both key and value types are serializable.");
}

TEST(DequeUtilityTest, PowersOfTwo) {
    // A power of two maps to itself, so the result is not strictly greater: 8 stays 8, 5 becomes
    // 8, and 0 stays 0.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 8}, {8, 8}, {1000, 1024}, {0, 0}};
    for (const auto& [x, power] : cases) {
        EXPECT_EQ(DequeUtility::Utility::ClosestPowerOfTwoGreaterThan(x), power) << x;
    }
    EXPECT_EQ(DequeUtility::Utility::Count(std::vector<int>(4)), 4);
}

class Control : public Singleton<Control> {};

TEST(SingletonTest, FindsMakesAndStopsAfterDestruction) {
    // The singleton's state is static and outlives scenes, so it is reset before the test, between
    // its halves and at the end.
    Control::ResetClassState();
    LogCapture log;
    {
        engine::Scene scene;
        Control* placed = nullptr;
        scene.Build(
            [&](engine::Scene& s) { placed = &s.CreateNode("controls").AddComponent<Control>(); });
        EXPECT_EQ(Control::Instance(), placed);
        EXPECT_EQ(log.lines.back(), "[Singleton] Using instance already created: controls");
        // The first lookup logs the instance it found; the second must return it without logging
        // again.
        const size_t logged = log.lines.size();
        EXPECT_EQ(Control::Instance(), placed);
        EXPECT_EQ(log.lines.size(), logged);
    }
    // After its instance is destroyed, Instance gives null and makes no new one until
    // ResetClassState is called.
    EXPECT_EQ(Control::Instance(), nullptr);  // destroyed with its scene
    EXPECT_NE(log.lines.back().find("already destroyed on application quit"), std::string::npos);

    Control::ResetClassState();
    engine::Scene empty;
    // With no component to find, Instance makes a node of its own, named after the full type name
    // and kept across scene loads.
    Control* made = Control::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->node().name, "(singleton) zorvane::(anonymous namespace)::Control");
    EXPECT_TRUE(made->node().IsKeptAcrossLoads());
    Control::ResetClassState();
}

}  // namespace
}  // namespace zorvane
