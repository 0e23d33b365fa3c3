#include "src/quiz/model/Kanji2048Dealer.h"

#include "engine/core/Random.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"

#include <algorithm>

namespace zorvane {

std::optional<Kanji> Kanji2048Dealer::Next() {
    // A leftover entry stays in front of the new ones. A kanji without deal components would
    // leave nothing to choose from, so a dry list draws again, a bounded number of times.
    for (int draw = 0; addList.size() <= 1 && draw < maxRefillDraws; ++draw) {
        const KanjiHand deal = KanjiControl::GetRandomKanji(true).GetDealComponents();
        addList.insert(addList.end(), deal.begin(), deal.end());
        if (!addList.empty()) {
            break;
        }
    }
    if (addList.empty()) {
        return std::nullopt;
    }
    const Kanji chosen =
        addList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(addList.size())))];
    const auto first = std::find_if(addList.begin(), addList.end(),
                                    [&](const Kanji& k) { return k.Index() == chosen.Index(); });
    addList.erase(first);
    return chosen;
}

}  // namespace zorvane
