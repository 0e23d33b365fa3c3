#pragma once

#include "engine/store/PrefsFile.h"

#include <string>
#include <vector>

namespace engine {

// Changes of the store waiting to be written: each changed key once, with its value, or absent
// when it was removed; everything removed first when clearFirst.
struct PrefsBatch {
    PrefsFile::Values values;
    std::vector<std::string> keys;
    bool clearFirst = false;

    bool Empty() const { return keys.empty() && !clearFirst; }
    // Adds changes made after these: a key's later value or removal replaces the earlier one,
    // and a later clear drops everything before it.
    void Merge(PrefsBatch&& later);
};

}  // namespace engine
