/*
 * Runs a round as a state machine: while the game is running, Update calls RunState, and the
 * handler for round.gameplayState does its work and picks the next state. A block spawns and falls
 * under the player's control, then kanji and word searches alternate with settling until a pass
 * leaves the grid unchanged. After that comes the next spawn, a pick of blocks, or the end of the
 * game if the spawn cell is taken. Search results arrive by callback, so generation marks which
 * round they belong to and stale ones are dropped. The views follow through events.
 */
#include "src/grid/controller/BlockGridController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/SpecialAttackController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/controller/round/RoundHost.h"
#include "src/grid/controller/round/RoundMessages.h"
#include "src/grid/controller/round/RoundScore.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/controller/round/RoundTutorial.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

using engine::Prefs;
using State = BlockGridController::GAMEPLAY_STATE;

namespace {

const bool registered =
    engine::ClassState::Register("BlockGridController", &BlockGridController::ResetClassState);

constexpr const char* FURIGANA_KEY = "furiganaState";

// These names are what Update stores and StoredFurigana reads back, so both must change together.
const char* FuriganaName(BlockGridController::FURIGANA_TYPE type) {
    switch (type) {
        case BlockGridController::FURIGANA_TYPE::KANA:
            return "kana";
        case BlockGridController::FURIGANA_TYPE::NONE:
            return "none";
        default:
            return "romaji";
    }
}

// Text that matches neither "kana" nor "none", a missing entry included, gives romaji.
BlockGridController::FURIGANA_TYPE StoredFurigana() {
    const std::string stored = Prefs::GetString(FURIGANA_KEY, "romaji");
    if (stored == "kana") {
        return BlockGridController::FURIGANA_TYPE::KANA;
    }
    if (stored == "none") {
        return BlockGridController::FURIGANA_TYPE::NONE;
    }
    return BlockGridController::FURIGANA_TYPE::ROMAJI;
}

// The round work's owner: routines only.
class RoundWork : public engine::Behaviour {};

}  // namespace

// ---- class-wide ----

void BlockGridController::StartRunning() {
    // A sweep holds the round until it ends and starts it itself.
    const bool isSweeping = current && current->round.sweep;
    // An open quiz, seen as children under quizParent, also keeps the round stopped. No quizParent
    // counts as no quiz.
    if ((!quizParent || quizParent->childCount() == 0) && !isSweeping) {
        isRunning = true;
    }
}

void BlockGridController::Restart() {
    if (current) {
        current->RestartRound();
    }
}

bool BlockGridController::IsThereAnActiveGame() {
    const bool over = current && current->State() == State::GAME_OVER;
    // Without a controller the round score is 0, so the answer is then false whatever the stored
    // total is.
    return !over && Prefs::GetInt("totalScore", 0) != 0 && CurrentRoundScore() != 0;
}

void BlockGridController::ResetClassState() {
    isRunning = false;
    isGameCountIncremented = false;
    furiganaType = FURIGANA_TYPE::ROMAJI;
    quizParent.Reset();
    current.Reset();
}

int BlockGridController::GetNumPowerupsAtopQueue() {
    return Prefs::GetInt("numpowerupsatopqueue", 0);
}

void BlockGridController::DecrementNumPowerupsAtopQueue() {
    const int count = GetNumPowerupsAtopQueue();
    // The test keeps the stored count from going below zero.
    if (count > 0) {
        Prefs::SetInt("numpowerupsatopqueue", count - 1);
    }
}

// ---- lifecycle ----

