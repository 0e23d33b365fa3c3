#pragma once

#include "engine/core/Log.h"
#include "src/language/OrderedMap.h"

#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <shared_mutex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace zorvane {

// A dictionary of values found by a primary key and by an optional second key (the sub key),
// guarded by a reader-writer lock so a worker thread may read while the main thread writes.
// Entries keep their insertion order. Operations that fail log the reason and report it in
// their result; nothing throws.
template <typename K, typename L, typename V>
class MultiKeyDictionary {
    static_assert(!std::is_same_v<K, L>, "the two key kinds are told apart by their type");

  public:
    // False (logged) when the primary key is already present; nothing changes then.
    bool Add(const K& primaryKey, const V& val) {
        std::unique_lock lock(readerWriterLock);
        if (!baseDictionary.Emplace(primaryKey, val).second) {
            LOG_ERROR(MultiKeyDictionary,
                      "An item with the same key has already been added. Key: {}",
                      Text(primaryKey));
            return false;
        }
        ++version;
        return true;
    }

    // Two locked steps: another thread may see the entry before it has its sub key.
    bool Add(const K& primaryKey, const L& subKey, const V& val) {
        return Add(primaryKey, val) && Associate(subKey, primaryKey);
    }

    // Gives the entry of primaryKey the sub key subKey, replacing its former sub key. A sub key
    // that named another entry moves to this one.
    bool Associate(const L& subKey, const K& primaryKey) {
        std::unique_lock lock(readerWriterLock);
        if (!baseDictionary.Contains(primaryKey)) {
            LOG_ERROR(MultiKeyDictionary, "The base dictionary does not contain the key '{}'",
                      Text(primaryKey));
            return false;
        }
        if (const L* old = primaryToSubkeyMapping.Find(primaryKey)) {
            subDictionary.Erase(*old);
            primaryToSubkeyMapping.Erase(primaryKey);
        }
        if (const K* formerOwner = subDictionary.Find(subKey)) {
            primaryToSubkeyMapping.Erase(*formerOwner);
        }
        subDictionary.Set(subKey, primaryKey);
        primaryToSubkeyMapping.Set(primaryKey, subKey);
        return true;
    }

    std::optional<V> TryGetValue(const L& subKey) const {
        std::shared_lock lock(readerWriterLock);
        const K* primaryKey = subDictionary.Find(subKey);
        return primaryKey ? Lookup(*primaryKey) : std::nullopt;
    }

    std::optional<V> TryGetValue(const K& primaryKey) const {
        std::shared_lock lock(readerWriterLock);
        return Lookup(primaryKey);
    }

    bool ContainsKey(const L& subKey) const { return TryGetValue(subKey).has_value(); }
    bool ContainsKey(const K& primaryKey) const { return TryGetValue(primaryKey).has_value(); }

    // The value, or nullopt with "sub key not found: " and the key logged.
    std::optional<V> At(const L& subKey) const {
        auto value = TryGetValue(subKey);
        if (!value) {
            LOG_ERROR(MultiKeyDictionary, "sub key not found: {}", Text(subKey));
        }
        return value;
    }

    std::optional<V> At(const K& primaryKey) const {
        auto value = TryGetValue(primaryKey);
        if (!value) {
            LOG_ERROR(MultiKeyDictionary, "primary key not found: {}", Text(primaryKey));
        }
        return value;
    }

    // Drops the entry and its sub key; an absent key changes nothing.
    void Remove(const K& primaryKey) {
        std::unique_lock lock(readerWriterLock);
        if (const L* subKey = primaryToSubkeyMapping.Find(primaryKey)) {
            subDictionary.Erase(*subKey);
            primaryToSubkeyMapping.Erase(primaryKey);
        }
        version += baseDictionary.Erase(primaryKey) ? 1 : 0;
    }

    // Drops the entry that subKey names; false (logged) when no entry has that sub key.
    bool Remove(const L& subKey) {
        std::unique_lock lock(readerWriterLock);
        const K* found = subDictionary.Find(subKey);
        if (!found) {
            LOG_ERROR(MultiKeyDictionary, "The given key '{}' was not present in the dictionary.",
                      Text(subKey));
            return false;
        }
        const K primaryKey = *found;
        baseDictionary.Erase(primaryKey);
        ++version;
        primaryToSubkeyMapping.Erase(primaryKey);
        subDictionary.Erase(subKey);
        return true;
    }

