#pragma once

#include "src/language/Singleton.h"

namespace zorvane {

// The hanzi data holder of the Chinese support. In this build it holds the bounds of the hanzi
// index; the database build numbers hanzi from 1 up.
class HanziControl : public Singleton<HanziControl> {
  public:
    static constexpr int MAX_HANZI_INDEX = 4000;
    static constexpr int MIN_HANZI_INDEX = -276;
};

}  // namespace zorvane