void BlockGridController::Awake() {
    current = *this;
    blockGridModel = std::make_unique<BlockGridModel>(HORIZONTAL_SIZE, VERTICAL_SIZE);
    // The round's routines get an owner of their own, so StopAllRoutines on it ends them and
    // leaves routines started on the controller, such as the one that counts starts below.
    roundWork = node().CreateChild("RoundWork").AddComponent<RoundWork>();
    // Both fields start from the stored value, so Update writes the preference only after a real
    // change.
    furiganaType = lastFuriganaType = StoredFurigana();
    if (!blockAndGridHolder) {
        blockAndGridHolder = node();
    }
    origBlockAndGridHolderPos = blockAndGridHolder->localPosition;
    // The queue reads the score through this hook; OnDestroy takes it away again.
    KanjiQueue::currentRoundScore = [] { return static_cast<int64_t>(CurrentRoundScore()); };
    if (services.host) {
        // Init needs the model, roundWork and the holder, so all three are set up before this
        // callback is handed over.
        localizationDone = services.host->OnLocalizationComplete([this] { Init(false); });
    }
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitRealtime(2);
        Prefs::SetInt("numstarts", Prefs::GetInt("numstarts", 0) + 1);
    });
}

void BlockGridController::OnDestroy() {
    KanjiQueue::currentRoundScore = nullptr;
}

void BlockGridController::Init(bool initOverride) {
    // A repeated localization callback must not wipe a round in progress; initOverride forces a
    // new set-up all the same.
    if (!initOverride && hasInitBeenCalled) {
        return;
    }
    hasInitBeenCalled = true;
    // Steps wrapped by InThisRound before this point no longer match and will do nothing.
    ++generation;
    // The grid stays: a restored round is checked against it.
    ResetRoundViews();
    round.limitMeter = LimitMeter{};
    round.shouldLaunchBomb = false;
    round.slowdownPowerupScoreOverride = 0;
    round.normalTransitionInterval = initNormalTransitionInterval;
    round.waits = {};
    // The new queue has to exist before the tutorial word, the saved round and the next display
    // can use it.
    NewQueue();
    if (services.tutorial && !services.tutorial->IsDone()) {
        AddTutorialWordToQueue(0.01f);
    }
    LoadFromJSON(initOverride);
    UpdateNextDisplay();
}

void BlockGridController::RestartRound() {
    // The new generation comes first, so a completion that still arrives from the old round is
    // ignored even if stopping the routines does not prevent it.
    ++generation;
    roundWork->StopAllRoutines();
    ClearSaveData();
    blockGridModel->ResetGrid();
    if (services.score) {
        services.score->ResetScore();
    }
    Prefs::SetInt("NumKanjiMadeThisGame", 0);
    Prefs::SetInt("NumWordsMadeThisGame", 0);
    if (services.messages) {
        services.messages->Reset();
    }
    blocks.clear();
    events->BlocksRemoved();
    // The views let go of the old round's picks and meter before it goes.
    ResetRoundViews();
    round = RoundState{};
    controlledBlock = nullptr;
    NewQueue();
    SetInputActive(true);
    if (WordBonusController::current) {
        WordBonusController::current->ResetForNewGame();
    }
    // Last, so that the state machine resumes on a round that is fully reset.
    isRunning = true;
}

// Readers get an empty, unchanging round when there is no controller, so they need no null check.
// Otherwise the reference is to the live round and shows its later changes.
const RoundState& BlockGridController::CurrentValue() {
    static const RoundState none;
    return current ? current->round : none;
}

void BlockGridController::NewQueue() {
    kanjiQueue = std::make_unique<KanjiQueue>(*roundWork);
}

// Wraps a step so that it runs only if the controller still exists and the round is the one it was
// wrapped in. If generation is 4 at wrapping and a restart makes it 5, the call does nothing.
std::function<void()> BlockGridController::InThisRound(std::function<void()> step) {
    return [this, self = engine::Ref<BlockGridController>(*this), started = generation,
            step = std::move(step)] {
        // The reference is tested first, because generation is read through the controller.
        if (self && generation == started) {
            step();
        }
    };
}

// ---- frame ----

void BlockGridController::Update() {
    if (isRunning && hasInitBeenCalled && (!services.host || services.host->IsPlaying())) {
        RunState();
        round.timeCounter += engine::Time::deltaTime;
        // Roughly once a second of running time the play time goes up by one and the round is
        // saved. With frames of 0.3 s the counter passes 1 on the fourth, at 1.2, and starts again
        // from 0.
        if (round.timeCounter >= 1) {
            Prefs::SetInt("timeSpent", Prefs::GetInt("timeSpent", 0) + 1);
            round.timeCounter = 0;
            SaveGameState();
        }
    }
    // Outside the running check, so a change made while the round is stopped is stored too.
    if (furiganaType != lastFuriganaType) {
        Prefs::SetString(FURIGANA_KEY, FuriganaName(furiganaType));
        lastFuriganaType = furiganaType;
    }
}

