/*
 * Checks the power-up catalogue and its counters, which are held in memory and written as text to
 * one preference, a line of index, tab and count per entry, with -1 for unseen. The fixture builds
 * the catalogue with Init() before each test. Marking and counting change both the memory and the
 * stored text; a later Init() keeps the counters in memory, or reads the stored ones after
 * ResetClassState(). The persistence and repair tests compare the store with the text FreshStore()
 * composes and use Restart() to play the next run.
 */
#include "src/grid/model/SpecialAttackModel.h"

#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "src/grid/model/SpecialAttackShapes.h"
#include "src/language/KanjiControl.h"
#include "src/language/TextSplit.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace zorvane {
namespace {

using engine::Prefs;
using Type = SpecialAttackAction::SpecialAttackType;

// The catalogue over the real built-in tables, the counters of a fresh install.
class SpecialAttackModelTest : public GridModelTest {
  protected:
    // The sink is in place before Init(), so the exact event list checked further down also shows
    // that Init() itself reports nothing.
    SpecialAttackModelTest() {
        engine::Analytics::SetSink(analytics);
        SpecialAttackModel::Init();
    }
    // Takes the recorder out again, so that later tests do not report to it.
    ~SpecialAttackModelTest() override { engine::Analytics::SetSink(nullptr); }

    static std::vector<std::string> StoredLines() {
        std::vector<std::string> lines;
        // The callback receives views into the text, so each line is copied into a string of its
        // own.
        TextSplit::ForEach(Prefs::GetString("specialattackcounter"), '\n',
                           [&](std::string_view line) { lines.emplace_back(line); });
        return lines;
    }
    // The counter store as a fresh install writes it, with the given lines changed.
    static std::string FreshStore(const std::map<int, std::string>& changed = {}) {
        std::string text;
        // Walks the catalogue itself, so the lines come in its order and Init() must have filled
        // it before this is called.
        for (const auto& [index, action] : SpecialAttackModel::SpecialAttackDictionary) {
            const auto line = changed.find(index);
            // The newline goes before each line but the first, so the text has no trailing one. A
            // changed line replaces the whole entry, so the caller supplies the index and tab too.
            text += (text.empty() ? "" : "\n") +
                    (line == changed.end() ? std::to_string(index) + "\t-1" : line->second);
        }
        return text;
    }
    // A run that starts over the given store.
    static void Restart(const std::string& stored) {
        // Without this reset Init() would keep the counters in memory and the stored text would
        // not be read.
        SpecialAttackModel::ResetClassState();
        Prefs::SetString("specialattackcounter", stored);
        SpecialAttackModel::Init();
    }

    std::shared_ptr<engine::RecordingAnalyticsSink> analytics =
        std::make_shared<engine::RecordingAnalyticsSink>();
};

TEST_F(SpecialAttackModelTest, TheCatalogueHoldsEveryKindAsOften) {
    std::map<Type, int> kinds;
    std::set<int> indices;
    for (const auto& [index, action] : SpecialAttackModel::SpecialAttackDictionary) {
        ++kinds[action.attackType];
        indices.insert(index);
        EXPECT_TRUE(KanjiControl::IsValidIndex(index)) << index;
        EXPECT_EQ(action.kanji.Index(), index);
        // A shape belongs to SHAPE entries and to no others, and a positive strength just to the
        // kinds for which HasStrength() holds.
        EXPECT_EQ(action.shape.has_value(), action.attackType == Type::SHAPE) << index;
        EXPECT_EQ(action.counter > 0, SpecialAttackAction::HasStrength(action.attackType)) << index;
    }
    EXPECT_EQ(indices.size(), 148u);
    // The counts per kind add up to the 148 indices above, so an entry added to the catalogue
    // changes both expectations.
    EXPECT_EQ(kinds, (std::map<Type, int>{{Type::SHAPE, 34},
                                          {Type::DIRECTION, 20},
                                          {Type::NEXT_VIEW, 4},
                                          {Type::SHOW_ARROWS, 3},
                                          {Type::EXPLODE, 3},
                                          {Type::SWAP, 8},
                                          {Type::LUCKY, 6},
                                          {Type::MANUAL_REMOVE, 7},
                                          {Type::SLOW_DOWN, 5},
                                          {Type::REMOVE_COMPONENT, 54},
                                          {Type::DOUBLE_BONUS, 4}}));
}

TEST_F(SpecialAttackModelTest, EntriesAreFoundByTheKanjiAndCarryTheirArgument) {
    const SpecialAttackAction* right = SpecialAttackModel::Find(Kanji("右"));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->attackType, Type::DIRECTION);
    EXPECT_EQ(right->sweepDirection, SweepDirection::RIGHT);
    EXPECT_EQ(SpecialAttackModel::Find(Kanji("下"))->sweepDirection, SweepDirection::DOWN);

    const SpecialAttackAction* fire = SpecialAttackModel::Find(Kanji("火"));
    ASSERT_TRUE(fire && fire->shape);
    EXPECT_EQ(fire->shape->size(), 6u);
    EXPECT_EQ(SpecialAttackModel::Find(Kanji(1942))->counter, 5);  // the strongest explosion

    const SpecialAttackAction* column = SpecialAttackModel::Find(Kanji(1756));
    ASSERT_TRUE(column && column->shape);
    EXPECT_EQ(column->shape->front(), (GridPosition{0, -7}));  // outside the grid, kept

    // Neither a kanji outside the catalogue nor a default-constructed one counts as a power-up.
    EXPECT_FALSE(SpecialAttackModel::IsPowerup(Kanji(3)));
    EXPECT_FALSE(SpecialAttackModel::IsPowerup(Kanji()));
}

