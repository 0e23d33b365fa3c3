#pragma once

#include <string>

namespace zorvane::DataBank {

// A simplified hanzi and its hanzi index.
struct ChineseRevLitEntity_Simp {
    std::string simp;
    int index = 0;
};

}  // namespace zorvane::DataBank
