#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "src/grid/controller/RoundQuizzes.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/controller/round/RoundEvents.h"
#include "src/grid/controller/round/RoundServices.h"
#include "src/grid/controller/round/RoundState.h"
#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/KanjiContainer.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/WordContainer.h"
#include "src/language/JSONNode.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiHand.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace zorvane {

class InputManager;
struct SavedRound;

// Runs one round: spawns the queue's blocks, lets the player steer the falling one, then checks
// kanji and words until the grid is quiet. A restart assigns a fresh `RoundState`.
class BlockGridController : public engine::Behaviour {
  public:
    using GAMEPLAY_STATE = RoundState::GAMEPLAY_STATE;
    using PowerupContainer = RoundState::PowerupContainer;
    using PowerupActions = RoundState::PowerupActions;
    enum class FURIGANA_TYPE { KANA = 0, ROMAJI = 1, NONE = 2 };

    // The scene's round controller; the class-wide calls below act on it, or do nothing.
    static inline engine::Ref<BlockGridController> current;
    // Runs only with no quiz open and no sweep under way.
    static void StartRunning();
    static bool IsRunning();
    static void SetRunning(bool running);
    static engine::Node* QuizParent();
    static void Restart();
    static bool IsThereAnActiveGame();
    static void ResetClassState();
    static engine::Vector3 GridToPosition(GridPosition cell) { return GridGeometry::ToWorld(cell); }
    static int GetNumPowerupsAtopQueue();
    static void DecrementNumPowerupsAtopQueue();
    static void IncrementNumPowerupsAtopQueue();
    static void AddBomb();
    static const RoundState& CurrentValue();

    static bool IsQuizOpen();
    // `justToStart` stops the round again after 0.5 s while the quiz is still open.
    static void StartRandomQuiz(engine::Behaviour* justToStart,
                                std::optional<Kanji> forcedStartKanji,
                                std::optional<std::vector<Kanji>> kanjiQueue);
    static void StartJustMadeSpecificQuiz(const JapaneseLexigram& lexigram,
                                          const KanjiHand& constituents,
                                          std::vector<int> numComponentsPerConstituent,
                                          engine::Behaviour* justToStart, engine::Node* toDestroy);
    static void StartSpecificQuiz(const JapaneseLexigram& lexigram, engine::Behaviour* justToStart,
                                  engine::Node* toDestroy);
    // Pre-bonus 0 none, 1 a power-up block, 2 a store power-up; a follow-up runs at its end.
    static void StartBonusMinigame(int pbtype, std::function<void()> bombCallback,
                                   std::function<void()> noBombCallback,
                                   engine::Behaviour* justToStart);
    // 0 word, 1 word with kana, 2 standalone kanji, 3 with a foreign component, 4 a component.
    static int ChooseJustMadeType(const JapaneseLexigram& lexigram, const KanjiHand& constituents);
    static void OnQuizClosed();
    static void SetRandomBlockButtonView(bool isPushed);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // The round's waits count this frame; those that ended commit.
    void LateUpdate() override;
    void Init(bool initOverride);
    void RestartRound();
    KanjiBlockPtr SpawnKanjiBlock(int kanjiIndex, GridPosition blockPos);
    void MoveControlledBlock(int xAmount);
    void AdjustNormalTransitionInterval();
    // The fall interval in force; the views are told.
    void SetTransitionInterval(float interval);
    std::array<int, 2> GetBlockHeight() const;
    int GetColumnOfControlledBlock() const;
    void SetSlowdown();
    // Blocks on their way out no longer count.
    bool HasLiveObject(const KanjiBlockPtr& block) const { return blocks.contains(block); }
    void SetPowered(const KanjiBlockPtr& block, bool isOn);
    void UpdateBlocksFromModel();
    void DisableAllCallouts(bool isImmediate);
    void UpdateNextDisplay();
    // The step runs only if the round is still the one it was started in.
    std::function<void()> InThisRound(std::function<void()> step);

