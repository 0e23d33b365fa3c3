#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorvane {

// Hashes text keys so that lookups by std::string_view need no temporary std::string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <typename K>
struct OrderedMapTraits {
    using Hash = std::hash<K>;
    using Eq = std::equal_to<K>;
};
template <>
struct OrderedMapTraits<std::string> {
    using Hash = TextHash;
    using Eq = std::equal_to<>;
};

// A hash map that iterates its keys in the order of their first insertion. Assigning to a key
// already present replaces its value in place. Erasing is linear (it keeps the order).
template <typename K, typename V, typename Hash = typename OrderedMapTraits<K>::Hash,
          typename Eq = typename OrderedMapTraits<K>::Eq>
class OrderedMap {
  public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value of key, default-constructed and appended when new.
    V& operator[](const K& key) { return Emplace(key, V()).first->second; }

    // Appends when new and returns true; otherwise leaves the entry and returns false.
    template <typename T>
    std::pair<typename std::vector<Entry>::iterator, bool> Emplace(const K& key, T&& value) {
        const auto [slot, added] = index.try_emplace(key, entries.size());
        if (added) {
            entries.emplace_back(key, std::forward<T>(value));
        }
        return {entries.begin() + static_cast<std::ptrdiff_t>(slot->second), added};
    }

    // Replaces the value when present, else appends.
    template <typename T>
    void Set(const K& key, T&& value) {
        auto [it, added] = Emplace(key, std::forward<T>(value));
        if (!added) {
            it->second = std::forward<T>(value);
        }
    }

    // K, or for text keys anything a std::string_view can be made from.
    template <typename Key>
    V* Find(const Key& key) {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    template <typename Key>
    const V* Find(const Key& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <typename Key>
    bool Contains(const Key& key) const {
        return index.find(key) != index.end();
    }

    bool Erase(const K& key) {
        const auto it = index.find(key);
        if (it == index.end()) {
            return false;
        }
        const size_t position = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, i] : index) {
            i -= i > position ? 1 : 0;
        }
        return true;
    }

    void Clear() {
        entries.clear();
        index.clear();
    }
    void Reserve(size_t count) {
        entries.reserve(count);
        index.reserve(count);
    }

    size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

  private:
    std::vector<Entry> entries;
    std::unordered_map<K, size_t, Hash, Eq> index;
};

}  // namespace zorvane