    // Iterates (primary key, value) pairs over the live entries, without the lock. Once the
    // entries change, MoveNext logs "Collection was modified; enumeration operation may not
    // execute." and returns false.
    class Enumerator {
      public:
        bool MoveNext() {
            if (dictionary->version != version) {
                LOG_ERROR(MultiKeyDictionary,
                          "Collection was modified; enumeration operation may not execute.");
                return false;
            }
            if (next >= dictionary->baseDictionary.Count()) {
                return false;
            }
            current = dictionary->baseDictionary.begin() + static_cast<std::ptrdiff_t>(next++);
            return true;
        }
        // The pair MoveNext last moved to.
        const std::pair<K, V>& Current() const { return *current; }

      private:
        friend class MultiKeyDictionary;
        explicit Enumerator(const MultiKeyDictionary& dictionary)
            : dictionary(&dictionary), version(dictionary.version) {}

        const MultiKeyDictionary* dictionary;
        size_t version;
        size_t next = 0;
        typename OrderedMap<K, V>::const_iterator current;
    };

    Enumerator GetEnumerator() const {
        std::shared_lock lock(readerWriterLock);
        return Enumerator(*this);
    }

    // A new list of the values, in entry order.
    std::vector<V> Values() const { return CloneValues(); }

    std::vector<V> CloneValues() const {
        std::shared_lock lock(readerWriterLock);
        std::vector<V> values;
        values.reserve(baseDictionary.Count());
        for (const auto& [key, value] : baseDictionary) {
            values.push_back(value);
        }
        return values;
    }

    std::vector<K> ClonePrimaryKeys() const {
        std::shared_lock lock(readerWriterLock);
        std::vector<K> keys;
        for (const auto& [key, value] : baseDictionary) {
            keys.push_back(key);
        }
        return keys;
    }

    // In the order of association.
    std::vector<L> CloneSubKeys() const {
        std::shared_lock lock(readerWriterLock);
        std::vector<L> keys;
        for (const auto& [subKey, primaryKey] : subDictionary) {
            keys.push_back(subKey);
        }
        return keys;
    }

    void Clear() {
        std::unique_lock lock(readerWriterLock);
        ++version;
        baseDictionary.Clear();
        subDictionary.Clear();
        primaryToSubkeyMapping.Clear();
    }

    int Count() const {
        std::shared_lock lock(readerWriterLock);
        return static_cast<int>(baseDictionary.Count());
    }

    // The primary key's entry in primaryToSubkeyMapping; none without a sub key.
    std::optional<L> SubKeyOf(const K& primaryKey) const {
        std::shared_lock lock(readerWriterLock);
        const L* subKey = primaryToSubkeyMapping.Find(primaryKey);
        return subKey ? std::optional<L>(*subKey) : std::nullopt;
    }
    // The value of an entry replaced in baseDictionary, its keys kept; false without the entry.
    bool SetValue(const K& primaryKey, const V& val) {
        std::unique_lock lock(readerWriterLock);
        V* value = baseDictionary.Find(primaryKey);
        if (value) {
            *value = val;
            ++version;
        }
        return value != nullptr;
    }

  private:
    std::optional<V> Lookup(const K& primaryKey) const {
        const V* value = baseDictionary.Find(primaryKey);
        return value ? std::optional<V>(*value) : std::nullopt;
    }

    // A key's text form: its ToString(), else its literal (a kanji), else its stream output.
    template <typename T>
    static std::string Text(const T& key) {
        if constexpr (requires { key.ToString(); }) {
            return std::string(key.ToString());
        } else if constexpr (requires { key.Literal(); }) {
            return std::string(key.Literal());
        } else {
            std::ostringstream out;
            out << key;
            return out.str();
        }
    }

    OrderedMap<K, V> baseDictionary;
    OrderedMap<L, K> subDictionary;
    OrderedMap<K, L> primaryToSubkeyMapping;
    mutable std::shared_mutex readerWriterLock;
    size_t version = 0;  // changes with every change of the entries
};

}  // namespace zorvane