// One handler runs per call, so a state set by a handler takes effect on the next frame.
void BlockGridController::RunState() {
    switch (round.gameplayState) {
        case State::CONTROLLED_FALL:
            ControlledFall();
            break;
        case State::SET_STATE_ORDER:
            SetStateOrder();
            break;
        case State::CHECK_KANJI:
            CheckKanji();
            break;
        case State::SETTLE_AFTER_KANJI:
            SettleAfterKanji();
            break;
        case State::CHECK_WORDS:
            CheckWords();
            break;
        case State::SETTLE_AFTER_WORDS:
            SettleAfterWords();
            break;
        case State::ACTIVATE_POWERUP:
            ActivatePowerup();
            break;
        case State::POWERUP_BLOCK_CHOOSE:
            PowerupBlockChoose();
            break;
        case State::SETTLE_AFTER_POWERUP:
            SettleAfterPowerup();
            break;
        case State::CHECK_STATE_CHANGE:
            CheckStateChange();
            break;
        case State::SHOWING_AD:
            engine::Analytics::CustomEvent("Score",
                                           {{"totalScore", Prefs::GetInt("totalScore", 0)}});
            // This state lasts a single frame: it reports the total score and moves on to the end
            // of the game.
            round.gameplayState = State::GAME_OVER;
            break;
        case State::GAME_OVER:
            GameOver();
            break;
        case State::WAITING:
            Waiting();
            break;
        default:
            // SPAWN, and any state without a case above, lands here.
            Spawn();
            break;
    }
}

void BlockGridController::ReleaseBlock() {
    if (controlledBlock) {
        events->Landed(controlledBlock);
    }
}

// ---- spawn and fall ----

void BlockGridController::Spawn() {
    if (SettingsMenu::IsEasyMode() && services.messages && services.messages->IsStillDisplaying()) {
        // The state stays as it is, so the spawn is tried again each frame until the message has
        // gone.
        return;
    }
    if (blockGridModel->GetBlock(spawnPosition.x, spawnPosition.y)) {
        // CheckStateChange finds the same cell taken and ends the game, unless powered-up blocks
        // are waiting to be activated first.
        round.gameplayState = State::CHECK_STATE_CHANGE;  // a restored round with no room left
        return;
    }
    isGameCountIncremented = false;
    round.skipToNextSpawn = false;
    round.comboCounter = 0;
    // Comes before the new block, because SpawnNewKanjiBlock works out its speed factor from this
    // interval.
    AdjustNormalTransitionInterval();
    SetTransitionInterval(round.normalTransitionInterval);
    SpawnNewKanjiBlock();
    UpdateNextDisplay();
    round.transitionTime = 0;
    round.gameplayState = State::CONTROLLED_FALL;
    if (controlledBlock) {
        if (services.messages) {
            services.messages->Display(JapaneseLexigram(controlledBlock->kanji), false);
        }
        RoundTutorial* tutorial = services.tutorial;
        // With a tutorial present, a random quiz waits until the player has moved and the third
        // instructions have been shown.
        if (ShouldShowRandomQuiz() &&
            (!tutorial ||
             (tutorial->GetHasAllMoved() && tutorial->HasThirdInstructionsHappened(true)))) {
            StartRandomQuiz(this, std::nullopt, CreateSalientQueue());
        }
        events->CalloutOpened(controlledBlock);
    }
    round.iterationCount = 0;
    ++round.blocksWithoutWordOrKanjiCounter;
    if (WordBonusController::current) {
        WordBonusController::current->FeedQueue(*kanjiQueue);
    }
}

