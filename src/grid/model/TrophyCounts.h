#pragma once

#include "src/language/Kanji.h"

#include <string>
#include <vector>

namespace zorvane {

// What the trophy case, the trophy list and the trophy pop-up show of the power-up kanji: each
// with its counter (negative: not seen yet, the locked look) and its running number.
class TrophyCounts {
  public:
    struct Trophy {
        Kanji kanji;
        int counter = -1;
        int index = 0;  // running number from 1
    };

    // The catalogue and the counters, read the first time a view asks (the kanji tables are
    // loaded by then).
    static void Load();
    // The power-up kanji in display order.
    static std::vector<Trophy> All();
    // The trophies of one row of the list, rowSize to a row (the last row may hold fewer).
    static std::vector<Trophy> Row(int rowIndex, int rowSize);
    static bool IsLocked(const Trophy& trophy) { return trophy.counter < 0; }
    // "x3"; never below "x0".
    static std::string RemainderText(int numRemaining);
    // "007.": at least three digits and a point.
    static std::string IndexLabel(int index);
    // Seen of all, "12/148", for the trophy pop-up.
    static std::string UnlockedOfTotal();
};

}  // namespace zorvane
