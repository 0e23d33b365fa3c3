#pragma once

#include "engine/core/Log.h"
#include "src/language/OrderedMap.h"

#include <vector>

namespace zorvane {

// A dictionary stored with its object as two parallel lists, keys and values.
template <class TKey, class TValue>
class SerializedDictionary : public OrderedMap<TKey, TValue> {
  public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // False (logged) when the lists differ in length or a key repeats; the dictionary then
    // holds the entries before the fault.
    bool OnAfterDeserialize() {
        this->Clear();
        if (keys.size() != values.size()) {
            LOG_ERROR(SerializedDictionary,
                      "there are {} keys and {} values after deserialization. Make sure that both "
                      "key and value types are serializable.",
                      keys.size(), values.size());
            return false;
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!this->Emplace(keys[i], values[i]).second) {
                LOG_ERROR(SerializedDictionary,
                          "An item with the same key has already been added.");
                return false;
            }
        }
        return true;
    }
};

}  // namespace zorvane