void BlockGridController::SpawnNewKanjiBlock() {
    const std::array<int, 2> height = GetBlockHeight();
    // The factor is 0 at the starting interval and 1 at the fast one; an interval halfway between
    // gives 0.5.
    const float speedFactor = (round.normalTransitionInterval - initNormalTransitionInterval) /
                              (fastTransitionInterval - initNormalTransitionInterval);
    const Kanji kanji = kanjiQueue->Dequeue(KanjiQueue::MinMax(height), speedFactor);
    KanjiBlockPtr block = NewBlock(kanji, spawnPosition);
    SpecialAttackController& powerups = SpecialAttackController::For(*this);
    // Each dequeue uses up one of the counted powerups, whether or not the kanji turns out to be
    // one. The flag is set before Spawned is sent, so listeners already see a powered block.
    if (GetNumPowerupsAtopQueue() > 0) {
        if (SpecialAttackModel::IsPowerup(kanji)) {
            block->isPoweredUp = true;
            SpecialAttackModel::SetSpecialAttackCounterToSeen(kanji);
        }
        DecrementNumPowerupsAtopQueue();
    }
    blockGridModel->AddBlock(block, block->gridPosition);
    blocks.insert(block);
    controlledBlock = block;
    events->Spawned(block, true);
    powerups.StartHintMarkers(block);
}

// Places an extra block that the player does not control: controlledBlock is left alone and
// Spawned carries false. An index that gives no kanji yields a block with an empty Kanji.
KanjiBlockPtr BlockGridController::SpawnKanjiBlock(int kanjiIndex, GridPosition blockPos) {
    KanjiBlockPtr block =
        NewBlock(KanjiControl::CreateKanji(kanjiIndex).value_or(Kanji()), blockPos);
    AddBlock(block);
    events->Spawned(block, false);
    return block;
}

KanjiBlockPtr BlockGridController::NewBlock(const Kanji& kanji, GridPosition cell) {
    KanjiBlockPtr block = std::make_shared<KanjiBlock>();
    block->kanji = kanji;
    block->gridPosition = cell;
    return block;
}

// The grid and the blocks set must both hold a block, so they are filled together.
void BlockGridController::AddBlock(const KanjiBlockPtr& block) {
    blockGridModel->AddBlock(block, block->gridPosition);
    blocks.insert(block);
}

void BlockGridController::SetPowered(const KanjiBlockPtr& block, bool isOn) {
    block->isPoweredUp = isOn;
    events->PoweredChanged(block, isOn);
}

void BlockGridController::ControlledFall() {
    if (round.shouldLaunchBomb) {
        ConsumeBombEffect();
    }
    // Gravity rests while a sideways step is under way, but the time below keeps adding up, so an
    // overdue fall step follows as soon as the input is active again.
    const bool inputActive = (!inputManager || inputManager->isActive) && !IsMovingSideways();
    if (round.transitionTime >= round.transitionInterval && inputActive) {
        if (const int points = round.FallStepPoints(); points > 0) {
            if (services.score) {
                services.score->AddPoints(points);
            }
            TutorialFastStep();
        }
        round.transitionTime = 0;
        // True means that nothing was left to fall: the block has landed and the checks begin.
        if (blockGridModel->ApplyGravityForOneFrame()) {
            if (controlledBlock) {
                DisableAllCallouts(false);
            }
            round.gameplayState = State::SET_STATE_ORDER;
            QuizFirstComponent();
        } else {
            if (services.sounds) {
                services.sounds->Play(RoundSounds::Cue::DROP, 0);
            }
            UpdateBlocksFromModel();
            if (controlledBlock) {
                const GridPosition at = controlledBlock->gridPosition;
                // The block has just come to rest, so the clock goes below zero and the player
                // gets extra time to shift it. With an interval of 0.5 s and a grace of 0.2 s, the
                // landing would come after 0.7 s. The bottom row is tested first, as it has no
                // cell below it.
                if (at.y == 0 || !blockGridModel->IsEmptyBelow(at)) {
                    round.transitionTime -= landingGrace;
                }
            }
        }
        TutorialAfterFallStep();
    }
    round.transitionTime += engine::Time::deltaTime;
}

