#pragma once

#include "tools/tablegen/Decomposition.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvane {

// Splits the 2,200 kanji into prime kanji and kanji composed of immediate parts (kanji or
// components), numbers the components -1..-180 (-44 never used) and gives every item its
// decomposition into primes, the form the prime and deal tables store.
class ComponentTables {
  public:
    static constexpr int maxPrimeParts = 18;
    static constexpr int minIndex = -180;
    static constexpr int skippedIndex = -44;
    static constexpr char32_t firstStandIn = 0xEE00;

    struct Component {
        int index = 0;
        std::string literal;    // a private-use stand-in for a character outside the BMP or a kana
        std::string character;  // the real character
        bool primitive = false;
        int firstAppearance = 0;  // the kanji at which it first occurs along 1..2200
    };

    // literals[i - 1] is kanji i.
    static ComponentTables Build(const std::vector<std::string>& literals,
                                 const Decomposition& decomposition);

    bool IsPrime(int index) const { return primeItems.count(index) > 0; }
    const std::vector<Component>& Components() const { return components; }
    // Immediate parts of a composed item; empty for a prime item.
    const std::vector<int>& DealParts(int index) const;
    // The item's primes in ascending order; just the item itself for a prime item.
    std::vector<int> Primes(int index) const;
    // The 18-place key: primes ascending, "0" padded; the own index first for a prime item.
    std::string PrimeKey(int index) const;
    static std::string KeyOf(std::vector<int> primes);
    // Every item index of the tables: 1..2200, then the components.
    std::vector<int> Items() const;
    const std::vector<std::string>& Errors() const { return errors; }

    int primitiveCount = 0;
    int compositeCount = 0;  // composite components kept in slots
    int inlinedCount = 0;    // composite components replaced by their parts
    int standInCount = 0;

  private:
    std::vector<int> PrimesBelow(int index, std::set<int>& path) const;

    std::map<int, std::vector<int>> deal;
    std::map<int, bool> primeItems;
    std::vector<Component> components;
    std::vector<std::string> errors;
};

}  // namespace zorvane
