/*
 * Build works in stages: it decides which kanji are prime, gathers the shapes found below the
 * composed ones in Shapes, picks the composite shapes that keep a slot, numbers the components and
 * then stores the parts of each item by index. Shapes has to be filled from all the literals
 * before any number is given, because the choice of slots depends on the final use counts. The
 * query methods read the deal and primeItems maps that Build leaves behind, and Build itself calls
 * them at the end to check its result.
 */
#include "tools/tablegen/ComponentTables.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/language/JapaneseString.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

namespace zorvane {

namespace {

using ShapeSet = std::set<std::string, std::less<>>;

// The shapes of the decomposition before numbering: which components exist and what they hold.
struct Shapes {
    const Decomposition& decomposition;
    const ShapeSet& kanji;
    std::map<std::string, std::vector<std::string>> composite;  // composite component -> parts
    ShapeSet primitive;
    // Counts how often a shape is listed as a part, by a composed kanji or by a composite
    // component. A part listed twice counts twice, but the parts of a composite are counted once,
    // however often that composite is used.
    std::map<std::string, int> uses;
    std::vector<std::string> discovered;  // first-seen order, for ties

    void Classify(const std::string& shape) {
        if (kanji.count(shape) || primitive.count(shape) || composite.count(shape)) {
            return;
        }
        discovered.push_back(shape);
        const std::vector<std::string> parts = decomposition.Parts(shape);
        // A shape that leads back to itself is made primitive, so the composites form no loop
        // among themselves. The recursion of resolve in Build relies on this to end.
        if (parts.empty() || decomposition.IsStrokesOnly(shape, kanji) || ReachesItself(shape)) {
            primitive.insert(shape);
            return;
        }
        // Stored before its parts are walked, so a later use of the same shape returns at the top
        // of Classify and does not count the parts again.
        composite[shape] = parts;
        for (const std::string& part : parts) {
            Use(part);
        }
    }

    void Use(const std::string& part) {
        if (!kanji.count(part)) {
            ++uses[part];
            Classify(part);
        }
    }

