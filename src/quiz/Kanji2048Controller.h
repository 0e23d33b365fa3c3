#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"
#include "src/language/Kanji.h"
#include "src/quiz/model/Kanji2048Game.h"
#include "src/quiz/model/Kanji2048Roulette.h"

#include <functional>
#include <optional>
#include <vector>

namespace zorvane {

class Kanji2048BlockView;

// The kanji 2048 page, page 0 of the bonus minigame. Built by `Kanji2048Controller::Template`
// (registered as "kanji2048Page") into the page's box; a game starts when the page is enabled.
// The host sets `onComplete`, which runs once: with the roulette's kanji and every standalone
// kanji on the board 1.5 s (real time) after the roulette stopped, or with none when the board
// got stuck with fewer composites than `compositeThreshold`, 0.5 s after the page closed.
class Kanji2048Controller : public engine::Behaviour, public engine::Wiring {
  public:
    enum class Kanji2048State { ADD_NEW = 0, USER_MOVE = 1, MERGE = 2 };
    using Direction = Kanji2048Model::ShiftDirection;

    struct Result {
        std::optional<Kanji> focusedKanji;
        std::vector<Kanji> allStandaloneKanji;
    };

    static constexpr int compositeThreshold = 6;
    static const engine::Template<Kanji2048Controller> Template;

    std::function<void(const Result&)> onComplete;
    // The board a game starts on when the page is enabled: empty, unless a test gives one.
    Kanji2048Model startBoard;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void ShiftGrid(Direction dir);
    // Unsubscribes the swipes and ends the page as a stuck board does; for the page's controls.
    void Close();

    Kanji2048State State() const { return currentState; }
    const Kanji2048Game& Game() const { return *game; }
    // The points the last push paid: every tile on the board pays on every push.
    int LastPushPoints() const { return lastPushPoints; }

    engine::Wired<engine::Node> kanjiGridParent{this, "kanjiGridParent"};
    engine::Wired<engine::Node> selector{this, "selector"};
    engine::Wired<engine::Node> tutorialObject{this, "tutorialObject"};
    engine::Wired<engine::Node> progressNodes{this, "progressNodes"};
    engine::Wired<engine::Text> pointsText{this, "pointsText"};

  private:
    void OnSwipe(Direction dir);
    void AddNewKanji(bool playSound);
    void Place(const MatchData::Tile& tile, Kanji2048Model::Cell cell, bool useAnimation,
               std::function<void()> callback);
    void AfterDeal();
    void Land(const Kanji2048Game::Landing& landing, Direction dir);
    void CheckIfWin();
    void InitSelector();
    void MoveSelectorToIndex(int index);
    void StopSelector();
    void EndMinigame();
    void CloseSuccessfully(Result result);
    // The page's 0.5 s close: it shrinks away.
    void CloseQuizlet();
    void Finish(const Result& result);
    void Subscribe();
    void Unsubscribe();
    void ShowProgress();
    void ResetGrid();
    engine::Node& CellNode(int index) const;
    Kanji2048BlockView* GetGridObject(Kanji2048Model::Cell cell) const;

    std::optional<Kanji2048Game> game;
    std::optional<Kanji2048Roulette> roulette;
    Kanji2048State currentState = Kanji2048State::MERGE;
    std::vector<engine::Subscription> swipes;
    int lastPushPoints = 0;
    bool hasCompleted = false;
};

}  // namespace zorvane
