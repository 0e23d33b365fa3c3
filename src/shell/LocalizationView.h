#pragma once

namespace zorvane {

// The first-run language question's class-wide part that the pop-up frame reads. The language
// pop-up and the start-up language chain come with the language work.
class LocalizationView {
  public:
    static bool HasInitialLanguageBeenSelected();
    static void SetInitialLanguageSelected();
};

}  // namespace zorvane