// Returns the lowest and highest free row over the columns, leaving out full ones. Free rows 2, 5
// and 3 give {2, 5}. If every column is full the result stays {VERTICAL_SIZE, 0}, with the minimum
// above the maximum.
std::array<int, 2> BlockGridController::GetBlockHeight() const {
    std::array<int, 2> height{VERTICAL_SIZE, 0};
    for (int column = 0; column < HORIZONTAL_SIZE; ++column) {
        const std::optional<GridPosition> free = blockGridModel->FindHighestEmptyInColumn(column);
        if (!free) {
            continue;
        }
        height[0] = std::min(height[0], free->y);
        height[1] = std::max(height[1], free->y);
    }
    return height;
}

int BlockGridController::CurrentRoundScore() {
    const RoundScore* score = current ? current->services.score : nullptr;
    return score ? score->CurrentScore() : 0;
}

void BlockGridController::AdjustNormalTransitionInterval() {
    const int points = std::max(0, CurrentRoundScore() - round.slowdownPowerupScoreOverride);
    const int band = points / 50000;
    const int steps = static_cast<int>((initNormalTransitionInterval - 0.25f) / 0.05f);
    const bool easy = SettingsMenu::IsEasyMode();
    const float k = easy ? 1.25f : 1.0f;
    const float interval = k * static_cast<float>(band) < static_cast<float>(steps)
                               ? initNormalTransitionInterval - 0.05f * static_cast<float>(band)
                               : 0.25f - 0.01f * static_cast<float>(band - steps);
    // The floor keeps the normal fall from getting quicker than the fast one; in easy mode it
    // stays at 2.5 times that interval.
    round.normalTransitionInterval =
        std::max(interval, (easy ? 2.5f : 1.0f) * fastTransitionInterval);
}

void BlockGridController::SetTransitionInterval(float interval) {
    round.transitionInterval = interval;
    events->FallIntervalChanged(interval);
}

void BlockGridController::SetSlowdown() {
    // Later points are counted from here, so the bands start again at 0: a slowdown at 160000
    // points keeps the starting interval until 210000. It shows when the interval is next
    // adjusted, as at a spawn.
    round.slowdownPowerupScoreOverride = CurrentRoundScore();
}

// ---- sideways moves ----

int BlockGridController::GetColumnOfControlledBlock() const {
    // Columns start at 0, so -1 can stand for no block.
    return controlledBlock ? controlledBlock->gridPosition.x : -1;
}

void BlockGridController::MoveControlledBlock(int xAmount) {
    if (!controlledBlock || round.gameplayState != State::CONTROLLED_FALL || !isRunning) {
        return;
    }
    round.current = controlledBlock->gridPosition;
    const GridPosition target{round.current.x + xAmount, round.current.y};
    // The tutorial hears only of moves to a valid cell; MoveControlledBlockTo tests the target
    // again, since it can also be called directly.
    if (blockGridModel->IsGridPositionValid(target)) {
        TutorialMove(xAmount);
    }
    MoveControlledBlockTo(target);
}

void BlockGridController::MoveControlledBlockTo(GridPosition newPosition) {
    if (!controlledBlock || round.gameplayState != State::CONTROLLED_FALL || !isRunning ||
        IsMovingSideways() || !blockGridModel->IsGridPositionValid(newPosition)) {
        return;
    }
    // Input stays off until CommitSidewaysStep. ControlledFall applies no gravity meanwhile, so
    // the block is still in its row when the step is committed.
    SetInputActive(false);
    // The step's tween moves from this frame on.
    round.waits.sideways = RoundWaits::SidewaysStep{
        RoundTimer::Now({InputManager::GetKeyTimeLimit()}), controlledBlock, newPosition};
    events->SteppingSideways(controlledBlock, newPosition);
}

// The grid changes only now, at the end of the step. The views are told before input comes back,
// so the next move starts from the new cell.
void BlockGridController::CommitSidewaysStep(const RoundWaits::SidewaysStep& step) {
    blockGridModel->MoveBlock(step.block, step.to);
    UpdateBlocksFromModel();
    SetInputActive(true);
}

