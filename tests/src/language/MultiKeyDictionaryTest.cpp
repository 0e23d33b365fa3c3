/*
 * Exercises a dictionary whose entries live under a primary key and can also be found by an
 * optional sub key. Glyph and Entry are small key and value types for it. The dictionary reports
 * failures through its return value and a log line, so LogCapture collects the messages for
 * comparison. Much of the testing concerns the link between the two keys: which entry a sub key
 * leads to after entries are added, re-associated, removed or swapped.
 */
#include "src/language/MultiKeyDictionary.h"

#include "engine/core/Log.h"
#include "src/language/Kanji.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

// A sub key like a kanji: equal by a non-zero index, so index 0 equals nothing.
struct Glyph {
    int index = 0;
    bool operator==(const Glyph& o) const { return index != 0 && index == o.index; }
};
std::ostream& operator<<(std::ostream& out, const Glyph& g) {
    return out << "glyph" << g.index;
}

struct Entry {
    int rank = 0;
    bool operator==(const Entry&) const = default;
};

// The sink holds a pointer to this object, so the object must not be moved while it is in force.
// The destructor installs an empty sink and not the earlier one, so later messages are dropped
// until somebody sets another.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetSink([this](engine::Log::Level, std::string_view, std::string_view m) {
            // The message comes as a view, and storing it as a string keeps it beyond the call.
            lines.emplace_back(m);
        });
    }
    ~LogCapture() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
    std::vector<std::string> lines;
};

}  // namespace
}  // namespace zorvane

// The specialisation has to stand outside the zorvane namespace and before the dictionary first
// needs it, which is why the namespaces are closed above and opened again below. Equal glyphs have
// the same index and so the same hash.
template <>
struct std::hash<zorvane::Glyph> {
    size_t operator()(const zorvane::Glyph& g) const { return std::hash<int>()(g.index); }
};