    // Walks everything below the shape with a work list and a visited set. Kanji are not entered,
    // since they are items of their own; a loop that runs through kanji is left to the check at
    // the end of Build.
    bool ReachesItself(const std::string& shape) const {
        std::vector<std::string> pending = decomposition.Parts(shape);
        ShapeSet seen;
        while (!pending.empty()) {
            const std::string part = pending.back();
            pending.pop_back();
            if (part == shape) {
                return true;
            }
            if (kanji.count(part) || !seen.insert(part).second) {
                continue;
            }
            const std::vector<std::string> parts = decomposition.Parts(part);
            pending.insert(pending.end(), parts.begin(), parts.end());
        }
        return false;
    }
};

}  // namespace

ComponentTables ComponentTables::Build(const std::vector<std::string>& literals,
                                       const Decomposition& decomposition) {
    ComponentTables tables;
    const ShapeSet kanji(literals.begin(), literals.end());
    std::map<std::string, int, std::less<>> indexOf;
    for (size_t i = 0; i < literals.size(); ++i) {
        // Kanji numbers start at 1, which leaves 0 free as the padding of KeyOf. With a repeated
        // literal the first position stays, because emplace does not overwrite.
        indexOf.emplace(literals[i], static_cast<int>(i) + 1);
    }

    // A kanji made of strokes and stroke-only shapes alone stays whole; in a graphical split even
    // a stroke-only kanji counts as such a shape (上, 工, 土). So does a kanji split into one other
    // kanji alone (夕 a changed 勺, 入 a mirrored 人): one block merges into nothing, so a round
    // could never make it from that part.
    Shapes shapes{decomposition, kanji, {}, {}, {}, {}};
    std::map<int, std::vector<std::string>> kanjiParts;
    for (size_t i = 0; i < literals.size(); ++i) {
        const std::vector<std::string> parts = decomposition.Parts(literals[i]);
        const bool graphical = decomposition.IsGraphical(literals[i]);
        const bool changedKanji = parts.size() == 1 && kanji.count(parts[0]) > 0;
        // A kanji without parts is prime too, since all_of holds for an empty list. So is one that
        // lists itself as a part, as splitting it would come back to the same kanji. In a split
        // that is not graphical, a part that is itself a kanji of several strokes makes the kanji
        // composed.
        const bool prime = changedKanji ||
                           std::all_of(parts.begin(), parts.end(),
                                       [&](const std::string& part) {
                                           return part != literals[i] &&
                                                  (decomposition.IsSingleStroke(part) ||
                                                   ((graphical || !kanji.count(part)) &&
                                                    decomposition.IsStrokesOnly(part, kanji)));
                                       }) ||
                           std::count(parts.begin(), parts.end(), literals[i]) > 0;
        if (prime) {
            tables.primeItems[static_cast<int>(i) + 1] = true;
            continue;
        }
        kanjiParts[static_cast<int>(i) + 1] = parts;
        for (const std::string& part : parts) {
            shapes.Use(part);
        }
    }

    // Every primitive keeps a slot; the most used composites fill the rest, the others are
    // replaced by their parts wherever they occur.
    const int slots = -minIndex - 1;
    std::vector<std::string> ranked;
    for (const auto& [shape, parts] : shapes.composite) {
        ranked.push_back(shape);
    }
    // Each shape is discovered once, so this position settles every tie and the order does not
    // depend on how std::sort treats equal elements.
    const auto firstSeen = [&](const std::string& shape) {
        return std::find(shapes.discovered.begin(), shapes.discovered.end(), shape) -
               shapes.discovered.begin();
    };
    std::sort(ranked.begin(), ranked.end(), [&](const std::string& a, const std::string& b) {
        const int useA = shapes.uses[a], useB = shapes.uses[b];
        return useA != useB ? useA > useB : firstSeen(a) < firstSeen(b);
    });
    // With 120 primitives, for example, 59 of the 179 slots are left for composites. When the
    // primitives take all slots or more, no composite is kept.
    const int free = slots - static_cast<int>(shapes.primitive.size());
    const size_t keep = free > 0 ? std::min(ranked.size(), static_cast<size_t>(free)) : 0;
    const ShapeSet kept(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(keep));

    // Replaces a composite that has no slot by its parts, and those in turn, until kanji,
    // primitives and kept composites remain. Order and repeats are preserved: if x stands for a
    // and b, the list x, c, x becomes a, b, c, a, b.
    std::function<void(const std::string&, std::vector<std::string>&)> resolve =
        [&](const std::string& part, std::vector<std::string>& out) {
            const auto found = shapes.composite.find(part);
            if (found == shapes.composite.end() || kept.count(part)) {
                out.push_back(part);
                return;
            }
            for (const std::string& inner : found->second) {
                resolve(inner, out);
            }
        };
    const auto resolveAll = [&](const std::vector<std::string>& parts) {
        std::vector<std::string> out;
        for (const std::string& part : parts) {
            resolve(part, out);
        }
        return out;
    };

    // Components are numbered as they first occur along 1..2200.
    std::map<std::string, int> componentIndex;
    std::map<int, std::vector<std::string>> itemParts;
    int next = -1;
    std::function<void(const std::string&, int)> number = [&](const std::string& shape,
                                                              int kanjiIndex) {
        if (kanji.count(shape) || componentIndex.count(shape)) {
            return;
        }
        if (next < minIndex) {
            tables.errors.push_back(fmt::format("more components than the {} slots", slots));
            return;
        }
        const int index = next;
        // Steps over the unused number: after -43 comes -45.
        next = next - 1 == skippedIndex ? next - 2 : next - 1;
        // Registered before the parts are numbered below, so a component gets one number, and a
        // composite comes before those of its parts that are new.
        componentIndex[shape] = index;
        Component component{index, shape, shape, !shapes.composite.count(shape), kanjiIndex};
        // Outside the BMP a literal is not one unit; a kana shape would be read in words as a part.
        if (engine::Utf::CodePoints(shape).at(0) > 0xFFFF || JapaneseString::isKana(shape)) {
            component.literal = engine::Utf::FromCodePoint(
                firstStandIn + static_cast<char32_t>(tables.standInCount++));
        }
        tables.components.push_back(component);
        if (kept.count(shape)) {
            itemParts[index] = resolveAll(shapes.composite.at(shape));
            // The calls to number may add entries to itemParts while this loop runs. That is
            // allowed because inserting into a std::map leaves references to its other elements
            // valid; a container that moves its elements would break the loop.
            for (const std::string& part : itemParts[index]) {
                number(part, kanjiIndex);
            }
        }
    };
    // The map iterates by ascending kanji index, which makes the kanjiIndex passed on the first
    // kanji at which a component occurs.
    for (const auto& [index, parts] : kanjiParts) {
        itemParts[index] = resolveAll(parts);
        for (const std::string& part : itemParts[index]) {
            number(part, index);
        }
    }
    // The primitives must be marked before Primes is called below, since PrimesBelow stops at
    // prime items.
    for (const Component& component : tables.components) {
        if (component.primitive) {
            tables.primeItems[component.index] = true;
            ++tables.primitiveCount;
        } else {
            ++tables.compositeCount;
        }
    }
    tables.inlinedCount = static_cast<int>(shapes.composite.size()) - tables.compositeCount;
    for (const auto& [index, parts] : itemParts) {
        for (const std::string& part : parts) {
            const auto found = indexOf.find(part);
            tables.deal[index].push_back(found != indexOf.end() ? found->second
                                                                : componentIndex.at(part));
        }
    }
    // PrimesBelow hands back a composed index when it meets that index again on its path. If 5 is
    // made of 9 and 9 of 5, Primes(5) yields 5, which is not prime, and the loop shows up here.
    for (const int index : tables.Items()) {
        const std::vector<int> primes = tables.Primes(index);
        if (std::any_of(primes.begin(), primes.end(),
                        [&](int prime) { return !tables.IsPrime(prime); })) {
            tables.errors.push_back(fmt::format("item {} is made of itself", index));
        }
        if (primes.size() > maxPrimeParts) {
            tables.errors.push_back(fmt::format("item {} has {} primes, more than {}", index,
                                                tables.Primes(index).size(), maxPrimeParts));
        }
    }
    return tables;
}

// Returns a reference, so the empty case needs a list that outlives the call.
const std::vector<int>& ComponentTables::DealParts(int index) const {
    static const std::vector<int> none;
    const auto found = deal.find(index);
    return found == deal.end() ? none : found->second;
}

std::vector<int> ComponentTables::Primes(int index) const {
    std::set<int> path;
    return PrimesBelow(index, path);
}

// Path holds the composed items between the starting item and this one. Prime items return before
// they are inserted.
std::vector<int> ComponentTables::PrimesBelow(int index, std::set<int>& path) const {
    if (IsPrime(index) || !path.insert(index).second) {
        return {index};  // an item met again on its own path is made of itself; Build reports it
    }
    std::vector<int> primes;
    for (const int part : DealParts(index)) {
        const std::vector<int> inner = PrimesBelow(part, path);
        primes.insert(primes.end(), inner.begin(), inner.end());
    }
    // Taken off again so that the same item may occur in a sibling branch: an item dealt as -3,
    // -3, with -3 made of -1 and -2, gives -2, -2, -1, -1 and is no loop.
    path.erase(index);
    std::sort(primes.begin(), primes.end());
    return primes;
}

// Sorting makes the key independent of the order of the parts: 12, -3 and -3, 12 both give
// "-3,12,0,..." with 18 places. Primes past the last place do not enter the key; Build reports
// items that have that many.
std::string ComponentTables::KeyOf(std::vector<int> primes) {
    std::sort(primes.begin(), primes.end());
    std::vector<std::string> places;
    for (size_t i = 0; i < maxPrimeParts; ++i) {
        places.push_back(i < primes.size() ? std::to_string(primes[i]) : "0");
    }
    return DataText::Join(places, ",");
}

std::string ComponentTables::PrimeKey(int index) const {
    return KeyOf(Primes(index));
}

std::vector<int> ComponentTables::Items() const {
    std::vector<int> items;
    for (int index = 1; index <= 2200; ++index) {
        items.push_back(index);
    }
    for (const Component& component : components) {
        items.push_back(component.index);
    }
    return items;
}

}  // namespace zorvane
