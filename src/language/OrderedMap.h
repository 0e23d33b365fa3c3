#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

// Hashes text keys so that lookups by std::string_view need no temporary std::string. The keys
// are short (a word, a literal), so they are read in whole words, the last ones overlapping:
// cheaper than the standard byte hash, and the table spreads the result again.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const {
        const char* at = text.data();
        size_t left = text.size();
        uint64_t hash = 0x9E3779B97F4A7C15ull ^ left;
        const auto mix = [&hash](uint64_t word) {
            hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
            hash ^= hash >> 31;
        };
        if (left >= 8) {
            for (; left > 8; at += 8, left -= 8) {
                mix(Read<uint64_t>(at));
            }
            mix(Read<uint64_t>(at + left - 8));
        } else if (left >= 4) {
            mix(uint64_t{Read<uint32_t>(at)} << 32 | Read<uint32_t>(at + left - 4));
        } else if (left > 0) {
            mix(uint64_t{static_cast<unsigned char>(at[0])} << 16 |
                uint64_t{static_cast<unsigned char>(at[left / 2])} << 8 |
                static_cast<unsigned char>(at[left - 1]));
        }
        hash *= 0x94D049BB133111EBull;
        return static_cast<size_t>(hash ^ (hash >> 32));
    }

  private:
    template <typename Word>
    static Word Read(const char* at) {
        Word word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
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
// The entries are one vector and the index an open-addressing table of entry positions, so a
// key is stored once and an insert allocates nothing but the entry's own members.
template <typename K, typename V, typename Hash = typename OrderedMapTraits<K>::Hash,
          typename Eq = typename OrderedMapTraits<K>::Eq>
class OrderedMap {
  public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value of key, default-constructed and appended when new.
    V& operator[](const K& key) { return Emplace(key, V()).first->second; }

    // Appends when new and returns true; otherwise leaves the entry and returns false. The key
    // is K or, for text keys, a view: the stored key is made only when the entry is new.
    template <typename Key, typename T>
    std::pair<typename std::vector<Entry>::iterator, bool> Emplace(const Key& key, T&& value) {
        return EmplaceHashed(Hash()(key), key, std::forward<T>(value));
    }
    // The same with the key's hash already taken (HashOf).
    template <typename Key, typename T>
    std::pair<typename std::vector<Entry>::iterator, bool> EmplaceHashed(size_t hash,
                                                                         const Key& key,
                                                                         T&& value) {
        if (const uint64_t* slot = FindSlot(key, hash)) {
            return {entries.begin() + static_cast<std::ptrdiff_t>(Position(*slot)), false};
        }
        Grow(entries.size() + 1);
        entries.emplace_back(key, std::forward<T>(value));
        Place(hash, entries.size());
        return {entries.end() - 1, true};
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
        const uint64_t* slot = FindSlot(key, Hash()(key));
        return slot ? &entries[Position(*slot)].second : nullptr;
    }
    template <typename Key>
    const V* Find(const Key& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <typename Key>
    bool Contains(const Key& key) const {
        return Find(key) != nullptr;
    }

    bool Erase(const K& key) {
        const uint64_t* slot = FindSlot(key, Hash()(key));
        if (!slot) {
            return false;
        }
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(Position(*slot)));
        Rebuild(slots.size());
        return true;
    }

    void Clear() {
        entries.clear();
        slots.clear();
    }
    void Reserve(size_t count) {
        entries.reserve(count);
        Grow(count);
    }

    template <typename Key>
    static size_t HashOf(const Key& key) {
        return Hash()(key);
    }
    // Starts loading the slot a key of this hash probes first: a fill of a table far larger
    // than the cache hashes a few keys ahead of its inserts, so each insert finds its slot near.
    void Prefetch(size_t hash) const {
        if (!slots.empty()) {
            __builtin_prefetch(&slots[Start(hash, slots.size())]);
        }
    }

    size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

  private:
    // Each slot holds an entry position + 1 (0: free) in its low half and the key's hash in its
    // high half, so a probe passes a slot of another hash without reading that entry's key
    // (in a big table, a cache miss each). The table is at most half full.
    static constexpr uint64_t Tag(size_t hash) { return static_cast<uint64_t>(hash) << 32; }
    static constexpr uint64_t tagMask = ~uint64_t{0} << 32;

    static size_t Start(size_t hash, size_t slotCount) {
        // Fibonacci hashing spreads identity hashes (small integers) over the table.
        return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32) &
               (slotCount - 1);
    }

    template <typename Key>
    const uint64_t* FindSlot(const Key& key, size_t hash) const {
        if (slots.empty()) {
            return nullptr;
        }
        const size_t mask = slots.size() - 1;
        const uint64_t tag = Tag(hash);
        for (size_t i = Start(hash, slots.size());; i = (i + 1) & mask) {
            const uint64_t slot = slots[i];
            if (slot == 0) {
                return nullptr;
            }
            if ((slot & tagMask) == tag && Eq()(entries[Position(slot)].first, key)) {
                return &slots[i];
            }
        }
    }
    static size_t Position(uint64_t slot) { return static_cast<size_t>(slot & ~tagMask) - 1; }

    void Place(size_t hash, size_t position) {
        const size_t mask = slots.size() - 1;
        size_t i = Start(hash, slots.size());
        while (slots[i] != 0) {
            i = (i + 1) & mask;
        }
        slots[i] = Tag(hash) | static_cast<uint32_t>(position);
    }

    // Room for count entries.
    void Grow(size_t count) {
        if (count * 2 > slots.size()) {
            size_t size = 16;
            while (size < count * 2) {
                size *= 2;
            }
            Rebuild(size);
        }
    }

    void Rebuild(size_t slotCount) {
        slots.assign(slotCount, 0);
        for (size_t i = 0; i < entries.size(); ++i) {
            Place(Hash()(entries[i].first), i + 1);
        }
    }

    std::vector<Entry> entries;
    std::vector<uint64_t> slots;
};

}  // namespace zorvane