    const RoundState& Value() const { return round; }
    RoundState& Value() { return round; }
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
    RoundEvents& Events() { return *events; }
    const RoundEvents& Events() const { return *events; }
    void SetEvents(std::unique_ptr<RoundEvents> shown) { events = std::move(shown); }

    static constexpr const char* gameDataKey = "gameData";
    // One save at a time; one started before a clear never stores.
    void SaveGameState();
    // The whole save in this frame; warningMessage shows the outcome.
    bool SaveGameState_Blocking();
    SavedRound CaptureRound() const;
    JSONNode SaveToJSON() const;
    static std::optional<JSONNode> LoadGameStateToJSON();
    void ClearSaveData();
    // The saved round when it reads and checks whole, else a fresh one.
    void LoadFromJSON(bool loadFromNewLogin);
    bool IsSaving() const;

    void SetLimitMeterHeight(const KanjiBlockPtr& motherBlock);
    void RemoveFromMergedBlockTracker(const KanjiBlockPtr& kb);
    // Draws a restored meter without recounting; finishes a full break the save caught.
    void ManuallySetLimitMeter();
    // At most numExplodesLimitBreak blocks around the standing composites; calls back once.
    void ActivateBomb(const KanjiBlockList& compositeBlocks, int levelOverride,
                      std::function<void()> callback);
    void ShakeGrid();
    void SetBombForLaunch() { round.shouldLaunchBomb = true; }
    void ConsumeBomb();
    Kanji AddRandomPowerupToQueue(bool doFast);

    // Ignored for a cell already listed and for a block on its way out.
    void AddToActivatedPoweredUpList(PowerupContainer powerupContainer);
    bool ActivatedPoweredUpListContains(const KanjiBlockPtr& block) const;
    bool AreAllBlocksPoweredUp() const;
    void AddNumKanjiToDestroy(int n) { round.powerupActions.numKanjiToDestroy += n; }
    int GetNumKanjiToDestroy() const { return round.powerupActions.numKanjiToDestroy; }
    void AddNumKanjiToSwap(int n) { round.powerupActions.numSwaps += n; }
    int GetNumSwaps() const { return round.powerupActions.numSwaps; }
    void AddNumLuckyKanji(int n) { round.powerupActions.numLuckyKanjiToAdd += n; }
    void ManuallyRemove(const std::vector<GridPosition>& gridPositions);
    void Swap(GridPosition a, GridPosition b);
    void OnManualDestroyComplete();
    void OnAllSwapsComplete();
    void OnSwapComplete();
    void ConsumeBombEffect();
    void AddWordmakingKanjiToQueue();
    // Out of `blocks` and the meter's lists at once; its object vanishes.
    void TakeOutBlock(const KanjiBlockPtr& block, bool emphasis);

    // The random-quiz button: a quiz on the falling block and the queue's head.
    void ActivateRandomQuiz();
    Kanji GetSalientRandomKanji();
    bool ShouldShowRandomQuiz() const;
    void QuizFirstComponent();
    std::vector<Kanji> CreateSalientQueue();

    engine::Ref<InputManager> inputManager;
    // What the round asks of the game around it; the main scene sets it before the first frame.
    RoundServices services;
    RoundQuizzes quizzes;
    engine::Ref<engine::Text> warningMessage;
    // Shaken by a bomb; the grid's own node when the scene sets none.
    engine::Ref<engine::Node> blockAndGridHolder;
    bool isRunning = false;
    // This lost round is counted in "numberOfGames"; cleared at every spawn.
    bool isGameCountIncremented = false;
    FURIGANA_TYPE furiganaType = FURIGANA_TYPE::ROMAJI;

