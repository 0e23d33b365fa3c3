#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace zorvane {

class KanjiControl;

// Until the start-up language chain runs in the main scene: once every object has woken, the
// kanji model is set up over the built-in tables and, when they are sound, the chain's
// completion is raised, so the round initialises.
class LanguageChainStandIn : public engine::Behaviour {
  public:
    void Start() override;

    engine::Ref<KanjiControl> kanjiControl;
};

}  // namespace zorvane
