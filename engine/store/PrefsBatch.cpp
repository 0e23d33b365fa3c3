/*
 * Folds a newer batch into an older one, so that both can be written together.
 */
#include "engine/store/PrefsBatch.h"

#include <algorithm>

namespace engine {

void PrefsBatch::Merge(PrefsBatch&& later) {
    if (Empty() || later.clearFirst) {
        *this = std::move(later);
        return;
    }
    for (std::string& key : later.keys) {
        const auto found = later.values.find(key);
        if (found == later.values.end()) {
            // The key stays listed in keys, which is what carries the removal to the file.
            values.erase(key);
        } else {
            values.insert_or_assign(key, std::move(found->second));
        }
        if (std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(std::move(key));
        }
    }
}

}  // namespace engine
