#include "src/language/LiteralGroups.h"

#include <algorithm>

namespace zorvane {

void LiteralGroups::Begin(size_t count, size_t keyBytes) {
    index.Clear();
    index.Reserve(count);
    literals.clear();
    texts.clear();
    pending.clear();
    pending.reserve(count);
    added = 0;
    // Reserved whole, and past the in-place capacity of a string: the index views its keys in
    // this buffer, which must neither grow nor move with the groups.
    keys.clear();
    keys.reserve(std::max<size_t>(keyBytes, 64));
}

void LiteralGroups::Place(const Waiting& add) {
    const auto entry = index.EmplaceHashed(add.hash, add.key, Range{0, 0}).first;
    ++entry->second.count;
    pending.push_back({static_cast<size_t>(entry - index.begin()), add.literal});
}

void LiteralGroups::Finish() {
    for (size_t i = added > ahead ? added - ahead : 0; i < added; ++i) {
        Place(waiting[i % ahead]);
    }
    added = 0;
    size_t first = 0;
    for (auto& [key, range] : index) {
        range.first = first;
        first += range.count;
        range.count = 0;
    }
    literals.resize(first);
    for (const auto& [group, literal] : pending) {
        Range& range = (index.begin() + static_cast<std::ptrdiff_t>(group))->second;
        literals[range.first + range.count++] = literal;
    }
    pending = {};
}

LiteralGroups::Literals LiteralGroups::Find(std::string_view key) const {
    const Range* range = index.Find(key);
    return range ? Literals(literals).subspan(range->first, range->count) : Literals();
}

}  // namespace zorvane
