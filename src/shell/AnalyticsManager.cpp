/*
 * Sends named events together with a snapshot of the player's progress. CustomAnalytic takes the
 * running score from the score manager on its own node and passes it to StatsPayload, which reads
 * the other values from the store.
 */
#include "src/shell/AnalyticsManager.h"

#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/shell/PlayerStats.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/TimeUtil.h"

namespace zorvane {

void AnalyticsManager::CustomAnalytic(std::string name) const {
    // Without a score manager on the node the event still goes out, with a score of 0 rather than
    // without the entry.
    const ScoreManager* score = node().GetComponent<ScoreManager>();
    engine::Analytics::CustomEvent(std::move(name), StatsPayload(score ? score->currentScore : 0));
}

engine::AnalyticsPayload AnalyticsManager::StatsPayload(std::optional<int> score) {
    using engine::Prefs;
    auto stored = [](const char* key) { return std::to_string(Prefs::GetInt(key)); };
    engine::AnalyticsPayload payload{{"totalScore", Prefs::GetInt("totalScore")}};
    if (score) {
        payload.push_back({"score", *score});
    }
    // These follow the integers as texts, the stored seconds as a formatted time.
    payload.insert(payload.end(),
                   {{"highScore", stored("highScore")},
                    {"biggestCombo", stored("biggestCombo")},
                    {"unlockedKanji", PlayerStats::UnlockedKanjiText()},
                    {"timeSpent", TimeUtil::SecondsToHMS(float(Prefs::GetInt("timeSpent")))},
                    {"numberOfGames", stored("numberOfGames")}});
    return payload;
}

}  // namespace zorvane
