#pragma once

#include <string>

namespace zorvane::DataBank {

// One row of the older word database: a dictionary line with its number.
struct ChineseWordEntity {
    std::string id;
    std::string trad;
    std::string simp;
    std::string reading;
    std::string meaning;
    std::string highestindex;
};

}  // namespace zorvane::DataBank
