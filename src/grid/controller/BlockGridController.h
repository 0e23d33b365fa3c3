#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/controller/round/RoundEvents.h"
#include "src/grid/controller/round/RoundServices.h"
#include "src/grid/controller/round/RoundState.h"
#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiContainer.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/WordContainer.h"
#include "src/language/JSONNode.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiHand.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace zorvane {

class InputManager;
struct SavedRound;

// Runs one round: spawns the next block of the kanji queue at the top of the grid, lets the
// player steer it while it falls, then alternates the kanji and word checks with settling until
// the grid is quiet, and spawns again or ends the round when the spawn cell stays blocked.
// Every round field lives in `Round`, so a restart is one assignment; work the old round left
// running (searches, tweens, delayed calls) carries the round generation it was started in and
// is dropped when that is no longer the current one.
class BlockGridController : public engine::Behaviour {
  public:
    using GAMEPLAY_STATE = RoundState::GAMEPLAY_STATE;
    enum class FURIGANA_TYPE { KANA = 0, ROMAJI = 1, NONE = 2 };

    static constexpr int HORIZONTAL_SIZE = GridGeometry::columns;
    static constexpr int VERTICAL_SIZE = GridGeometry::rows;
    static constexpr GridPosition spawnPosition = GridGeometry::spawnPosition;
    static constexpr float initNormalTransitionInterval = RoundState::initNormalTransitionInterval;
    static constexpr float tutorialTransitionInterval = 1.6f;
    static constexpr float fastTransitionInterval = RoundState::fastTransitionInterval;
    static constexpr float waitTimeLimit = 2.5f;
    static constexpr float landingGrace = 0.375f;

    static inline bool isRunning = false;
    static inline bool isGameCountIncremented = false;
    static inline FURIGANA_TYPE furiganaType = FURIGANA_TYPE::ROMAJI;
    // The parent of open quiz pop-ups: the round does not start while it has children.
    static inline engine::Ref<engine::Node> quizParent;
    // The scene's round controller.
    static inline engine::Ref<BlockGridController> current;

    static void StartRunning();
    // A new round on the scene's controller (the restart button).
    static void Restart();
    // A round is in progress: not over, points were ever scored and the running round has some.
    static bool IsThereAnActiveGame();
    static void ResetClassState();
    static engine::Vector3 GridToPosition(GridPosition gridPosition) {
        return GridGeometry::ToWorld(gridPosition);
    }
    static int GetNumPowerupsAtopQueue();
    static void DecrementNumPowerupsAtopQueue();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // The round's waits count this frame; those that ended commit.
    void LateUpdate() override;

    // Builds the queue once per process, or again when forced.
    void Init(bool initOverride);
    void RestartRound();
    // A block of the kanji at a cell, not the falling one (a restored round).
    KanjiBlockPtr SpawnKanjiBlock(int kanjiIndex, GridPosition blockPos);
    void MoveControlledBlock(int xAmount);
    void AdjustNormalTransitionInterval();
    // The fall interval in force; the views are told.
    void SetTransitionInterval(float interval);
    // {lowest, highest} first free row over the columns that are not full.
    std::array<int, 2> GetBlockHeight() const;
    int GetColumnOfControlledBlock() const;
    void SetSlowdown();
    // One of the round's blocks: blocks on their way out no longer count.
    bool HasLiveObject(const KanjiBlockPtr& block) const { return blocks.contains(block); }
    // The block's power-up, shown.
    void SetPowered(const KanjiBlockPtr& block, bool isOn);
    void UpdateBlocksFromModel();
    void DisableAllCallouts(bool isImmediate);

    // The round's value; the scene's round's, or a new round's when there is none.
    const RoundState& Value() const { return round; }
    RoundState& Value() { return round; }
    static const RoundState& CurrentValue();
    GAMEPLAY_STATE State() const { return round.gameplayState; }
    void SetState(GAMEPLAY_STATE state) { round.gameplayState = state; }
    const BlockGridModel& Model() const { return *blockGridModel; }
    BlockGridModel& Model() { return *blockGridModel; }
    KanjiQueue* GetKanjiQueue() { return kanjiQueue.get(); }
    const KanjiBlockPtr& ControlledBlock() const { return controlledBlock; }
    size_t BlockCount() const { return blocks.size(); }
    bool IsMovingSideways() const { return round.waits.sideways.has_value(); }
    uint64_t Generation() const { return generation; }
    bool HasInitRun() const { return hasInitBeenCalled; }
    // A round check that can report later: the callback runs only if the round is still the
    // one it was started in.
    std::function<void()> InThisRound(std::function<void()> step);

