#pragma once

#include "src/language/Kanji.h"
#include "src/language/OrderedMap.h"

#include <vector>

namespace zorvane {

// Which power-up the kanji queue is dealt: a catalogue power-up becomes available once the
// unlock limit passes its appearance index (a kanji's own index, a component's first kanji).
// Class-wide; the map is built once, at the first draw with a catalogue. Main thread only.
class PowerupPool {
  public:
    static inline bool IS_DEBUG = false;
    // Appearance index -> the power-ups that become available there, in catalogue order.
    static inline OrderedMap<int, std::vector<int>> appearanceDic;
    static inline bool appearanceDicSet = false;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    // A power-up drawn among those that appear below the bound (0: the unlock limit). With
    // none there, one of the whole catalogue; the empty kanji when the catalogue is empty.
    static Kanji GetUnlockedPowerup(int overrideIndex);
    // 95 %: as GetUnlockedPowerup; 5 %: any power-up of the catalogue.
    static Kanji GetRandomPowerupBasedOnLevel(int overrideIndex);

  private:
    static void SetAppearanceDic();
    static Kanji AnyPowerup();
};

}  // namespace zorvane
