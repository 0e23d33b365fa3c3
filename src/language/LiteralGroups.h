#pragma once

#include "src/language/OrderedMap.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Literals (views into texts the groups keep alive) grouped under a text key, such as the words
// by their kanji-only form. The keys are written into one buffer and every group is a range of
// one list, so the table allocates per table, not per key. Built by Add calls between Begin and
// Finish; groups keep the order of their first literal, literals the order added.
class LiteralGroups {
  public:
    using SharedText = std::shared_ptr<const std::string>;
    using Literals = std::span<const std::string_view>;

    LiteralGroups() = default;
    // Moves keep the key buffer (always on the heap) and so the index's views of it.
    LiteralGroups(LiteralGroups&&) = default;
    LiteralGroups& operator=(LiteralGroups&&) = default;
    LiteralGroups(const LiteralGroups&) = delete;
    LiteralGroups& operator=(const LiteralGroups&) = delete;

    // Empties the groups for at most count literals whose keys take at most keyBytes together
    // (counting a key once for every literal added under it).
    void Begin(size_t count, size_t keyBytes);
    // The key is written by writeKey(std::string& buffer), which appends it. The group is
    // found a few adds later (in the order added still), so the index slot it probes first is
    // fetched meanwhile: the index of a word table is far larger than the cache.
    template <typename WriteKey>
    void Add(std::string_view literal, const WriteKey& writeKey) {
        const size_t start = keys.size();
        writeKey(keys);
        Waiting& next = waiting[added++ % ahead];
        if (added > ahead) {
            Place(next);
        }
        next.key = std::string_view(keys.data() + start, keys.size() - start);
        next.literal = literal;
        next.hash = Index::HashOf(next.key);
        index.Prefetch(next.hash);
    }
    void Finish();

    // The literals of the key; empty when none has it.
    Literals Find(std::string_view key) const;
    size_t Count() const { return index.Count(); }
    void Keep(SharedText text) { texts.push_back(std::move(text)); }

  private:
    struct Range {
        size_t first;
        size_t count;
    };
    struct Pending {
        size_t group;
        std::string_view literal;
    };
    struct Waiting {
        std::string_view key;
        std::string_view literal;
        size_t hash = 0;
    };
    using Index = OrderedMap<std::string_view, Range, TextHash, std::equal_to<>>;
    static constexpr size_t ahead = 8;

    void Place(const Waiting& add);

    std::string keys;
    Index index;
    std::array<Waiting, ahead> waiting;
    size_t added = 0;
    std::vector<std::string_view> literals;
    std::vector<Pending> pending;
    std::vector<SharedText> texts;
};

}  // namespace zorvane
