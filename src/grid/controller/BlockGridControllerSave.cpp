/*
 * Writes the running round to the preferences and builds it up again from there. Saving copies the
 * round into a SavedRound, turns that into a tree, encodes it with the current password and stores
 * the string under gameDataKey; loading takes the same path backwards and turns down a damaged
 * round before the controller is changed. The background save, the blocking save and the clear
 * share one SaveLine, whose numbers keep an older round from replacing a newer one. Restoring
 * depends on order: blocks enter the grid first, because the falling block and pending power-ups
 * are saved as cells and looked up there.
 */
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/WorkerHop.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/controller/round/RoundHost.h"
#include "src/grid/controller/round/RoundScore.h"
#include "src/grid/controller/round/SavedRound.h"
#include "src/language/DBManager.h"
#include "src/language/KanjiControl.h"

#include <algorithm>
#include <limits>

namespace zorvane {

using engine::Prefs;
using State = BlockGridController::GAMEPLAY_STATE;

// Saves are numbered as they start; a clear or a slow save counts as one too. Only a save
// newer than the newest stored one stores.
struct BlockGridController::SaveLine {
    // True from the start of a background save until its routine ends; the blocking save neither
    // reads nor sets it.
    bool inFlight = false;
    // A request that came in during a running save. It is a flag and not a count, so three
    // requests in that time lead to one more pass.
    bool again = false;
    uint64_t started = 0;
    // Never exceeds `started`, since MayStore is handed only numbers drawn from Next. Next begins
    // at 1, so the first save passes the check against 0.
    uint64_t newestStored = 0;