void BlockGridController::SetInputActive(bool active) {
    if (inputManager) {
        inputManager->isActive = active;
    }
}

void BlockGridController::UpdateBlocksFromModel() {
    events->Moved();
}

void BlockGridController::DisableAllCallouts(bool isImmediate) {
    events->CalloutsClosed(isImmediate);
}

// ---- passes ----

void BlockGridController::SetStateOrder() {
    ReleaseBlock();
    // CheckStateChange compares this count with the one after the pass to see whether anything
    // happened.
    round.startChanges = blockGridModel->ChangeCount();
    round.startState = blockGridModel->ToString();
    const int kanjiNeeded = KanjiQueue::GetNumKanjiToNextLevel();
    const int wordsNeeded = KanjiQueue::GetNumWordsToNextLevel();
    // Bonus words through the landed block, or a level that lacks only words, put the word search
    // first; a level that lacks only kanji puts kanji first. Otherwise chance decides, so with 2
    // kanji and 1 word needed either may come first.
    if (AreBonusWordsThroughControlledBlock() || (kanjiNeeded < 1 && wordsNeeded > 0)) {
        round.checkKanjiFirst = false;
    } else if (wordsNeeded < 1 && kanjiNeeded > 0) {
        round.checkKanjiFirst = true;
    } else {
        round.checkKanjiFirst = engine::Random::Range(0, 2) == 0;
    }
    ++round.iterationCount;
    round.gameplayState = round.checkKanjiFirst ? State::CHECK_KANJI : State::CHECK_WORDS;
}

// A search's completion belongs to its pass: a restart or a time-out in between drops it.
void BlockGridController::CheckKanji() {
    ReleaseBlock();
    WaitForSearch<KanjiContainer>(
        [this](BlockGridModel::KanjiCallback done) {
            blockGridModel->FindAllCompoundKanjiInGrid_Async(*roundWork, std::move(done));
        },
        &BlockGridController::CheckKanji_Async);
}

void BlockGridController::CheckWords() {
    // A bomb that was not used during the fall is used up here, before the search reads the grid.
    if (round.shouldLaunchBomb) {
        ConsumeBombEffect();
    }
    ReleaseBlock();
    if (!CheckLimitBreak()) {
        return;  // a full break holds the round until its payout starts the search
    }
    WaitForSearch<WordContainer>(
        [this](BlockGridModel::WordCallback done) {
            blockGridModel->FindWordsInGrid_Async(*roundWork, BonusWords(), std::move(done));
        },
        &BlockGridController::CheckWords_Async);
}

template <typename Found>
void BlockGridController::WaitForSearch(
    const std::function<void(std::function<void(const std::optional<Found>&)>)>& search,
    engine::Routine (BlockGridController::*resolve)(std::optional<Found>)) {
    round.waitTime = 0;
    // Set before the search starts, so if the search completes at once, the state chosen by its
    // result is not overwritten with WAITING.
    round.gameplayState = State::WAITING;
    // The step wrapped by InThisRound takes no argument, so the result travels in this shared
    // slot, filled just before the step is called.
    auto found = std::make_shared<std::optional<Found>>();
    const auto start = InThisRound(
        [this, found, resolve] { roundWork->StartRoutine((this->*resolve)(std::move(*found))); });
    search([found, start](const std::optional<Found>& result) {
        *found = result;
        start();
    });
    round.transitionTime = 0;
}

void BlockGridController::Waiting() {
    round.waitTime += engine::Time::deltaTime;
    // A search that does not answer within the limit is given up, and the pass starts over from
    // SET_STATE_ORDER, so the round cannot hang here.
    if (round.waitTime >= waitTimeLimit) {
        round.waitTime = 0;
        ++generation;  // the late completion of the abandoned search is dropped
        roundWork->StopAllRoutines();
        round.waits = {};
        round.gameplayState = State::SET_STATE_ORDER;
    }
}