    engine::Ref<InputManager> inputManager;
    // What shows the round; nothing shows it until the scene sets one.
    RoundEvents& Events() { return *events; }
    const RoundEvents& Events() const { return *events; }
    void SetEvents(std::unique_ptr<RoundEvents> shown) { events = std::move(shown); }
    // The preview shows the queue's next three, the power-ups still at its head marked.
    void UpdateNextDisplay();
    // What the round asks of the game around it; the main scene sets it before the first frame.
    RoundServices services;

    // ---- merges and word clears ----
    const LastMade& LastMadeRecord() const { return round.lastMade; }
    int ComboCounter() const { return round.comboCounter; }
    int IterationCount() const { return round.iterationCount; }

    // The saved round under "gameData" (BlockGridControllerSave.cpp). Saves run one at a time
    // and a save started before a clear never stores, so an older round never replaces a newer
    // one or comes back after a restart.
    static constexpr const char* gameDataKey = "gameData";
    void SaveGameState();
    // The whole save in this frame, committed at once; the outcome is shown in warningMessage.
    bool SaveGameState_Blocking();
    // The round's fields as saved, copied in this frame.
    SavedRound CaptureRound() const;
    JSONNode SaveToJSON() const;
    static std::optional<JSONNode> LoadGameStateToJSON();
    void ClearSaveData();
    // Restores the saved round when it reads and checks whole, else starts a fresh one.
    void LoadFromJSON(bool loadFromNewLogin);
    bool IsSaving() const;
    engine::Ref<engine::Text> warningMessage;

    // ---- limit meter, limit breaks and bombs (BlockGridControllerLimit.cpp) ----
    static constexpr int MAX_BOMBS = 9;
    static constexpr float shakeStrength = 0.25f;

    static void AddBomb();
    static void IncrementNumPowerupsAtopQueue();
    LimitMeter& Meter() { return round.limitMeter; }
    const LimitMeter& Meter() const { return round.limitMeter; }
    // Recounts and repaints the meter.
    void SetLimitMeterHeight(const KanjiBlockPtr& motherBlock);
    // A block leaving the grid; nothing for none.
    void RemoveFromMergedBlockTracker(const KanjiBlockPtr& kb);
    // Draws a restored meter without recounting; resumes a full break the save caught.
    void ManuallySetLimitMeter();
    // The explosion of a break: at most numExplodesLimitBreak blocks around the composites
    // still in the grid; powered blocks survive. The callback runs once, in this frame.
    void ActivateBomb(const KanjiBlockList& compositeBlocks, int levelOverride,
                      std::function<void()> callback);
    void ShakeGrid();
    void SetBombForLaunch() { round.shouldLaunchBomb = true; }
    void ConsumeBomb();
    Kanji AddRandomPowerupToQueue(bool doFast);

    // Shaken by a bomb; the grid's own node when the scene sets none.
    engine::Ref<engine::Node> blockAndGridHolder;

  private:
    // A break due at the current height starts; false while a full break holds the round.
    bool CheckLimitBreak();
    // Repaints the cells above the minimum from the counted composites.
    void PaintLimitMeter(const KanjiBlockList& counted);
    void StartLimitBreak(LimitMeter::Break kind);
    void StartFullLimitBreak();
    // Locks the cells up to 15; the payout (or the minigame) ends the break, which resets the
    // meter and starts the word search.
    void LockFullMeter();
    // Locks the cells up to `limit`; the break of `kind` goes on once they have locked.
    void LockToLimit(int limit, LimitMeter::Break kind);
    void OnMeterLocked(LimitMeter::Break kind);
    void PayLimitBreak(LimitMeter::Break kind);
    void PayFullBreak();
    // The bomb over the composites; then every powered block waits to fire.
    void Explode(const std::function<void()>& then);
    void EndFullLimitBreak();
    void QueuePoweredBlocks();
    void ExplodeBlock(const KanjiBlockPtr& block, bool emphasis);
    // The meter's part of the saved round; lists travel as the cells of their blocks.
    void CaptureLimitMeter(SavedRound& saved) const;
    void RestoreLimitMeter(const SavedRound& saved);
    engine::Vector3 origBlockAndGridHolderPos;

