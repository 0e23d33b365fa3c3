/*
 * Turns a fired power-up into grants, announcements and a sweep of cells spread over frames, and
 * gives out store power-ups from the player's stock. ActivateSpecialAttack puts the sweep into the
 * round's value and stops the round; Update then advances it on frames of play until AdvanceSweep
 * finds it done and starts the round again. The hint markers live in the same RoundState and move
 * in the same Update, after the sweep. The methods reach the round through blockGridController,
 * which For sets, so a controller is to be obtained through For.
 */
#include "src/grid/controller/SpecialAttackController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/sys/Analytics.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/controller/round/PowerupActivation.h"
#include "src/grid/controller/round/PowerupFinder.h"
#include "src/grid/controller/round/RoundHost.h"
#include "src/grid/controller/round/RoundScore.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/controller/round/RoundTutorial.h"
#include "src/grid/model/PowerupTexts.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/grid/model/TrophyCounts.h"
#include "src/language/DBManager.h"
#include "src/language/KanjiControl.h"

#include <algorithm>

namespace zorvane {

using Outcome = PowerupSweep::Outcome;
using Type = SpecialAttackAction::SpecialAttackType;

namespace {

// The catalogue power-up a store power-up flies in: the one of that kind (and strength).
std::optional<Kanji> CataloguePowerup(Type type, int strength = 0) {
    // Takes the first entry whose kind and strength both match; the default strength finds one
    // with a counter of 0. With no match, LaunchStorePowerup announces the power-up without a
    // fly-in.
    for (const auto& [index, action] : SpecialAttackModel::SpecialAttackDictionary) {
        if (action.attackType == type && action.counter == strength) {
            return KanjiControl::CreateKanji(index);
        }
    }
    return std::nullopt;
}

}  // namespace

SpecialAttackController& SpecialAttackController::For(BlockGridController& round) {
    // The kanji tables are loaded once the round asks.
    TrophyCounts::Load();
    if (SpecialAttackController* own = round.node().GetComponent<SpecialAttackController>()) {
        return *own;
    }
    SpecialAttackController& made = round.node().AddComponent<SpecialAttackController>();
    // Until this is set, Update finds no round and returns. Other methods use the reference
    // without a test, so it has to be set before the component is handed out.
    made.blockGridController = round;
    return made;
}

// ---- firing ----

bool SpecialAttackController::ActivateSpecialAttack(const PowerupContainer& powerupContainer) {
    BlockGridController& round = *blockGridController;
    const KanjiBlockPtr& source = powerupContainer.locationBlock;
    const SpecialAttackAction* action = SpecialAttackModel::Find(powerupContainer.powerupKanji);
    // Tests the record against the grid as it is now: by the time a pending power-up fires, its
    // block can be gone or another can stand in its cell. This comes before the counter goes up,
    // so a power-up that did not fire is not counted.
    if (!action || !source || !round.HasLiveObject(source) ||
        round.Model().GetBlock(source->gridPosition.x, source->gridPosition.y) != source) {
        return false;
    }
    const Kanji& powerup = powerupContainer.powerupKanji;
    SpecialAttackModel::IncrementSpecialAttackCounter(powerup);
    PowerupActivation::Effect effect =
        PowerupActivation::Activate(round.Value(), *action, powerup, source, round.Model());
    if (effect.explain) {
        if (const std::optional<std::string> text =
                PowerupTexts::CatalogueExplanation(action->attackType)) {
            Explain(powerup.Literal(), *text);
        }
    }
    if (effect.tripleNext) {
        SetToTripleNextMode();
    }
    if (effect.doubleBonus) {
        SetToDoubleBonusWordMode();
    }
    if (effect.slowDown) {
        round.SetSlowdown();
    }
    FlyInKanji(powerup);
    Sound(RoundSounds::Cue::POWERUP);
    // The sweep goes last: starting it stops the round, and it is moved out of `effect` here.
    StartSweep(std::move(effect.sweep));
    return true;
}

RoundEvents& SpecialAttackController::Events() {
    return blockGridController->Events();
}

const RoundServices& SpecialAttackController::Services() const {
    return blockGridController->services;
}

void SpecialAttackController::Sound(RoundSounds::Cue cue) {
    if (RoundSounds* sounds = Services().sounds) {
        sounds->Play(cue, 0);
    }
}

void SpecialAttackController::Explain(const std::string& literal, const std::string& text) {
    Events().PowerupExplained(literal, text);
}

void SpecialAttackController::FlyInKanji(const Kanji& kanji, float time) {
    const PowerupTexts::Speech speech = PowerupTexts::FlyInSpeech(kanji);
    if (RoundSounds* sounds = Services().sounds) {
        sounds->Speak(speech.phrase, speech.language);
    }
    Events().PowerupFlownIn(kanji, time);
}

void SpecialAttackController::SetToTripleNextMode() {
    bool& triple = blockGridController->Value().isNextDisplayTripleMode;
    if (!triple) {
        triple = true;
        Events().PreviewTripled();
    }
}

void SpecialAttackController::SetToDoubleBonusWordMode() {
    if (WordBonusController* bonus = WordBonusController::current.Get()) {
        bonus->SetNumberOfConcurrentBonusWords(2, false);
    }
}

// ---- sweeping ----

// The round stands still from the sweep's start (and only then) to its end.
void SpecialAttackController::StartSweep(PowerupSweep sweep) {
    // The other half of this pair is StartRunning in AdvanceSweep; a sweep dropped without
    // reaching it would leave the round stopped.
    BlockGridController::isRunning = false;
    RoundState& value = blockGridController->Value();
    // A frame sweeps at most one group, and a direction source's fly-off with it.
    size_t largest = 0;
    for (const std::vector<GridPosition>& group : sweep.groups) {
        largest = std::max(largest, group.size());
    }
    // Room for the fullest frame: with groups of 1, 4 and 8 cells this reserves 9, so the frames
    // that follow need not grow the list.
    swept.reserve(largest + 1);
    value.sweep = std::move(sweep);
    Events().SweepStarted(*value.sweep);
}

void SpecialAttackController::Update() {
    BlockGridController* round = blockGridController.Get();
    // Without a host service the round counts as playing. While a host says it is not, neither the
    // sweep nor the markers move, so both go on later from where they stopped.
    if (!round || (round->services.host && !round->services.host->IsPlaying())) {
        return;
    }
    RoundState& value = round->Value();
    if (value.sweep) {
        AdvanceSweep(value);
    }
    if (value.hintMarkers.IsRunning()) {
        AdvanceMarkers(value);
    }
}

void SpecialAttackController::AdvanceSweep(RoundState& value) {
    BlockGridController& round = *blockGridController;
    PowerupSweep& sweep = *value.sweep;
    sweep.Advance(engine::Time::deltaTime, round.Model(), swept);
    // Nothing called from this loop may start another sweep: StartSweep replaces the one `sweep`
    // refers to and may move the storage of `swept`.
    for (const PowerupSweep::Swept& cell : swept) {
        if (cell.startsRing) {
            round.ShakeGrid();
        }
        switch (cell.outcome) {
            case Outcome::OUTSIDE:
                // Goes straight to the next cell, so a cell outside the grid scores nothing and
                // sends no CellSwept. An empty cell scores nothing either, but is still announced.
                continue;
            case Outcome::EMPTY:
                break;
            case Outcome::SOURCE:
            case Outcome::CLEARED:
                Score(cell.points, cell.cell);
                round.TakeOutBlock(cell.block, cell.outcome == Outcome::SOURCE);
                break;
            case Outcome::CHAINED:
                Score(cell.points, cell.cell);
                // A chained block is not taken out here but queued with its own kanji, to fire as
                // a power-up itself.
                round.AddToActivatedPoweredUpList({cell.block, cell.block->kanji});
                break;
            case Outcome::FLY_OFF:
                Score(cell.points, cell.cell);
                round.RemoveFromMergedBlockTracker(cell.block);
                break;
        }
        Events().CellSwept(cell, sweep);
    }
    if (!sweep.IsDone()) {
        return;
    }
    // `sweep` refers into value.sweep, so its kind and source are used before the reset. The reset
    // in turn comes before StartRunning, so the round does not start again with a finished sweep
    // still in its value.
    if (sweep.kind == PowerupSweep::Kind::DIRECTION) {
        round.TakeOutBlock(sweep.source, false);
    }
    value.sweep.reset();
    BlockGridController::StartRunning();
}

void SpecialAttackController::Score(int points, GridPosition cell) {
    if (RoundScore* score = Services().score) {
        score->AddPoints(points);
    }
    Events().Points(points, cell);
}

// ---- finding power-ups in the grid ----

std::vector<SpecialAttackController::PowerupContainer> SpecialAttackController::FindPowerupInGrid(
    bool powerupIfFound) {
    BlockGridController& round = *blockGridController;
    bool isNewlyPowered = false;
    std::vector<PowerupContainer> found = PowerupFinder::FindPowerupInGrid(
        round.Model(), [&round](const KanjiBlockPtr& block) { return round.HasLiveObject(block); },
        isNewlyPowered);
    // A block that had to be drawn is powered here, and only on request; with `powerupIfFound`
    // false it is returned as it is. front() relies on the finder having put the drawn block in
    // the list.
    if (isNewlyPowered && powerupIfFound) {
        round.SetPowered(found.front().locationBlock, true);
    }
    return found;
}

// ---- hint markers ----

bool SpecialAttackController::AreTutorialsDone() {
    RoundTutorial* tutorial = Services().tutorial;
    return !tutorial || tutorial->AreKanjiAndWordTutorialsDone();
}

void SpecialAttackController::StartHintMarkers(const KanjiBlockPtr& spawned) {
    RoundState& value = blockGridController->Value();
    if (value.hintMarkers.IsRunning()) {
        Events().HintMarkersCleared();
    }
    // Old markers go even when the new block gets none, so they cannot outlive the block they were
    // started for. Listeners are told only if markers were running.
    value.hintMarkers = {};
    if (HintMarkers::ShouldShowMarker(AreTutorialsDone(), value.blocksWithoutWordOrKanjiCounter,
                                      SpecialAttackModel::blockMarkerAppearanceCounter)) {
        value.hintMarkers.Start(spawned);
    }
}

void SpecialAttackController::AdvanceMarkers(RoundState& value) {
    BlockGridController& round = *blockGridController;
    const KanjiBlockPtr& falling = round.ControlledBlock();
    // Markers follow the block only during the controlled fall; in other states Advance gets null
    // in its place.
    const bool isFalling =
        falling && value.gameplayState == RoundState::GAMEPLAY_STATE::CONTROLLED_FALL;
    const HintMarkers::Step step = value.hintMarkers.Advance(
        round.Model(), isFalling ? falling : nullptr, AreTutorialsDone(),
        value.blocksWithoutWordOrKanjiCounter, SpecialAttackModel::blockMarkerAppearanceCounter);
    if (step.marked) {
        Events().HintMarked(*step.marked);
    }
    if (step.isCleared) {
        Events().HintMarkersCleared();
    }
    if (step.isChargeSpent) {
        Events().HintChargesShown(step.chargesShown);
    }
}

// ---- store power-ups ----

bool SpecialAttackController::CheckPowerupCount(STORE_POWERUP powerup) {
    if (!DBManager::GetInstance()) {
        return false;
    }
    const std::string& item = StorePowerups::reversePowerupDic.at(powerup);
    const int count = StorePowerups::GetOwnedCount(powerup);
    // Sent before the stock is tested, so a press with 0 left is recorded too. The count is the
    // one before this use is taken off.
    engine::Analytics::CustomEvent(
        "StorePowerupButton",
        {{"powerup", std::string(StorePowerups::NameOf(powerup))}, {"numRemaining", count}});
    if (count <= 0) {
        if (RoundScore* score = Services().score) {
            score->ShowCoinsEarned(
                0, "You're out of this item! Click here to go to the store to get more!", 0, 0);
        }
        return false;
    }
    DBManager::AddPlayerData(item, -1);
    return true;
}

void SpecialAttackController::LaunchStorePowerup(STORE_POWERUP powerup) {
    BlockGridController& round = *blockGridController;
    const WordBonusController* bonus = WordBonusController::current.Get();
    // Tested before CheckPowerupCount, so asking for a mode that is already on costs no stock:
    // SetToDoubleBonusWordMode asks for 2 concurrent words, and with 2 running another double
    // bonus is refused.
    const bool refused =
        (powerup == STORE_POWERUP::DOUBLE_BONUS && bonus && bonus->numConcurrentBonusWords > 1) ||
        (powerup == STORE_POWERUP::NEXT && round.Value().isNextDisplayTripleMode);
    if (refused || !CheckPowerupCount(powerup)) {
        Sound(RoundSounds::Cue::CANCEL);
        return;
    }
    Sound(RoundSounds::Cue::POWERUP);
    RoundState::PowerupActions& grants = round.Value().powerupActions;
    const auto announce = [this, powerup](std::optional<Kanji> kanji) {
        if (const auto explanation = PowerupTexts::StoredExplanation(powerup)) {
            Explain(explanation->title, explanation->message);
        }
        if (kanji) {
            FlyInKanji(*kanji);
        }
    };
    switch (powerup) {
        case STORE_POWERUP::SWAP_1:
        case STORE_POWERUP::SWAP_3:
        case STORE_POWERUP::SWAP_5:
            grants.setSwap = true;
            // Grants add up with what is left from earlier ones: with 1 swap unused, SWAP_3 makes
            // it 4.
            grants.numSwaps += powerup == STORE_POWERUP::SWAP_1   ? 1
                               : powerup == STORE_POWERUP::SWAP_3 ? 3
                                                                  : 5;
            break;
        case STORE_POWERUP::REMOVE_1:
        case STORE_POWERUP::REMOVE_3:
        case STORE_POWERUP::REMOVE_5:
            grants.setManualDestroy = true;
            grants.numKanjiToDestroy += powerup == STORE_POWERUP::REMOVE_1   ? 1
                                        : powerup == STORE_POWERUP::REMOVE_3 ? 3
                                                                             : 5;
            break;
        case STORE_POWERUP::NEXT:
            announce(KanjiControl::CreateKanji(510));
            SetToTripleNextMode();
            break;
        case STORE_POWERUP::SLOW_DOWN:
            announce(KanjiControl::CreateKanji(1148));
            round.SetSlowdown();
            break;
        case STORE_POWERUP::SHOW_ARROWS:
            announce(CataloguePowerup(Type::SHOW_ARROWS, 7));
            SpecialAttackModel::blockMarkerAppearanceCounter += 5;
            break;
        case STORE_POWERUP::LUCKY:
            announce(KanjiControl::CreateKanji(342));
            round.AddNumLuckyKanji(5);
            SpecialAttackModel::blockMarkerAppearanceCounter += 5;
            break;
        case STORE_POWERUP::DOUBLE_BONUS:
            announce(KanjiControl::CreateKanji(2));
            SetToDoubleBonusWordMode();
            break;
        // Values without a case of their own launch a bomb, explained by text with no kanji flown
        // in. A new store power-up needs its own case or it ends up here.
        default:
            announce(std::nullopt);
            round.SetBombForLaunch();
            break;
    }
}

}  // namespace zorvane