    uint64_t Next() { return ++started; }
    // Claims the right to store as well as testing it, so the caller must store after a true
    // answer. If save 3 is still encoding when a clear draws 4 and claims it, save 3 then finds 3
    // <= 4 and is dropped.
    bool MayStore(uint64_t number) {
        if (number <= newestStored) {
            return false;
        }
        newestStored = number;
        return true;
    }
};

namespace {

// Frees the line for the next save however the routine ends (also when it is stopped).
struct InFlight {
    // Keeps the SaveLine alive that `flag` points into. The destructor body runs before the
    // members are destroyed, so the flag is still there when it is written.
    std::shared_ptr<void> line;
    bool* flag;
    ~InFlight() { *flag = false; }
};

// Checks the kanji indexes when SavedRound::FromTree reads a stored round. Index 0 is refused
// without asking KanjiControl.
bool IsKnownKanji(int kanjiIndex) {
    return kanjiIndex != 0 && KanjiControl::CanCreateKanji(kanjiIndex);
}

}  // namespace

// The line is created by the first save or clear, so a controller without one is not saving.
bool BlockGridController::IsSaving() const {
    return saveLine && saveLine->inFlight;
}

// Returns before the round is stored: the routine copies it, encodes it on a worker and stores it
// back on the main thread. At most one such routine runs at a time.
void BlockGridController::SaveGameState() {
    if (!saveLine) {
        saveLine = std::make_shared<SaveLine>();
    }
    if (saveLine->inFlight) {
        saveLine->again = true;  // the running save picks the round up again when it ends
        return;
    }
    saveLine->inFlight = true;
    StartRoutine([this, line = saveLine]() -> engine::Routine {
        const InFlight hold{line, &line->inFlight};
        do {
            // Cleared before the copy is taken, so a request that arrives while this pass encodes
            // sets it again and gets a pass with a fresh copy.
            line->again = false;
            // Drawn together with the copy, so the order of the numbers is the order of the
            // captured rounds, not the order in which encoding ends.
            const uint64_t number = line->Next();
            // Only the copy is taken here; the tree is built with the rest off the main thread.
            const SavedRound saved = CaptureRound();
            // Read before the hop, so the worker uses only local values and does not touch the
            // controller or DBManager.
            const std::string password = DBManager::CurrentPassword();
            co_await engine::ToWorker();
            const std::optional<std::string> stored = SavedRound::Encode(saved.ToTree(), password);
            // SaveLine has no lock, so its counters and the preferences are touched only after the
            // hop back.
            co_await engine::ToMain();
            if (!stored) {
                LOG_WARNING(Round, "the round could not be written; the last save stays");
            } else if (line->MayStore(number)) {
                Prefs::SetString(gameDataKey, *stored);
            }
        } while (line->again);
    });
}

// Does the whole save on the calling thread and returns true only if Prefs::Save reports success.
// It does not wait for a background save; the higher number it draws makes that one's result
// stale.
bool BlockGridController::SaveGameState_Blocking() {
    const auto show = [this](const std::string& message) {
        if (warningMessage) {
            warningMessage->text = message;
        }
    };
    show("Slow save commencing. Please wait...");
    if (!saveLine) {
        saveLine = std::make_shared<SaveLine>();
    }
    const std::optional<std::string> stored =
        SavedRound::Encode(SaveToJSON(), DBManager::CurrentPassword());
    bool saved = false;
    // The number is drawn only after encoding has worked. A failed encoding therefore leaves a
    // background save free to store its own result.
    if (stored && saveLine->MayStore(saveLine->Next())) {
        Prefs::SetString(gameDataKey, *stored);
        saved = Prefs::Save();
    }
    show(saved ? "Slow save successful."
               : "Slow save not successful. Email " + engine::Settings::Get("links.supportMail"));
    return saved;
}

// Does not stop a running save, only outdates the pass in progress. A pass that starts after the
// clear draws a higher number and can store again.
void BlockGridController::ClearSaveData() {
    if (!saveLine) {
        saveLine = std::make_shared<SaveLine>();
    }
    saveLine->MayStore(saveLine->Next());  // a save under way now holds an older round
    Prefs::SetString(gameDataKey, "");
}

JSONNode BlockGridController::SaveToJSON() const {
    return CaptureRound().ToTree();
}

// Gives nullopt both when nothing is stored and when decoding fails; only the second is logged,
// with the reason from Decode.
std::optional<JSONNode> BlockGridController::LoadGameStateToJSON() {
    const std::string stored = Prefs::GetString(gameDataKey, "");
    if (stored.empty()) {
        return std::nullopt;
    }
    std::string problem;
    std::optional<JSONNode> tree =
        SavedRound::Decode(stored, DBManager::CurrentPassword(), problem);
    if (!tree) {
        LOG_WARNING(Round, "JSON exception - sending null. Message: {}", problem);
    }
    return tree;
}

// Copies the round in one go without suspending, so all fields belong to the same moment. Blocks
// are noted by cell instead of by pointer, and a missing service leaves its fields at the defaults
// of SavedRound.
SavedRound BlockGridController::CaptureRound() const {
    SavedRound saved;
    if (services.score) {
        saved.score = services.score->CurrentScore();
    }
    // Stored as a plain number; ApplySavedRound casts it back and LoadFromJSON compares it with
    // GAME_OVER, so renumbering the enum changes the meaning of existing saves.
    saved.gamePlayState = static_cast<int>(round.gameplayState);
    saved.skipToNextSpawn = round.skipToNextSpawn;
    saved.startState = round.startState;
    saved.checkKanjiFirst = round.checkKanjiFirst;
    if (kanjiQueue) {
        saved.isAllHard = kanjiQueue->isAllHard;
        saved.indexQueue = kanjiQueue->ToIndexList();
    }
    // Only blocks the grid holds where they say they are: anything else would come back as a
    // block the searches never see.
    for (const KanjiBlockPtr& block : blocks) {
        const GridPosition at = block->gridPosition;
        if (blockGridModel->GetBlock(at.x, at.y) == block) {
            saved.kanjiBlocks.push_back(
                {at, block->kanji.Index(), block->GetComponentCount(), block->isPoweredUp});
        }
    }
    saved.nextDisplayTripleMode = round.isNextDisplayTripleMode;
    if (const WordBonusController* bonus = WordBonusController::current.Get()) {
        saved.bonusWord = bonus->GetBonusWordSaveString();
    }
    const PowerupActions& powerupActions = round.powerupActions;
    for (const PowerupContainer& pending : powerupActions.poweredUpBlocksToActivate) {
        // A pending power-up is saved through the cell of its block, so one whose block is gone is
        // left out.
        if (HasLiveObject(pending.locationBlock)) {
            saved.poweredUpBlocksToActivate.push_back(
                {pending.locationBlock->gridPosition, pending.powerupKanji.Index()});
        }
    }
    saved.setSwap = powerupActions.setSwap;
    saved.numSwaps = powerupActions.numSwaps;
    saved.setManualDestroy = powerupActions.setManualDestroy;
    saved.numToDestroy = powerupActions.numKanjiToDestroy;
    saved.slowdownPowerupScoreOverride = round.slowdownPowerupScoreOverride;
    if (controlledBlock && HasLiveObject(controlledBlock)) {
        saved.controlledBlock = controlledBlock->gridPosition;
    }
    // The normal interval is saved, not the one in force, so a round saved during a fast drop
    // resumes at normal speed.
    saved.normalTransitionInterval = round.normalTransitionInterval;
    saved.comboCounter = round.comboCounter;
    CaptureLimitMeter(saved);
    if (services.host) {
        services.host->CaptureColorSwaps(saved.firstColorSwap, saved.secondColorSwap);
    }
    return saved;
}

// Resumes the stored round or fills the queue for a new one. A missing, undecodable, damaged or
// finished round takes the second way. `kanjiQueue` must be set before the call, as both ways use
// it.
void BlockGridController::LoadFromJSON(bool /*loadFromNewLogin*/) {
    std::optional<SavedRound> saved;
    if (const std::optional<JSONNode> tree = LoadGameStateToJSON()) {
        std::string problem;
        saved = SavedRound::FromTree(*tree, IsKnownKanji, problem);
        // Checks every saved cell before a single block is placed, so a clash leaves the grid as
        // it was. `saved` is tested first in the condition because the body may reset it, which
        // ends the loop.
        for (size_t i = 0; saved && i < saved->kanjiBlocks.size(); ++i) {
            const GridPosition at = saved->kanjiBlocks[i].gridPosition;
            if (blockGridModel->GetBlock(at.x, at.y)) {
                problem = "the grid already holds a block at " + at.ToString();
                saved.reset();
            }
        }
        if (!saved) {
            LOG_WARNING(Round, "the saved round is damaged, a new round starts: {}", problem);
        } else if (saved->gamePlayState == static_cast<int>(State::GAME_OVER)) {
            // The player has seen it end: nothing to resume or restart, Continue plays anew.
            saved.reset();
            ClearSaveData();
            if (services.host) {
                services.host->ArrangeMenu();
            }
        }
    }
    if (!saved) {
        kanjiQueue->FillQueue(5);
        return;
    }
    ApplySavedRound(*saved);
}

// Expects a round that LoadFromJSON has checked. The state is set before the falling block is
// settled, and blocks and queue are in place before the steps that read them.
void BlockGridController::ApplySavedRound(const SavedRound& saved) {
    if (services.host) {
        services.host->RestoreColorSwaps(saved.firstColorSwap, saved.secondColorSwap);
        services.host->ArrangeMenu();  // shows Restart, since a round exists
    }
    if (services.score) {
        services.score->RestoreScore(saved.score);
    }
    round.gameplayState = static_cast<GAMEPLAY_STATE>(saved.gamePlayState);
    round.skipToNextSpawn = saved.skipToNextSpawn;
    round.startState = saved.startState;
    round.checkKanjiFirst = saved.checkKanjiFirst;
    kanjiQueue->isAllHard = saved.isAllHard;
    RestoreBlocks(saved);
    RestoreLimitMeter(saved);
    // A pass saved half-way compares with the dump of its start; the count only knows changes
    // since the restore.
    round.startChanges = saved.startState == blockGridModel->ToString()
                             ? blockGridModel->ChangeCount()
                             : std::numeric_limits<uint64_t>::max();
    // Must come before RestorePreview, which shows the next three entries of this queue.
    kanjiQueue->SetIndexList(saved.indexQueue);
    // Raised ahead of RestorePreview as well, since the preview also passes on
    // GetNumPowerupsAtopQueue().
    if (saved.isNextSpawnPoweredUp) {
        Prefs::SetInt("numpowerupsatopqueue", GetNumPowerupsAtopQueue() + 1);
    }
    RestorePreview(saved);
    RestorePowerupActions(saved);
    round.slowdownPowerupScoreOverride = saved.slowdownPowerupScoreOverride;
    RestoreControlledBlock(saved);
    // The falling block goes on at the saved speed, not at the start speed.
    round.normalTransitionInterval = saved.normalTransitionInterval;
    SetTransitionInterval(saved.normalTransitionInterval);
    round.comboCounter = saved.comboCounter;
    round.transitionTime = 0;
    // RestoreControlledBlock opens a callout whatever the state is, so outside a controlled fall
    // the callouts are disabled and the block is released again.
    if (round.gameplayState != State::CONTROLLED_FALL) {
        DisableAllCallouts(true);
        ReleaseBlock();
    } else if (controlledBlock) {
        events->ControlTaken(controlledBlock);
    }
    RestoreBonusWords(saved);
}

// Each block gets its component count and power-up flag before AddBlock and the Restored event, so
// listeners see it complete. If CreateKanji yields nothing, a default Kanji stands in.
void BlockGridController::RestoreBlocks(const SavedRound& saved) {
    for (const SavedRound::Block& entry : saved.kanjiBlocks) {
        KanjiBlockPtr block = NewBlock(
            KanjiControl::CreateKanji(entry.kanjiIndex).value_or(Kanji()), entry.gridPosition);
        block->ManuallySetComponentCount(entry.componentCount);
        block->isPoweredUp = entry.isPoweredUp;
        AddBlock(block);
        events->Restored(block);
    }
}

// Reports a block still held as landed before letting go of it, then looks up the saved one. A
// negative coordinate, such as (-1, 4), means that no block was falling; an empty cell also leaves
// `controlledBlock` null.
void BlockGridController::RestoreControlledBlock(const SavedRound& saved) {
    if (controlledBlock) {
        events->Landed(controlledBlock);
    }
    controlledBlock = nullptr;
    if (saved.controlledBlock.x < 0 || saved.controlledBlock.y < 0) {
        return;
    }
    if (KanjiBlockPtr falling = BlockAt(saved.controlledBlock)) {
        controlledBlock = falling;
        events->CalloutOpened(falling);
    }
}

void BlockGridController::RestorePreview(const SavedRound& saved) {
    round.isNextDisplayTripleMode = saved.nextDisplayTripleMode;
    if (kanjiQueue) {
        events->QueueRestored(kanjiQueue->GetNextInQueue(3), GetNumPowerupsAtopQueue(),
                              saved.nextDisplayTripleMode);
    }
}

// Needs RestoreBlocks to have run, since each pending power-up finds its block by cell. Entries
// are appended to what the list already holds, and the counts and flags are set before OpenPicks
// is called.
void BlockGridController::RestorePowerupActions(const SavedRound& saved) {
    PowerupActions& powerupActions = round.powerupActions;
    for (const SavedRound::Powerup& pending : saved.poweredUpBlocksToActivate) {
        powerupActions.poweredUpBlocksToActivate.push_back(
            {blockGridModel->GetBlock(pending.gridPosition.x, pending.gridPosition.y),
             KanjiControl::CreateKanji(pending.powerupKanjiIndex).value_or(Kanji())});
    }
    powerupActions.numSwaps = saved.numSwaps;
    powerupActions.numKanjiToDestroy = saved.numToDestroy;
    powerupActions.setSwap = saved.setSwap;
    powerupActions.setManualDestroy = saved.setManualDestroy;
    // Open picks come back open; removals win when both were open, as the later one.
    OpenPicks();
}

// A round saved without a bonus word gets a new one, with the number of concurrent words set to
// one beforehand.
void BlockGridController::RestoreBonusWords(const SavedRound& saved) {
    WordBonusController* bonus = WordBonusController::current.Get();
    if (!bonus) {
        return;
    }
    if (saved.bonusWord.empty()) {
        bonus->SetNumberOfConcurrentBonusWords(1, false);
        bonus->SetNewBonusWords(true);
    } else {
        bonus->ManuallySetBonusWord(saved.bonusWord);
    }
}

// Turns a block without a live object into null, so callers need only one test.
KanjiBlockPtr BlockGridController::BlockAt(GridPosition cell) const {
    KanjiBlockPtr block = blockGridModel->GetBlock(cell.x, cell.y);
    return HasLiveObject(block) ? block : nullptr;
}

}  // namespace zorvane
