#pragma once

#include "src/grid/model/SpecialAttackAction.h"
#include "src/grid/model/StorePowerups.h"
#include "src/language/Kanji.h"

#include <optional>
#include <string>
#include <utility>

namespace zorvane {

// How power-ups announce themselves in the user-interface language: the explanation of a
// catalogue power-up, the title and message of a launched store power-up and the fly-in's
// spoken phrase. Built into the game ("powerup-texts"), chosen by the language code, not
// through the text store; Arabic comes shaped for display. Main thread only.
class PowerupTexts {
  public:
    struct Explanation {
        std::string title;  // empty: the message's first line is the title
        std::string message;
    };
    struct Speech {
        std::string phrase;
        std::string language;  // of the speech service
    };

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    // None for swaps and removals, which explain nothing.
    static std::optional<std::string> CatalogueExplanation(
        SpecialAttackAction::SpecialAttackType kind);
    static std::optional<Explanation> StoredExplanation(STORE_POWERUP kind);
    static Speech FlyInSpeech(const Kanji& kanji);

  private:
    using Row = std::pair<std::string, std::string>;
    // The key's row in the user-interface language, else its English row; Arabic shaped when
    // it is to be shown.
    static std::optional<Row> Find(const std::string& key, bool isShown);
};

}  // namespace zorvane
