/*
 * Picks the blocks whose power-ups fire, reading the grid without changing it. Powered blocks win
 * outright; only when none is live does a random draw look for a power-up among block kanji, then
 * deal components, then prime components. Each draw walks the grid in a shuffled order and stops
 * at the first hit, so an empty result means that no live block qualified.
 */
#include "src/grid/controller/round/PowerupFinder.h"

#include "src/grid/model/SpecialAttackModel.h"
#include "src/language/ListUtility.h"

#include <numeric>

namespace zorvane {

namespace {

using Container = PowerupFinder::Container;

struct Order {
    std::vector<int> rows;
    std::vector<int> columns;
};

// The rows in one shuffled order and the columns in another, used for every row.
Order Shuffled(const BlockGridModel& model) {
    // The parentheses give each vector one slot per row or column, which iota then numbers: a
    // height of 3 becomes 0, 1, 2 before the shuffle.
    Order order{std::vector<int>(static_cast<size_t>(model.VerticalSize())),
                std::vector<int>(static_cast<size_t>(model.HorizontalSize()))};
    std::iota(order.rows.begin(), order.rows.end(), 0);
    std::iota(order.columns.begin(), order.columns.end(), 0);
    ListUtility::Shuffle(order.rows);
    ListUtility::Shuffle(order.columns);
    return order;
}

// Returns the first live block for which `hit` yields a kanji. Whole rows are walked in turn, so
// with an even shuffle a lone hit in one row and three hits in another give each row half the
// draws, not each block a quarter.
template <class Hit>
std::optional<Container> Scan(const BlockGridModel& model, const Order& order,
                              const PowerupFinder::IsLive& isLive, const Hit& hit) {
    for (const int y : order.rows) {
        for (const int x : order.columns) {
            const KanjiBlockPtr block = model.GetBlock(x, y);
            if (block && isLive(block)) {
                if (std::optional<Kanji> key = hit(*block)) {
                    return Container{block, std::move(*key)};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Kanji> FirstPowerup(const KanjiHand& hand) {
    for (const Kanji& component : hand) {
        if (SpecialAttackModel::IsPowerup(component)) {
            return component;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Container> PowerupFinder::FindPoweredUpBlocks(const BlockGridModel& model,
                                                          const IsLive& isLive) {
    std::vector<Container> found;
    for (int y = 0; y < model.VerticalSize(); ++y) {
        for (int x = 0; x < model.HorizontalSize(); ++x) {
            const KanjiBlockPtr block = model.GetBlock(x, y);
            if (block && block->isPoweredUp && isLive(block)) {
                found.push_back({block, block->kanji});
            }
        }
    }
    return found;
}

std::vector<Container> PowerupFinder::FindPowerupInGrid(const BlockGridModel& model,
                                                        const IsLive& isLive,
                                                        bool& isNewlyPowered) {
    std::vector<Container> found = FindPoweredUpBlocks(model, isLive);
    // Set before the early return, so a caller's old true can't survive when powered blocks are
    // found.
    isNewlyPowered = false;
    if (!found.empty()) {
        return found;
    }
    std::optional<Container> drawn = FindRandomPoweruppableBlock(model, isLive);
    if (!drawn) {
        drawn = FindRandomBlockWithPoweruppableComponents(model, isLive);
    }
    if (drawn) {
        // Only the flag is set here; the block's `isPoweredUp` stays as it is until the caller
        // powers it.
        isNewlyPowered = true;
        found.push_back(std::move(*drawn));
    }
    return found;
}

std::optional<Container> PowerupFinder::FindRandomPoweruppableBlock(const BlockGridModel& model,
                                                                    const IsLive& isLive) {
    return Scan(model, Shuffled(model), isLive,
                [](const KanjiBlock& block) -> std::optional<Kanji> {
                    return SpecialAttackModel::IsPowerup(block.kanji) ? std::optional(block.kanji)
                                                                      : std::nullopt;
                });
}

std::optional<Container> PowerupFinder::FindRandomBlockWithPoweruppableComponents(
    const BlockGridModel& model, const IsLive& isLive) {
    // One shuffle for both passes.
    const Order order = Shuffled(model);
    // Finishes the whole grid with deal components before prime ones are tried, so a deal hit in
    // the last cell beats a prime hit in the first.
    std::optional<Container> found = Scan(model, order, isLive, [](const KanjiBlock& block) {
        return FirstPowerup(block.kanji.GetDealComponents());
    });
    if (!found) {
        found = Scan(model, order, isLive, [](const KanjiBlock& block) {
            return FirstPowerup(block.kanji.GetPrimeComponents());
        });
    }
    return found;
}

}  // namespace zorvane
