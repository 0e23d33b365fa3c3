#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <vector>

namespace zorvane {

// How many power-up kanji have been seen, shown whenever it is.
class TrophyCountView : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Text>> indexTMP;

    void OnEnable() override;
};

}  // namespace zorvane