// Moves the grid down by one step when the interval has passed. It returns true only in the call
// that finds nothing left to fall; a call between two steps returns false, so the settle states
// simply keep calling it.
bool BlockGridController::SettleStep(bool withDropSound) {
    bool settled = false;
    if (round.transitionTime >= round.settleTransitionInterval) {
        round.transitionTime = 0;
        settled = blockGridModel->ApplyGravityForOneFrame();
        if (!settled) {
            if (withDropSound && services.sounds) {
                services.sounds->Play(RoundSounds::Cue::DROP, 0);
            }
            UpdateBlocksFromModel();
        }
        // Only the first step waits for the interval that was set beforehand; those after it run
        // at the fast one.
        round.settleTransitionInterval = fastTransitionInterval;
    }
    round.transitionTime += engine::Time::deltaTime;
    return settled;
}

void BlockGridController::SettleAfterKanji() {
    ReleaseBlock();
    if (round.limitMeter.limitMeterHeight >= LimitMeter::MAX_COMPOSITE_BLOCKS &&
        round.transitionTime >= round.settleTransitionInterval) {
        round.gameplayState = State::CHECK_WORDS;  // the full break comes before any gravity
        return;
    }
    if (SettleStep(false)) {
        // When kanji went first, the words of this pass are still to come; otherwise both searches
        // are done and the pass can be judged.
        round.gameplayState =
            round.checkKanjiFirst ? State::CHECK_WORDS : State::CHECK_STATE_CHANGE;
    }
}

void BlockGridController::SettleAfterWords() {
    ReleaseBlock();
    // Adds one kanji per frame, so a count of 3 takes three frames. If settling ends sooner, the
    // rest wait in the round until this state runs again.
    if (round.powerupActions.numLuckyKanjiToAdd > 0) {
        AddWordmakingKanjiToQueue();
        --round.powerupActions.numLuckyKanjiToAdd;
    }
    if (SettleStep(true)) {
        round.gameplayState =
            round.checkKanjiFirst ? State::CHECK_STATE_CHANGE : State::CHECK_KANJI;
    }
}

void BlockGridController::CheckStateChange() {
    ReleaseBlock();
    // The order of these tests matters: waiting powerups go first, since they may still change the
    // grid before a taken spawn cell ends the game.
    if (!round.powerupActions.poweredUpBlocksToActivate.empty()) {
        round.gameplayState = State::ACTIVATE_POWERUP;
    } else if (blockGridModel->GetBlock(spawnPosition.x, spawnPosition.y)) {
        Prefs::SetInt("numberOfGames", Prefs::GetInt("numberOfGames", 0) + 1);
        // Stays set until the next Spawn clears it.
        isGameCountIncremented = true;
        round.gameplayState = State::SHOWING_AD;
    } else if (blockGridModel->ChangeCount() == round.startChanges) {
        // Nothing changed since SetStateOrder, so the grid is stable and play can go on.
        round.gameplayState = OpenPicks() ? State::POWERUP_BLOCK_CHOOSE : State::SPAWN;
    } else {
        // A change may have brought new matches together, so another pass follows, and passes
        // repeat until one changes nothing.
        round.gameplayState = State::SET_STATE_ORDER;
    }
    round.skipToNextSpawn = false;
}

void BlockGridController::GameOver() {
    DisableAllCallouts(true);
    ReleaseBlock();
    // RunState is no longer called after this, so the game ends once and not on each frame.
    isRunning = false;
    if (services.host) {
        services.host->EndGame(CurrentRoundScore());
    }
    SaveGameState();
}

// ---- tutorial ----

void BlockGridController::AddTutorialWordToQueue(float delay) {
    // The step is tied to the round now, before the wait, so a restart during the delay keeps the
    // words out of the new queue. A literal without a kanji is skipped.
    roundWork->StartRoutine(
        [delay, step = InThisRound([this] {
                    for (const char* literal : {"自", "明"}) {
                        if (const std::optional<Kanji> kanji = KanjiControl::CreateKanji(literal)) {
                            kanjiQueue->InsertIntoBeginningOfQueue(kanji->Index(), false);
                        }
                    }
                })]() -> engine::Routine {
            co_await engine::Wait(delay);
            step();
        });
}

}  // namespace zorvane
