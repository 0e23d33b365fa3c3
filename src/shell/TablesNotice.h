#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace zorvane {

// Takes the screen when the built-in tables are not sound (checked as KanjiControl wakes): a
// round on them would have no kanji, so the player is told why instead.
class TablesNotice : public engine::Behaviour {
  public:
    static std::string Message(std::string_view problem);
    void Start() override;
};

}  // namespace zorvane
