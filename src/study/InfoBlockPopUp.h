#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "src/language/JapaneseLexigram.h"

namespace zorvane {

class InfoBlockController;

// The pop-up "infoBlockPopUp": one detail block over the game, opened on a kanji or a word from
// wherever the player taps one (a block, a made kanji or word, a bonus word, a list row).
class InfoBlockPopUp : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<InfoBlockController> infoBlock{this, "infoBlock"};

    // Opens the pop-up on the item with a fresh navigation. An item naming nothing opens nothing.
    static void Show(const JapaneseLexigram& item);
    // The kanji (or kanji part) of that index.
    static void ShowKanji(int kanjiIndex);
    // The word the dictionary holds under that literal.
    static void ShowWord(std::string_view literal);
    // Opens it over the running round, which waits until the pop-up closes.
    static void ShowInRound(const JapaneseLexigram& item);

    void Load(const JapaneseLexigram& item);
    void Update() override;
    void OnDisable() override;

  private:
    // The pop-up shown on the item, or null when the scene has none.
    static InfoBlockPopUp* Open(const JapaneseLexigram& item);

    // Set while this pop-up keeps the round waiting.
    bool holdsRound = false;
};

}  // namespace zorvane