  public:
    // ---- power-up actions: pending power-ups, the picker's swaps and removals, the super bomb
    using PowerupContainer = RoundState::PowerupContainer;
    using PowerupActions = RoundState::PowerupActions;
    PowerupActions& Powerups() { return round.powerupActions; }
    const PowerupActions& Powerups() const { return round.powerupActions; }
    // Ignored for a cell already listed and for a block on its way out.
    void AddToActivatedPoweredUpList(PowerupContainer powerupContainer);
    bool ActivatedPoweredUpListContains(const KanjiBlockPtr& block) const;
    // Every block of the grid waits as a power-up (true for an empty grid).
    bool AreAllBlocksPoweredUp() const;
    void AddNumKanjiToDestroy(int numToAdd) { round.powerupActions.numKanjiToDestroy += numToAdd; }
    int GetNumKanjiToDestroy() const { return round.powerupActions.numKanjiToDestroy; }
    void AddNumKanjiToSwap(int numToSwap) { round.powerupActions.numSwaps += numToSwap; }
    int GetNumSwaps() const { return round.powerupActions.numSwaps; }
    void AddNumLuckyKanji(int numToAdd) { round.powerupActions.numLuckyKanjiToAdd += numToAdd; }
    // Stops once the granted removals are spent.
    void ManuallyRemove(const std::vector<GridPosition>& gridPositions);
    void Swap(GridPosition a, GridPosition b);
    void OnManualDestroyComplete();
    void OnAllSwapsComplete();
    void OnSwapComplete();
    void ConsumeBombEffect();
    void AddWordmakingKanjiToQueue();
    // Out of `blocks` and the merged-block lists at once; its object vanishes.
    void TakeOutBlock(const KanjiBlockPtr& block, bool emphasis);

    // ---- quizzes over the round ----
    // Open just-made quizzes; with the quiz parent's children they tell whether one is open.
    static inline std::vector<engine::Ref<engine::Node>> activeQuizObjects;
    static bool IsQuizOpen();
    // `justToStart` clears the running flag again after 0.5 s while the quiz is still open.
    static void StartRandomQuiz(engine::Behaviour* justToStart,
                                std::optional<Kanji> forcedStartKanji,
                                std::optional<std::vector<Kanji>> kanjiQueue);
    static void StartJustMadeSpecificQuiz(const JapaneseLexigram& lexigram,
                                          const KanjiHand& constituents,
                                          std::vector<int> numComponentsPerConstituent,
                                          engine::Behaviour* justToStart, engine::Node* toDestroy);
    static void StartSpecificQuiz(const JapaneseLexigram& lexigram, engine::Behaviour* justToStart,
                                  engine::Node* toDestroy);
    // The bonus minigame of a limit break (pre-bonus 0 none, 1 a power-up block, 2 a store
    // power-up); one of the follow-ups runs when it ends.
    static void StartBonusMinigame(int pbtype, std::function<void()> bombCallback,
                                   std::function<void()> noBombCallback,
                                   engine::Behaviour* justToStart);
    // 0 word, 1 word with kana, 2 standalone kanji, 3 one made with a foreign component,
    // 4 a component; marks the case as seen.
    static int ChooseJustMadeType(const JapaneseLexigram& lexigram, const KanjiHand& constituents);
    // Minigames due while a quiz was open, opened one by one as quizzes close.
    static inline std::vector<std::function<void()>> queuedMinigames;
    static void OnQuizClosed();
    // The random-quiz button's block, turned while its quiz is open.
    static inline engine::Ref<engine::Node> randomButtonBlock;
    static void SetRandomBlockButtonView(bool isPushed);
    // The random-quiz button: a quiz on the falling block and the queue's head.
    void ActivateRandomQuiz();
    Kanji GetSalientRandomKanji();
    bool ShouldShowRandomQuiz() const;
    void QuizFirstComponent();
    std::vector<Kanji> CreateSalientQueue();