  private:
    void RunState();
    void Spawn();
    void SpawnNewKanjiBlock();
    void ControlledFall();
    void SetStateOrder();
    void CheckKanji();
    void CheckWords();
    // The round waits for `search`; its result starts `resolve` only in the same round.
    template <typename Found>
    void WaitForSearch(
        const std::function<void(std::function<void(const std::optional<Found>&)>)>& search,
        engine::Routine (BlockGridController::*resolve)(std::optional<Found>));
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
    void TutorialAfterFallStep();
    void TutorialFastStep();
    void TutorialMove(int xAmount);
    void AddBlock(const KanjiBlockPtr& block);
    static KanjiBlockPtr NewBlock(const Kanji& kanji, GridPosition cell);
    void ResetRoundViews();
    void NewQueue();
    void SetInputActive(bool active);
    static int CurrentRoundScore();

    engine::Routine CheckKanji_Async(std::optional<KanjiContainer> foundKanjiContainer);
    void CompleteMerge(const Kanji& kanji, const KanjiBlockPtr& motherBlock, bool wereAnyPoweredUp,
                       bool hasDiffComp);
    engine::Routine CheckWords_Async(std::optional<WordContainer> foundWordContainer);
    // The moves were learnt and the setting, the tutorial or a first of its kind asks for it.
    static bool IsJustMadeQuizDue(bool isFirstOfItsKind);
    void OpenJustMadeQuiz();
    void AddPoints(int points, GridPosition gridPosition);

    // A break due now starts; false while a full break holds the round.
    bool CheckLimitBreak();
    void PaintLimitMeter(const KanjiBlockList& counted);
    void StartLimitBreak(LimitMeter::Break kind);
    void StartFullLimitBreak();
    // Locks up to the top; the payout or the minigame ends the break.
    void LockFullMeter();
    // Locks up to `limit`; the break of `kind` goes on once they have locked.
    void LockToLimit(int limit, LimitMeter::Break kind);
    void OnMeterLocked(LimitMeter::Break kind);
    void PayLimitBreak(LimitMeter::Break kind);
    void PayFullBreak();
    // The bomb over the composites; then every powered block waits to fire.
    void Explode(const std::function<void()>& then);
    void EndFullLimitBreak();
    void QueuePoweredBlocks();
    void ExplodeBlock(const KanjiBlockPtr& block, bool emphasis);
    void CaptureLimitMeter(SavedRound& saved) const;
    void RestoreLimitMeter(const SavedRound& saved);

    void ActivatePowerup();
    void PowerupBlockChoose();
    void SettleAfterPowerup();
    // Opens the picker for granted swaps or removals; false when none are.
    bool OpenPicks();
    void ClosePicker(bool endsSwaps);
    void OnPickerClosed(bool endsSwaps);
    void CommitSwap(const RoundWaits::Swap& swap);
    void DeselectAll();
    void ExplodeAround(const KanjiBlockPtr& centre);
    // The bonus words the word search prefers.
    BlockGridModel::Preferred BonusWords() const;
    bool AreBonusWordsThroughControlledBlock() const;

    struct SaveLine;
    void ApplySavedRound(const SavedRound& saved);
    void RestoreBlocks(const SavedRound& saved);
    void RestoreControlledBlock(const SavedRound& saved);
    void RestorePreview(const SavedRound& saved);
    void RestorePowerupActions(const SavedRound& saved);
    KanjiBlockPtr BlockAt(GridPosition cell) const;

    RoundState round;
    std::unique_ptr<RoundEvents> events = std::make_unique<RoundEvents>();
    KanjiBlockPtr controlledBlock;
    std::unique_ptr<BlockGridModel> blockGridModel;
    std::unique_ptr<KanjiQueue> kanjiQueue;
    // The blocks the round has on screen; one leaves when taken out, before its object goes.
    std::unordered_set<KanjiBlockPtr> blocks;
    // Searches and the tutorial word: a restart stops them, not the controller's own routines.
    engine::Ref<engine::Behaviour> roundWork;
    uint64_t generation = 0;
    bool hasInitBeenCalled = false;
    FURIGANA_TYPE lastFuriganaType = FURIGANA_TYPE::ROMAJI;
    engine::Subscription localizationDone;
    engine::Vector3 origBlockAndGridHolderPos;
    std::shared_ptr<SaveLine> saveLine;
};

}  // namespace zorvane
