#pragma once

namespace zorvane {

// Points the kanji model's draws and readings at the learning list and the settings, which sit
// above it.
class KanjiControlSeams {
  public:
    static void Install();
};

}  // namespace zorvane