  private:
    void ActivatePowerup();
    void PowerupBlockChoose();
    void SettleAfterPowerup();
    // Opens the picker for the granted swaps or removals; false when none are granted.
    bool OpenPicks();
    void ClosePicker(bool endsSwaps);
    void OnPickerClosed(bool endsSwaps);
    void CommitSwap(const RoundWaits::Swap& swap);
    void DeselectAll();
    void ScorePoints(int points, GridPosition cell);
    void ExplodeAround(const KanjiBlockPtr& centre);
    // The bonus words the word search prefers, and whether one reads through the landed block.
    BlockGridModel::Preferred BonusWords() const;
    bool AreBonusWordsThroughControlledBlock() const;

  private:
    void RunState();
    void Spawn();
    void SpawnNewKanjiBlock();
    void ControlledFall();
    void SetStateOrder();
    void CheckKanji();
    // The round waits until `search` reports; its result starts `resolve` only in the round the
    // search was started in.
    template <typename Found>
    void WaitForSearch(
        const std::function<void(std::function<void(const std::optional<Found>&)>)>& search,
        engine::Routine (BlockGridController::*resolve)(std::optional<Found>));
    void CheckWords();
    // One gravity step when the settle interval is up; true once a step moved nothing.
    bool SettleStep(bool withDropSound);
    void SettleAfterKanji();
    void SettleAfterWords();
    void CheckStateChange();
    void GameOver();
    void Waiting();
    void ReleaseBlock();
    void MoveControlledBlockTo(GridPosition newPosition);
    void CommitSidewaysStep(const RoundWaits::SidewaysStep& step);
    void AddTutorialWordToQueue(float delay);
    // The tutorial's side of a fall step, a fast step and a sideways move.
    void TutorialAfterFallStep();
    void TutorialFastStep();
    void TutorialMove(int xAmount);
    void AddBlock(const KanjiBlockPtr& block);
    static KanjiBlockPtr NewBlock(const Kanji& kanji, GridPosition cell);
    // The views of a new round: the picker and preview, the meter and the help menu's
    // once-a-game flag.
    void ResetRoundViews();
    void NewQueue();
    void SetInputActive(bool active);
    static int CurrentRoundScore();

    // ---- merges and word clears ----
    engine::Routine CheckKanji_Async(std::optional<KanjiContainer> foundKanjiContainer);
    void CompleteMerge(const Kanji& kanji, const KanjiBlockPtr& motherBlock, bool wereAnyPoweredUp,
                       bool hasDiffComp);
    engine::Routine CheckWords_Async(std::optional<WordContainer> foundWordContainer);
    // The just-made quiz follows when the moves were learnt and the setting, the tutorial or
    // `isFirstOfItsKind` asks for it.
    static bool IsJustMadeQuizDue(bool isFirstOfItsKind);
    void OpenJustMadeQuiz();
    void AddPoints(int points, GridPosition gridPosition);

    RoundState round;
    std::unique_ptr<RoundEvents> events = std::make_unique<RoundEvents>();
    // The falling block; its cell is saved with the round.
    KanjiBlockPtr controlledBlock;
    std::unique_ptr<BlockGridModel> blockGridModel;
    std::unique_ptr<KanjiQueue> kanjiQueue;
    // The blocks the round has on screen: a block leaves when the round takes it out, before
    // its object has vanished.
    std::unordered_set<KanjiBlockPtr> blocks;
    // Round work (searches, the tutorial word) runs on this child's behaviour, so a restart
    // stops it without stopping the controller's own routines.
    engine::Ref<engine::Behaviour> roundWork;
    uint64_t generation = 0;
    bool hasInitBeenCalled = false;
    FURIGANA_TYPE lastFuriganaType = FURIGANA_TYPE::ROMAJI;
    engine::Subscription localizationDone;

    // Saving and restoring (BlockGridControllerSave.cpp).
    struct SaveLine;
    void ApplySavedRound(const SavedRound& saved);
    void RestoreBlocks(const SavedRound& saved);
    void RestoreControlledBlock(const SavedRound& saved);
    void RestorePreview(const SavedRound& saved);
    void RestorePowerupActions(const SavedRound& saved);
    void RestoreBonusWords(const SavedRound& saved);
    KanjiBlockPtr BlockAt(GridPosition cell) const;
    std::shared_ptr<SaveLine> saveLine;
};

}  // namespace zorvane
