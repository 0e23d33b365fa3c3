#pragma once

#include "src/language/OrderedMap.h"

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

    // Empties the groups for at most count literals whose keys take at most keyBytes together.
    void Begin(size_t count, size_t keyBytes);
    // The key is written by writeKey(std::string& buffer), which appends it.
    template <typename WriteKey>
    void Add(std::string_view literal, const WriteKey& writeKey) {
        const size_t start = keys.size();
        writeKey(keys);
        const std::string_view key(keys.data() + start, keys.size() - start);
        const auto [entry, added] = index.Emplace(key, Range{0, 0});
        if (!added) {
            keys.resize(start);
        }
        ++entry->second.count;
        pending.push_back({static_cast<size_t>(entry - index.begin()), literal});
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

    std::string keys;
    OrderedMap<std::string_view, Range, TextHash, std::equal_to<>> index;
    std::vector<std::string_view> literals;
    std::vector<Pending> pending;
    std::vector<SharedText> texts;
};

}  // namespace zorvane
