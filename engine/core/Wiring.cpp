/*
 * Records references as they are declared and later asks each one whether it is set.
 */
#include "engine/core/Wiring.h"

namespace engine {

void Wiring::Declare(const char* name, const void* field, bool (*isSet)(const void*)) {
    // Only the pointers are kept, so name and field must outlive this object's use.
    entries.push_back({name, field, isSet});
}

std::vector<std::string> Wiring::UnsetReferences() const {
    std::vector<std::string> unset;
    for (const Entry& entry : entries) {
        if (!entry.isSet(entry.field)) {
            unset.emplace_back(entry.name);
        }
    }
    return unset;
}

}  // namespace engine