namespace zorvane {
namespace {

using Dictionary = MultiKeyDictionary<int, Glyph, Entry>;

TEST(MultiKeyDictionaryTest, EntriesAreFoundByEitherKey) {
    Dictionary dic;
    EXPECT_TRUE(dic.Add(3, Glyph{11}, Entry{3}));
    EXPECT_EQ(dic.At(Glyph{11}), Entry{3});
    EXPECT_TRUE(dic.ContainsKey(Glyph{11}));
    EXPECT_TRUE(dic.ContainsKey(3));
    EXPECT_EQ(dic.Count(), 1);
    EXPECT_EQ(dic.CloneSubKeys(), (std::vector<Glyph>{{11}}));

    // An entry may go without a sub key: it is found by its primary key, and the number of sub
    // keys stays at one.
    EXPECT_TRUE(dic.Add(4, Entry{4}));
    EXPECT_TRUE(dic.ContainsKey(4));
    EXPECT_EQ(dic.CloneSubKeys().size(), 1u);

    // An entry has one sub key at a time, so giving 12 to entry 3 makes 11 unknown.
    EXPECT_TRUE(dic.Associate(Glyph{12}, 3));
    EXPECT_FALSE(dic.ContainsKey(Glyph{11}));
    EXPECT_EQ(dic.TryGetValue(Glyph{12}), Entry{3});
}

TEST(MultiKeyDictionaryTest, FailuresAreReportedAndChangeNothing) {
    Dictionary dic;
    dic.Add(3, Glyph{11}, Entry{3});
    // Created after the successful Add, so the captured lines belong to the failing calls alone.
    LogCapture log;
    EXPECT_FALSE(dic.Associate(Glyph{13}, 7));
    EXPECT_FALSE(dic.ContainsKey(Glyph{13}));
    EXPECT_FALSE(dic.At(Glyph{99}).has_value());
    EXPECT_FALSE(dic.At(8).has_value());
    // A primary key already in use is refused as a whole: the old value and its sub key stay, and
    // the new sub key 14 is not registered.
    EXPECT_FALSE(dic.Add(3, Glyph{14}, Entry{30}));
    EXPECT_EQ(dic.At(Glyph{11}), Entry{3});
    EXPECT_FALSE(dic.ContainsKey(Glyph{14}));
    dic.Remove(5);
    EXPECT_FALSE(dic.Remove(Glyph{99}));
    EXPECT_EQ(dic.Count(), 1);
    // Four calls above account for the lines checked below. The two Removes together add just one
    // more, whose wording is left open.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0], "The base dictionary does not contain the key '7'");
    EXPECT_EQ(log.lines[1], "sub key not found: glyph99");
    EXPECT_EQ(log.lines[2], "primary key not found: 8");
    EXPECT_EQ(log.lines[3], "An item with the same key has already been added. Key: 3");
}

TEST(MultiKeyDictionaryTest, EmptyKanjiIsNeverFound) {
    MultiKeyDictionary<int, Kanji, Entry> dic;
    // An empty Kanji equals nothing, not even itself. The entry and its sub key are stored and
    // listed, but only the primary key can find them.
    dic.Add(1, Kanji(), Entry{1});
    EXPECT_FALSE(dic.ContainsKey(Kanji()));
    EXPECT_FALSE(dic.At(Kanji()).has_value());
    EXPECT_TRUE(dic.ContainsKey(1));
    EXPECT_EQ(dic.CloneSubKeys().size(), 1u);
}

TEST(MultiKeyDictionaryTest, RemoveAndClearDropBothMappings) {
    Dictionary dic;
    dic.Add(1, Glyph{1}, Entry{1});
    dic.Add(2, Glyph{2}, Entry{2});
    dic.Add(3, Glyph{3}, Entry{3});
    dic.Remove(2);
    EXPECT_FALSE(dic.ContainsKey(Glyph{2}));
    EXPECT_TRUE(dic.Remove(Glyph{3}));
    EXPECT_FALSE(dic.ContainsKey(3));
    EXPECT_EQ(dic.ClonePrimaryKeys(), (std::vector<int>{1}));
    // A sub key given to a second entry moves to it cleanly.
    dic.Add(4, Entry{4});
    // Glyph 1 moves from entry 1 to entry 4. Removing entry 1 afterwards must not take the glyph
    // along, since it now belongs to the other entry.
    dic.Associate(Glyph{1}, 4);
    dic.Remove(1);
    EXPECT_EQ(dic.At(Glyph{1}), Entry{4});
    dic.Clear();
    EXPECT_EQ(dic.Count(), 0);
    EXPECT_FALSE(dic.ContainsKey(Glyph{1}));
}

TEST(MultiKeyDictionaryTest, ClonesAreSnapshotsInEntryOrder) {
    Dictionary dic;
    for (int rank = 0; rank < 2200; ++rank) {
        // Glyph indices start at 1 because a glyph with index 0 could never be found again.
        dic.Add(rank, Glyph{rank + 1}, Entry{rank});
    }
    std::vector<Entry> values = dic.CloneValues();
    ASSERT_EQ(values.size(), 2200u);
    for (int rank = 0; rank < 2200; ++rank) {
        EXPECT_EQ(values[rank].rank, rank);
    }
    // Changing the copy and then removing an entry shows the independence in both directions: the
    // dictionary keeps Entry 0 and the copy keeps its 2200 values.
    values[0].rank = 99;
    dic.Remove(1);
    EXPECT_EQ(dic.At(0), Entry{0});
    EXPECT_EQ(values.size(), 2200u);
}

TEST(MultiKeyDictionaryTest, EnumeratorWalksLiveEntriesUntilTheyChange) {
    Dictionary dic;
    dic.Add(5, Glyph{1}, Entry{50});
    dic.Add(3, Entry{30});
    // The order is that of insertion, 5 before 3, and not the order of the keys.
    EXPECT_EQ(dic.Values(), (std::vector<Entry>{{50}, {30}}));

    auto walk = dic.GetEnumerator();
    std::vector<int> keys;
    while (walk.MoveNext()) {
        keys.push_back(walk.Current().first);
    }
    EXPECT_EQ(keys, (std::vector<int>{5, 3}));

    LogCapture log;
    auto changed = dic.GetEnumerator();
    ASSERT_TRUE(changed.MoveNext());
    dic.Associate(Glyph{2}, 3);  // sub keys are not entries
    EXPECT_TRUE(changed.MoveNext());
    dic.Remove(5);
    // Both entries have been visited by now, so false could also mean the ordinary end. The log
    // line checked next tells the two cases apart.
    EXPECT_FALSE(changed.MoveNext());
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Collection was modified; enumeration operation may not execute."}));
}

// The developer script's swap of two entries with their sub keys and the direct change of one.
TEST(MultiKeyDictionaryTest, ListTestSwapsTwoEntriesWithTheirSubKeys) {
    MultiKeyDictionary<int, std::string, std::string> dic;
    dic.Add(0, "first", "apple");
    dic.Add(1, "second", "banana");
    dic.Add(2, "third", "orange");
    dic.Add(3, "fourth", "strawberry");
    // Both are copied out first, because the Remove that follows drops entry 2 together with its
    // sub key.
    const std::string value2 = *dic.At(2);
    const std::string subKey2 = *dic.SubKeyOf(2);
    dic.Remove(2);
    // For a moment entries 2 and 3 have both been given "fourth". The sub key now leads to entry
    // 2, and removing entry 3 must leave it there.
    dic.Add(2, *dic.SubKeyOf(3), *dic.At(3));
    dic.Remove(3);
    dic.Add(3, subKey2, value2);
    EXPECT_EQ(dic.At(2), "strawberry");
    EXPECT_EQ(dic.At(std::string("second")), "banana");
    EXPECT_EQ(dic.At(std::string("third")), "orange");
    EXPECT_TRUE(dic.SetValue(0, "lemon"));
    // SetValue changes existing entries only; a missing key is not added, so the count stays at 4.
    EXPECT_FALSE(dic.SetValue(9, "none"));
    EXPECT_EQ(dic.Count(), 4);
    EXPECT_EQ(dic.CloneValues(),
              (std::vector<std::string>{"lemon", "banana", "strawberry", "orange"}));
    EXPECT_EQ(dic.ClonePrimaryKeys(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace zorvane
