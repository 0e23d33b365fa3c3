#pragma once

#include "src/grid/model/SpecialAttackAction.h"
#include "src/language/Kanji.h"
#include "src/language/OrderedMap.h"

#include <string>
#include <vector>

namespace zorvane {

// The power-up catalogue, the player's counter per power-up and the pool of hint-marker
// charges, all class-wide. The catalogue is the built-in table "tables/powerups" (index, kind,
// shape, direction or strength per line, in catalogue order); the counters live in the
// preference "specialattackcounter", one "index TAB counter" line per catalogue power-up in
// catalogue order: -1 not yet seen, 0 seen, n activated n times. Main thread only.
class SpecialAttackModel {
  public:
    static inline bool IS_DEBUG = false;
    // Charges of the hint markers: power-ups add to it, each showing of markers spends one.
    static inline int blockMarkerAppearanceCounter = 0;
    // The catalogue by kanji index, in catalogue order.
    static inline OrderedMap<int, SpecialAttackAction> SpecialAttackDictionary;
    static inline OrderedMap<int, int> SpecialAttackCounterDic;
    static inline std::vector<Kanji> orderedListOfPowerupKanji;
    // The catalogue's table text; Init reads the built-in table when it is empty.
    static inline std::string catalogueTextAsset;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    // Builds the catalogue (the kanji tables must be loaded) and loads the counters.
    static void Init();

    // Reads the counter store into the counters; kept counters are never overwritten. A store
    // that is not exactly one well-formed line per catalogue power-up in catalogue order (absent,
    // cut, a bad or repeated line, an unknown index, another order) is repaired at once: the
    // counters it holds for catalogue power-ups are kept, the others become -1.
    static void LoadSpecialAttackCounter();
    static void SaveSpecialAttackCounter();
    static void IncrementSpecialAttackCounter(const Kanji& kanji);
    // A power-up not seen before becomes seen; true only then.
    static bool SetSpecialAttackCounterToSeen(const Kanji& kanji);
    // -1 for a kanji without a counter.
    static int GetSpecialAttackCounter(const Kanji& kanji);
    static bool ContainsSpecialAttackKanji(const Kanji& kanji);
    static int GetTotalUnlocked();
    static int GetTotalPowerups();
    // The standalone power-up kanji by index, each followed by the power-up components that
    // first occur in it; built once.
    static const std::vector<Kanji>& GetOrderedListOfPowerupKanji();

    // The catalogue entry of a kanji; none when it is no power-up.
    static const SpecialAttackAction* Find(const Kanji& kanji);
    static bool IsPowerup(const Kanji& kanji) { return Find(kanji) != nullptr; }

  private:
    static std::string CounterText();
};

}  // namespace zorvane
