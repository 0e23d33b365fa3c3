/*
 * Turns the number of merged blocks into limit breaks: it repaints the meter, locks its cells one
 * by one and pays out when a limit is reached. CheckLimitBreak starts the break that is due,
 * LockToLimit leaves a wait in `round.waits.locks`, and OnMeterLocked pays once that wait is over,
 * either at once or through a bonus minigame that reports back later. A lower or middle break is
 * marked while the round goes on, whereas a full one holds the round until EndFullLimitBreak has
 * emptied the meter. Explosions take blocks out of the grid model, out of `blocks` and out of the
 * meter, and these three have to stay in step.
 */
#include "src/grid/controller/BlockGridController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/round/RoundOverlays.h"
#include "src/grid/controller/round/RoundScore.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/controller/round/SavedRound.h"
#include "src/grid/model/HeldBombs.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"

#include <algorithm>

namespace zorvane {

using engine::Prefs;
using State = BlockGridController::GAMEPLAY_STATE;
using PREBONUS_TYPE = RoundOverlays::PREBONUS;

namespace {

constexpr int POINTS_PER_COMPONENT = 100;
// Each break that starts adds this to the settle interval, on top of what is already there.
constexpr float BREAK_SETTLE_DELAY = 0.5f;
constexpr int DEFAULT_POWERUP = 174;
constexpr int FAST_POWERUP = 1942;

// The count appears twice, after the X and after the plus sign: 3 gives "X3" above "+3".
std::string DiamondText(int count) {
    const std::string n = std::to_string(count);
    return "<line-height=40>     <size=80>💎</size><size=20> </size><size=100>X" + n +
           "</size>\n\n<size=100> <sprite=\"Coin_glow_sprite\" name=\"Coin_glow_sprite\"></size>\n"
           "<size=150>   +" +
           n + "</size>";
}

// Each composite takes at most one random neighbour with it.
void KeepOneNeighbour(KanjiBlockList& region, const KanjiBlockPtr& centre) {
    // Drawn again for each pass because the region shrinks, so an index from an earlier size could
    // lie past the end. The caller passes two blocks or more, so the first draw has a range to
    // pick from.
    auto pick = [&region] { return engine::Random::Range(0, static_cast<int>(region.size())); };
    for (int picked = pick(); region.size() > 2; picked = pick()) {
        // A draw that hits the centre removes nothing and is repeated. A region of five that holds
        // the centre loses three others and ends as the centre and one neighbour.
        if (region[picked] != centre) {
            region.erase(region.begin() + picked);
        }
    }
}

// A minigame reopened for a restored break has paid its pre-bonus already.
int PreBonusOf(const LimitMeter& meter, LimitMeter::Break kind) {
    PREBONUS_TYPE pre = PREBONUS_TYPE::NONE;
    // The lower break has no pre-bonus at all. A full one brings POWERUP and the remaining kind
    // BLOCK, each only while the meter has not recorded it as paid.
    if (!meter.hasPaidPreBonus && kind != LimitMeter::Break::LOWER) {
        pre = kind == LimitMeter::Break::FULL ? PREBONUS_TYPE::POWERUP : PREBONUS_TYPE::BLOCK;
    }
    return static_cast<int>(pre);
}

}  // namespace

void BlockGridController::AddBomb() {
    HeldBombs::Add(1);
}

// The count lives in the preferences and not in `round`, so assigning a new round does not reset
// it by itself.
void BlockGridController::IncrementNumPowerupsAtopQueue() {
    Prefs::SetInt("numpowerupsatopqueue", GetNumPowerupsAtopQueue() + 1);
}

void BlockGridController::ConsumeBomb() {
    round.shouldLaunchBomb = true;
    events->BombSpent(CurrentRoundScore());
    HeldBombs::Add(-1);
}

// ---- counting ----

void BlockGridController::SetLimitMeterHeight(const KanjiBlockPtr&) {
    round.limitMeter.Recount();
    PaintLimitMeter(round.limitMeter.Counted());
}

void BlockGridController::RemoveFromMergedBlockTracker(const KanjiBlockPtr& kb) {
    if (!kb) {
        return;
    }
    round.limitMeter.Forget(kb);
    SetLimitMeterHeight(kb);
}

void BlockGridController::PaintLimitMeter(const KanjiBlockList& counted) {
    KanjiBlockList shown = counted;
    // Blocks on their way out become null and are not erased, so the others keep their place in
    // the list. The copy leaves the meter's own list as it was.
    for (KanjiBlockPtr& block : shown) {
        if (!HasLiveObject(block)) {
            block = nullptr;
        }
    }
    events->MeterChanged(round.limitMeter, shown);
}

void BlockGridController::ManuallySetLimitMeter() {
    const LimitMeter& meter = round.limitMeter;
    const LimitMeter::Break unpaid = meter.Unpaid();
    if (unpaid == LimitMeter::Break::NONE) {
        // With no payout pending, the locks are drawn at once from the height. The second limit is
        // tested first, since a height that reaches it would otherwise stop at the first limit's
        // branch.
        if (meter.limitMeterHeight >= LimitMeter::secondLimit) {
            events->MeterLocked(0, LimitMeter::secondLimit);
        } else if (meter.limitMeterHeight >= LimitMeter::firstLimit) {
            events->MeterLocked(0, LimitMeter::firstLimit);
        }
    }
    // Painted before a break is resumed, because resuming can pay and empty the meter within the
    // same call, and a later repaint would draw the old count over it.
    PaintLimitMeter(meter.Counted());
    if (unpaid == LimitMeter::Break::NONE) {
        return;
    }
    // The save caught a break before its payout: it locks and pays again, counted once.
    events->MeterLocked(0, meter.limitMinimum);
    // A full break resumes at its locking and not in StartFullLimitBreak, so the coin display and
    // the removal sound are not repeated.
    if (unpaid == LimitMeter::Break::FULL) {
        LockFullMeter();
    } else {
        StartLimitBreak(unpaid);
    }
}

void BlockGridController::CaptureLimitMeter(SavedRound& saved) const {
    const LimitMeter& from = round.limitMeter;
    SavedRound::LimitMeter& meter = saved.limitMeter;
    // The values are matched by position, so their order here has to follow the field order of
    // SavedRound::LimitMeter. The two lists start empty and are filled below.
    meter = {from.limitMeterHeight,
             from.limitMinimum,
             from.diamondCount,
             from.hasHitLowerLimit,
             from.hasHitMiddleLimit,
             from.isSettingLocks,
             from.hasPaidPreBonus,
             {},
             {}};
    const auto cells = [this](const KanjiBlockList& list) {
        std::vector<GridPosition> at;
        for (const KanjiBlockPtr& block : list) {
            const GridPosition cell = block->gridPosition;
            // A block is saved only while the grid still holds that same block in its cell.
            // Otherwise a block that has left could be restored as whichever block took its place.
            // The lists must hold no null, as each entry is dereferenced.
            if (blockGridModel->GetBlock(cell.x, cell.y) == block) {
                at.push_back(cell);
            }
        }
        return at;
    };
    meter.compositeBlocksAtLastLimitBreak = cells(from.compositeBlocksAtLastLimitBreak);
    meter.orderedListOfCompositeBlocks = cells(from.orderedListOfCompositeBlocks);
}

// The grid's blocks have to be restored first, because the lists are rebuilt by looking up their
// cells. A cell without a block is dropped, so a list can come back shorter than it was saved.
void BlockGridController::RestoreLimitMeter(const SavedRound& saved) {
    const SavedRound::LimitMeter& meter = saved.limitMeter;
    LimitMeter& to = round.limitMeter;
    to.limitMeterHeight = meter.limitMeterHeight;
    to.limitMinimum = meter.limitMinimum;
    to.diamondCount = meter.diamondCount;
    to.hasHitLowerLimit = meter.hasHitLowerLimit;
    to.hasHitMiddleLimit = meter.hasHitMiddleLimit;
    to.isSettingLocks = meter.isSettingLocks;
    to.hasPaidPreBonus = meter.hasPaidPreBonus;
    const auto blocksAt = [this](const std::vector<GridPosition>& cells) {
        KanjiBlockList list;
        for (const GridPosition cell : cells) {
            if (KanjiBlockPtr block = blockGridModel->GetBlock(cell.x, cell.y)) {
                list.push_back(std::move(block));
            }
        }
        return list;
    };
    to.compositeBlocksAtLastLimitBreak = blocksAt(meter.compositeBlocksAtLastLimitBreak);
    to.orderedListOfCompositeBlocks = blocksAt(meter.orderedListOfCompositeBlocks);
    // Comes last because it reads the fields set above and may resume a break straight away.
    ManuallySetLimitMeter();
}

// ---- breaks ----

bool BlockGridController::CheckLimitBreak() {
    LimitMeter& meter = round.limitMeter;
    if (meter.isSettingLocks) {
        return false;
    }
    const LimitMeter::Break due = meter.Due();
    if (due == LimitMeter::Break::NONE) {
        return true;
    }
    meter.Start(due);
    if (due == LimitMeter::Break::FULL) {
        StartFullLimitBreak();
    } else {
        StartLimitBreak(due);
    }
    round.checkKanjiFirst = false;
    round.blocksWithoutWordOrKanjiCounter = 0;
    round.settleTransitionInterval += BREAK_SETTLE_DELAY;
    // Read after the break has begun, so a break that holds the round already returns false in the
    // call that starts it, as the check at the top does on later calls.
    return !meter.isSettingLocks;
}

// Without the minigame the break pays out at once; with it, the minigame's end decides.
void BlockGridController::StartLimitBreak(LimitMeter::Break kind) {
    LockToLimit(LimitMeter::LimitOf(kind), kind);
}

void BlockGridController::PayLimitBreak(LimitMeter::Break kind) {
    // The merged blocks are looked up when the break is marked, not when it starts, so after a
    // bomb the mark is made with those that survived.
    const auto mark = [this, kind](bool afterMinigame) {
        round.limitMeter.Mark(kind, blockGridModel->FindMergedKanjiBlocks(), afterMinigame);
    };
    // Without the minigame a lower or middle break gives a power-up and no explosion, unlike the
    // full break, which explodes either way.
    if (!SettingsMenu::GetShowMinigame()) {
        AddRandomPowerupToQueue(false);
        mark(false);
        return;
    }
    // The round went on while the cells locked, so the minigame's end leaves its state.
    StartBonusMinigame(PreBonusOf(round.limitMeter, kind),
                       InThisRound([this, mark] { Explode([mark] { mark(true); }); }),
                       InThisRound([mark] { mark(true); }), this);
}

void BlockGridController::StartFullLimitBreak() {
    // The diamond count is shown before locking, since locking can run through to the emptying of
    // the meter in this same call.
    if (services.score) {
        services.score->ShowCoinsEarned(0.05f, DiamondText(round.limitMeter.diamondCount), 0, 70);
    }
    if (services.sounds) {
        services.sounds->Play(RoundSounds::Cue::BLOCK_REMOVAL, 0);
    }
    LockFullMeter();
}

void BlockGridController::LockFullMeter() {
    LockToLimit(LimitMeter::MAX_COMPOSITE_BLOCKS, LimitMeter::Break::FULL);
}

void BlockGridController::PayFullBreak() {
    if (!SettingsMenu::GetShowMinigame()) {
        // Each path through here has to end in EndFullLimitBreak, with or without a bomb, or the
        // round would stay held.
        Explode([this] {
            AddRandomPowerupToQueue(false);
            EndFullLimitBreak();
        });
        return;
    }
    StartBonusMinigame(PreBonusOf(round.limitMeter, LimitMeter::Break::FULL),
                       InThisRound([this] { Explode([this] { EndFullLimitBreak(); }); }),
                       InThisRound([this] { EndFullLimitBreak(); }), this);
}

void BlockGridController::Explode(const std::function<void()>& then) {
    // The blocks are looked up afresh in the grid. The powered ones are queued after the
    // explosion, so only blocks still standing are listed, and before `then`, which may empty the
    // meter and start the word search.
    ActivateBomb(blockGridModel->FindMergedKanjiBlocks(), 0, [this, then] {
        QueuePoweredBlocks();
        then();
    });
}

// The meter starts again from nothing and the held round goes on with its word search.
void BlockGridController::EndFullLimitBreak() {
    events->MeterEmptied();
    round.limitMeter.Empty(blockGridModel->FindMergedKanjiBlocks());
    CheckWords();
}

// One lock step a cell, the first one counted from the next frame; with none to lock the break
// goes on at once.
void BlockGridController::LockToLimit(int limit, LimitMeter::Break kind) {
    const int from = round.limitMeter.limitMinimum;
    events->MeterLocking(from, limit);
    // With a minimum of 10 and a limit of 15 there are five steps to wait for. A minimum already
    // at the limit leaves none, and the payout then runs inside this call.
    if (from >= limit) {
        OnMeterLocked(kind);
        return;
    }
    round.waits.locks.push_back(
        {RoundTimer::AfterFrame(engine::Time::frameCount,
                                {RoundWaits::lockStep, RoundTimer::Sum::EXACT, limit - from}),
         kind});
}

void BlockGridController::OnMeterLocked(LimitMeter::Break kind) {
    if (kind == LimitMeter::Break::FULL) {
        PayFullBreak();
    } else {
        PayLimitBreak(kind);
    }
}

// Every powered block is queued to fire; without one, a block of a power-up kanji is powered.
void BlockGridController::QueuePoweredBlocks() {
    KanjiBlockList powered;
    KanjiBlockList candidates;
    for (const KanjiBlockPtr& block : blockGridModel->GetAllKanjiBlocks()) {
        if (!HasLiveObject(block)) {
            continue;
        }
        if (block->isPoweredUp) {
            powered.push_back(block);
        } else if (SpecialAttackModel::IsPowerup(block->kanji)) {
            candidates.push_back(block);
        }
    }
    // With two powered blocks and three candidates, just the two are queued. With no powered
    // block, one of the three is powered and queued, and with neither kind nothing is.
    if (powered.empty() && !candidates.empty()) {
        const KanjiBlockPtr& picked =
            candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        SetPowered(picked, true);
        powered.push_back(picked);
    }
    for (const KanjiBlockPtr& block : powered) {
        AddToActivatedPoweredUpList({block, block->kanji});
    }
}

Kanji BlockGridController::AddRandomPowerupToQueue(bool) {
    // 0 at the initial interval and 1 at the fast one. Were these 1.0 and 0.2, an interval of 0.4
    // would give -0.6 / -0.8 = 0.75, which counts as fast below; exactly half way does not.
    const float speedFactor = (round.normalTransitionInterval - initNormalTransitionInterval) /
                              (fastTransitionInterval - initNormalTransitionInterval);
    // Index 0 is the lowest first free row, so this holds only when every column that is not full
    // has reached row 5.
    const bool high = GetBlockHeight()[0] >= 5;
    std::optional<Kanji> kanji = KanjiControl::CreateKanji(DEFAULT_POWERUP);
    // A fast round has a one in four chance of FAST_POWERUP when the grid is high, and one in five
    // of the other kanji when it is not. The default stays in all other cases.
    if (speedFactor > 0.5f && high && engine::Random::Range(0, 4) == 0) {
        kanji = KanjiControl::CreateKanji(FAST_POWERUP);
    } else if (speedFactor > 0.5f && !high && engine::Random::Range(0, 5) == 0) {
        kanji = KanjiControl::CreateKanji("遅");
    }
    // Nothing is queued or counted when the kanji could not be created; the caller gets an empty
    // one.
    if (!kanji) {
        return Kanji();
    }
    // The insertion and the count belong together, since the count says how many blocks at the
    // queue's head are power-ups. The preview is told after both.
    kanjiQueue->InsertIntoBeginningOfQueue(kanji->Index(), true);
    IncrementNumPowerupsAtopQueue();
    events->PowerupQueued(kanjiQueue->GetNextInQueue(3), GetNumPowerupsAtopQueue());
    return *kanji;
}

// ---- bombs ----

void BlockGridController::ActivateBomb(const KanjiBlockList& compositeBlocks, int,
                                       std::function<void()> callback) {
    ShakeGrid();
    RoundSounds* sounds = services.sounds;
    if (sounds && sounds->Has(RoundSounds::Cue::AWESOME_POWER)) {
        sounds->Play(RoundSounds::Cue::AWESOME_POWER, 0);
    } else {
        LOG_WARNING(BlockGridController, "The awesome-power sound is missing");
        if (sounds) {
            sounds->Speak("awesome power", "ja");
        }
    }
    events->BreakAnnounced("AWESOME\nPOWER!");
    if (sounds) {
        sounds->Play(RoundSounds::Cue::LINE_CLEAR, 0);
    }
    int exploded = 0;
    for (const KanjiBlockPtr& composite : compositeBlocks) {
        // Only where the composite stands now: one that left the grid explodes nothing.
        if (!composite || blockGridModel->GetBlock(composite->gridPosition.x,
                                                   composite->gridPosition.y) != composite) {
            continue;
        }
        KanjiBlockList region = blockGridModel->GetRegion({composite}, 1);
        if (round.limitMeter.useSoftLimitBreak && region.size() >= 2) {
            KeepOneNeighbour(region, composite);
        }
        for (const KanjiBlockPtr& block : region) {
            // Blocks passed over here do not count towards the cap. A block next to two composites
            // explodes once, because the first explosion already took it out of `blocks`.
            if (!HasLiveObject(block) || block->isPoweredUp) {
                continue;
            }
            ExplodeBlock(block, block == composite);
            // The cap covers the whole bomb and not each composite. Leaving early still has to run
            // the callback, as the break goes on from there.
            if (++exploded == LimitMeter::numExplodesLimitBreak) {
                callback();
                return;
            }
        }
    }
    callback();
}

void BlockGridController::ExplodeBlock(const KanjiBlockPtr& block, bool emphasis) {
    blockGridModel->RemoveBlock(block);
    block->isPoweredUp = false;
    events->TakenOut(block, emphasis);
    // A block of three components scores 300.
    const int points = block->componentCount * POINTS_PER_COMPONENT;
    if (services.score) {
        services.score->AddPoints(points);
    }
    events->Points(points, block->gridPosition);
    // Erased before the tracker repaints the meter, so the repaint no longer takes the block for a
    // live one. The reference passed in must not be the set's own element, because it is used
    // again after this.
    blocks.erase(block);
    RemoveFromMergedBlockTracker(block);
}

void BlockGridController::ShakeGrid() {
    engine::Node& holder = blockAndGridHolder ? *blockAndGridHolder : node();
    const engine::Ref<engine::Node> shaken(holder);
    engine::TweenShakePosition(holder, 1, shakeStrength, 10, 45, true)
        .OnComplete([shaken, rest = origBlockAndGridHolderPos] {
            if (shaken) {
                shaken->localPosition = rest;
            }
        });
}

}  // namespace zorvane