TEST_F(SpecialAttackModelTest, AFirstRunStoresEveryPowerupUnseenInCatalogueOrder) {
    EXPECT_EQ(Prefs::GetString("specialattackcounter"), FreshStore());
    EXPECT_EQ(StoredLines().size(), 148u);
    EXPECT_EQ(SpecialAttackModel::GetTotalPowerups(), 148);
    EXPECT_EQ(SpecialAttackModel::GetTotalUnlocked(), 0);
    // A kanji that is no power-up reads -1 just like an unseen power-up, so the counter alone does
    // not tell the two apart.
    EXPECT_EQ(SpecialAttackModel::GetSpecialAttackCounter(Kanji(3)), -1);
}

TEST_F(SpecialAttackModelTest, SeenOnceThenCountedAtEachActivation) {
    const Kanji swap(137);
    ASSERT_EQ(SpecialAttackModel::Find(swap)->attackType, Type::SWAP);
    // Only the first marking of a catalogue kanji returns true; a repeat and a kanji outside the
    // catalogue return false and, as the event list below shows, report nothing.
    EXPECT_TRUE(SpecialAttackModel::SetSpecialAttackCounterToSeen(swap));
    EXPECT_FALSE(SpecialAttackModel::SetSpecialAttackCounterToSeen(swap));
    EXPECT_FALSE(SpecialAttackModel::SetSpecialAttackCounterToSeen(Kanji(3)));
    SpecialAttackModel::IncrementSpecialAttackCounter(swap);
    SpecialAttackModel::IncrementSpecialAttackCounter(swap);
    EXPECT_EQ(SpecialAttackModel::GetTotalUnlocked(), 1);
    // Marking as seen moves the counter from -1 to 0 and each activation adds one, so two
    // activations store 2.
    EXPECT_EQ(Prefs::GetString("specialattackcounter"), FreshStore({{137, "137\t2"}}));
    const engine::AnalyticsPayload payload{{"kanji", 137}};
    EXPECT_EQ(analytics->events,
              (std::vector<engine::AnalyticsEvent>{{"SetSpecialAttackCounterToSeen", payload},
                                                   {"IncrementSpecialAttackCounter", payload},
                                                   {"IncrementSpecialAttackCounter", payload}}));

    SpecialAttackModel::Init();  // a language change keeps the counters in memory
    EXPECT_EQ(SpecialAttackModel::GetSpecialAttackCounter(swap), 2);
    // This time memory is cleared first, so the 2 has to come from the stored text.
    Restart(Prefs::GetString("specialattackcounter"));
    EXPECT_EQ(SpecialAttackModel::GetSpecialAttackCounter(swap), 2);
}

TEST_F(SpecialAttackModelTest, ADamagedStoreIsRepairedKeepingItsCounts) {
    const std::string fresh = FreshStore({{137, "137\t4"}, {-25, "-25\t0"}});
    // Cutting at the last newline drops the final entry; the repair adds it back as unseen, which
    // makes the text equal to the fresh one again.
    std::string older = fresh.substr(0, fresh.rfind('\n'));  // a catalogue of 147
    std::string wrong = fresh;
    // The five characters replaced are the whole line of -25, its tab and count included. An
    // unreadable count costs that entry alone its value: it returns to -1 while 137 keeps its 4.
    wrong.replace(wrong.find("-25\t0"), 5, "-25\tmany");
    struct Case {
        std::string stored;
        std::string repaired;
    };
    // Each repair ends in the full catalogue order with one line per entry: indices outside it are
    // dropped, blank lines ignored and absent entries added with -1. The last case stores just
    // three lines, and its 137 keeps 4, not the later 9.
    const Case cases[] = {
        {older, fresh},
        {"\n  " + fresh + "\n\n", fresh},
        {"9999\t3\n" + fresh, fresh},  // a line too many
        {wrong, FreshStore({{137, "137\t4"}})},
        {"137\t4\n137\t9\n-25\t0", fresh},  // the first of a repeated index counts
    };
    for (const Case& c : cases) {
        Restart(c.stored);
        EXPECT_EQ(Prefs::GetString("specialattackcounter"), c.repaired) << c.stored.substr(0, 40);
        EXPECT_EQ(SpecialAttackModel::GetSpecialAttackCounter(Kanji(137)), 4);
        EXPECT_EQ(SpecialAttackModel::GetTotalPowerups(), 148);
    }
}

TEST_F(SpecialAttackModelTest, TheDisplayOrderIsBuiltOnceByFirstAppearance) {
    const std::vector<Kanji>& list = SpecialAttackModel::GetOrderedListOfPowerupKanji();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().Index(), 1);  // 一, the shape `one`
    int lastStandalone = 0;
    for (const Kanji& kanji : list) {
        EXPECT_TRUE(SpecialAttackModel::IsPowerup(kanji)) << kanji.Index();
        // The order goes by where a kanji is first met: a positive index is that place itself, a
        // negative one has it looked up.
        const int appearance =
            kanji.Index() > 0 ? kanji.Index()
                              : *KanjiControl::negativeIndexFirstAppearanceDic.Find(kanji.Index());
        // Equal places are allowed, since a negative index may first appear at the place of
        // another entry.
        EXPECT_GE(appearance, lastStandalone) << kanji.Index();
        lastStandalone = appearance;
    }
    SpecialAttackModel::Init();
    // The same address and size show that a second Init() neither rebuilds the list nor appends to
    // it.
    EXPECT_EQ(&SpecialAttackModel::GetOrderedListOfPowerupKanji(), &list);
    EXPECT_EQ(SpecialAttackModel::GetOrderedListOfPowerupKanji().size(), list.size());
}

}  // namespace
}  // namespace zorvane
