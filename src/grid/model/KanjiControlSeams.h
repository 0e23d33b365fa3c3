#pragma once

namespace zorvane {

// Points the kanji model's draws and readings at the learning list and the settings, which sit
// above it, and the statistics at the kanji queue.
class KanjiControlSeams {
  public:
    static void Install();
};

}  // namespace zorvane
