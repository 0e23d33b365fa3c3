/*
 * Builds the power-up catalogue from a text table and keeps one persistent counter for each entry.
 * Init parses the table first and then loads the counters, because the catalogue decides which
 * stored counters are kept and in what order they are written. After that, a change to a counter
 * goes through the map in memory and rewrites the whole preference. The ordered kanji list is
 * derived from the catalogue when first asked for, so Init has to come before it.
 */
#include "src/grid/model/SpecialAttackModel.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/grid/model/SpecialAttackShapes.h"
#include "src/language/BuiltInTable.h"
#include "src/language/Format.h"
#include "src/language/KanjiControl.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <climits>

namespace zorvane {

namespace {

// Registers the reset during static initialisation, before any method here needs to be called.
const bool resetRegistered =
    engine::ClassState::Register("SpecialAttackModel", &SpecialAttackModel::ResetClassState);

constexpr const char* counterKey = "specialattackcounter";
constexpr const char* catalogueTable = "powerups";

using Type = SpecialAttackAction::SpecialAttackType;

// One catalogue line, "index TAB kind TAB argument"; none when it does not read as one.
std::optional<SpecialAttackAction> ActionOf(std::string_view line) {
    std::vector<std::string_view> columns;
    TextSplit::Into(line, '\t', columns);
    if (columns.size() != 3) {
        return std::nullopt;
    }
    const std::optional<int> index = Format::ParseInt(columns[0]);
    const std::optional<Type> type = SpecialAttackAction::TypeNamed(columns[1]);
    // Index 0 is refused because Find treats it as no power-up; negative indexes pass.
    if (!index || *index == 0 || !type) {
        return std::nullopt;
    }
    SpecialAttackAction action;
    action.attackType = *type;
    action.kanji = Kanji(*index);
    const std::string_view argument = columns[2];
    if (*type == Type::SHAPE) {
        // An unknown shape name rejects the whole line, so a SHAPE entry in the catalogue has its
        // shape set.
        action.shape = SpecialAttackShapes::Named(argument);
        return action.shape ? std::optional(action) : std::nullopt;
    }
    if (*type == Type::DIRECTION) {
        const std::optional<SweepDirection> direction =
            SpecialAttackAction::DirectionNamed(argument);
        // RIGHT only fills the field for the moment; without a valid direction the next line
        // discards the action.
        action.sweepDirection = direction.value_or(SweepDirection::RIGHT);
        return direction ? std::optional(action) : std::nullopt;
    }
    const std::optional<int> strength = Format::ParseInt(argument);
    action.counter = strength.value_or(0);
    // The argument must be a number exactly when the kind has a strength. SWAP with 3 is accepted
    // with counter 3, SWAP without a number is rejected, and so is NEXT_VIEW with 3.
    return SpecialAttackAction::HasStrength(*type) == strength.has_value() ? std::optional(action)
                                                                           : std::nullopt;
}

// The counters a stored text holds: "index TAB counter" lines, the first line of an index
// counting, blank and malformed lines left out.
OrderedMap<int, int> StoredCounters(std::string_view text) {
    OrderedMap<int, int> counters;
    std::vector<std::string_view> fields;
    TextSplit::ForEach(WhiteSpace::Trim(text), '\n', [&](std::string_view line) {
        TextSplit::Into(WhiteSpace::Trim(line), '\t', fields);
        if (fields.size() != 2) {
            return;
        }
        const std::optional<int> index = Format::ParseInt(fields[0]);
        const std::optional<int> counter = Format::ParseInt(fields[1]);
        if (index && counter && *index != 0) {
            // Anything below -1 is raised to -1, the value for not yet seen, so a stored -5 reads
            // as -1.
            counters.Emplace(*index, std::max(-1, *counter));
        }
    });
    return counters;
}

}  // namespace

// Only the fields in memory are reset; the stored counters stay in the preferences, and Init must
// run again before the catalogue can be used.
void SpecialAttackModel::ResetClassState() {
    IS_DEBUG = false;
    blockMarkerAppearanceCounter = 0;
    SpecialAttackDictionary = {};
    SpecialAttackCounterDic = {};
    orderedListOfPowerupKanji.clear();
    catalogueTextAsset.clear();
}

void SpecialAttackModel::Init() {
    BuiltInTable::FillIfChecked(catalogueTextAsset, catalogueTable);
    OrderedMap<int, SpecialAttackAction> catalogue;
    TextSplit::ForEach(catalogueTextAsset, '\n', [&](std::string_view line) {
        if (std::optional<SpecialAttackAction> action = ActionOf(line)) {
            catalogue.Emplace(action->kanji.Index(), std::move(*action));
        } else {
            // A bad line costs only its own entry; the remaining lines are still read.
            LOG_ERROR(SpecialAttackModel, "a catalogue line does not read: {}", line);
        }
    });
    // The new catalogue is complete before it replaces the old one. Pointers that Find returned
    // earlier must not be used after this.
    SpecialAttackDictionary = std::move(catalogue);
    LoadSpecialAttackCounter();
}

void SpecialAttackModel::LoadSpecialAttackCounter() {
    const std::string stored = engine::Prefs::GetString(counterKey);
    const OrderedMap<int, int> counters = StoredCounters(stored);
    // Walking the catalogue rather than the stored lines drops unknown indexes and gives the
    // counters catalogue order.
    for (const auto& [index, action] : SpecialAttackDictionary) {
        const int* counter = counters.Find(index);
        SpecialAttackCounterDic.Emplace(index, counter ? *counter : -1);
    }
    const std::string text = CounterText();
    // Writing the counters out again and comparing the texts catches every kind of deviation with
    // one test. With catalogue indexes 5 and 9 and only "9 TAB 2" stored, the counters become -1
    // and 2, the text has two lines, differs, and is saved.
    if (text != stored) {
        // An empty store is the normal state of a first run, so it is filled without a warning.
        if (!stored.empty()) {
            LOG_WARNING(SpecialAttackModel, "the power-up counters were damaged and are repaired");
        }
        engine::Prefs::SetString(counterKey, text);
    }
}

std::string SpecialAttackModel::CounterText() {
    std::string text;
    // Lines are joined by line breaks with none at the end. LoadSpecialAttackCounter compares this
    // exact text, so a change of format makes every existing store look damaged once.
    for (const auto& [index, counter] : SpecialAttackCounterDic) {
        if (!text.empty()) {
            text += '\n';
        }
        text += std::to_string(index) + '\t' + std::to_string(counter);
    }
    return text;
}

void SpecialAttackModel::SaveSpecialAttackCounter() {
    engine::Prefs::SetString(counterKey, CounterText());
}

// Adds exactly one, so -1 becomes 0 and 2 becomes 3; for a first activation to count as 1,
// SetSpecialAttackCounterToSeen must have run before. The counter stops at INT_MAX, as signed
// overflow is undefined.
void SpecialAttackModel::IncrementSpecialAttackCounter(const Kanji& kanji) {
    int* counter = SpecialAttackCounterDic.Find(kanji.Index());
    if (!counter) {
        LOG_ERROR(SpecialAttackModel, "{} is no power-up and has no counter", kanji.Index());
        return;
    }
    engine::Analytics::CustomEvent("IncrementSpecialAttackCounter", {{"kanji", kanji.Index()}});
    *counter = *counter == INT_MAX ? INT_MAX : *counter + 1;
    SaveSpecialAttackCounter();
}

bool SpecialAttackModel::SetSpecialAttackCounterToSeen(const Kanji& kanji) {
    int* counter = SpecialAttackCounterDic.Find(kanji.Index());
    // Kanji without a counter and power-ups already seen leave here, so the event and the save
    // happen only on the step from -1 to 0.
    if (!counter || *counter >= 0) {
        return false;
    }
    engine::Analytics::CustomEvent("SetSpecialAttackCounterToSeen", {{"kanji", kanji.Index()}});
    *counter = 0;
    SaveSpecialAttackCounter();
    return true;
}

int SpecialAttackModel::GetSpecialAttackCounter(const Kanji& kanji) {
    const int* counter = SpecialAttackCounterDic.Find(kanji.Index());
    return counter ? *counter : -1;
}

bool SpecialAttackModel::ContainsSpecialAttackKanji(const Kanji& kanji) {
    return SpecialAttackCounterDic.Contains(kanji.Index());
}

int SpecialAttackModel::GetTotalUnlocked() {
    int unlocked = 0;
    for (const auto& [index, counter] : SpecialAttackCounterDic) {
        // Seen is enough to count as unlocked: 0 adds one, -1 adds nothing.
        unlocked += counter >= 0;
    }
    return unlocked;
}

int SpecialAttackModel::GetTotalPowerups() {
    return static_cast<int>(SpecialAttackCounterDic.Count());
}

const std::vector<Kanji>& SpecialAttackModel::GetOrderedListOfPowerupKanji() {
    // An empty list counts as not yet built, so a call before Init does no lasting harm. Once
    // filled, the list stays until ResetClassState.
    if (!orderedListOfPowerupKanji.empty()) {
        return orderedListOfPowerupKanji;
    }
    const auto append = [](int index) {
        if (SpecialAttackDictionary.Contains(index)) {
            orderedListOfPowerupKanji.push_back(SpecialAttackDictionary.Find(index)->kanji);
        }
    };
    // The loop starts at 1, so components enter only through the reverse map. One listed under
    // kanji 12 comes after 12 and before 13, even when 12 itself is no power-up.
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        append(index);
        if (const std::vector<int>* components =
                KanjiControl::negativeIndexFirstAppearanceReverseDic.Find(index)) {
            for (const int component : *components) {
                append(component);
            }
        }
    }
    return orderedListOfPowerupKanji;
}

const SpecialAttackAction* SpecialAttackModel::Find(const Kanji& kanji) {
    // The pointer leads into the catalogue itself, so it is valid only while the catalogue is
    // unchanged.
    return kanji.Index() == 0 ? nullptr : SpecialAttackDictionary.Find(kanji.Index());
}

}  // namespace zorvane
