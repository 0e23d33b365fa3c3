#include "src/grid/controller/BlockGridController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/KanjiBlockController.h"
#include "src/grid/controller/RoundStandIns.h"
#include "src/grid/controller/SavedRound.h"
#include "src/grid/model/HeldBombs.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/BombView.h"
#include "src/grid/view/ComboView.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/language/KanjiControl.h"
#include "src/quiz/BonusMinigameController.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/ColorManager.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/SpeechUtility.h"

#include <algorithm>

namespace zorvane {

using engine::Prefs;
using State = BlockGridController::GAMEPLAY_STATE;
using PREBONUS_TYPE = BonusMinigameController::PREBONUS_TYPE;

namespace {

constexpr int POINTS_PER_COMPONENT = 100;
constexpr float BREAK_SETTLE_DELAY = 0.5f;
constexpr int DEFAULT_POWERUP = 174;
constexpr int FAST_POWERUP = 1942;

std::string DiamondText(int count) {
    const std::string n = std::to_string(count);
    return "<line-height=40>     <size=80>💎</size><size=20> </size><size=100>X" + n +
           "</size>\n\n<size=100> <sprite=\"Coin_glow_sprite\" name=\"Coin_glow_sprite\"></size>\n"
           "<size=150>   +" +
           n + "</size>";
}

// Each composite takes at most one random neighbour with it.
void KeepOneNeighbour(KanjiBlockList& region, const KanjiBlockPtr& centre) {
    auto pick = [&region] { return engine::Random::Range(0, static_cast<int>(region.size())); };
    for (int picked = pick(); region.size() > 2; picked = pick()) {
        if (region[picked] != centre) {
            region.erase(region.begin() + picked);
        }
    }
}

}  // namespace

void BlockGridController::AddBomb() {
    HeldBombs::Add(1);
}

void BlockGridController::IncrementNumPowerupsAtopQueue() {
    Prefs::SetInt("numpowerupsatopqueue", GetNumPowerupsAtopQueue() + 1);
}

void BlockGridController::ConsumeBomb() {
    round.shouldLaunchBomb = true;
    BombView::scoreForNextBomb = CurrentRoundScore() + BombView::scoreIncreaseForNextBomb;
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
    if (!limitMeterView) {
        return;
    }
    const LimitMeter& meter = round.limitMeter;
    for (int a = meter.limitMinimum; a < LimitMeter::MAX_COMPOSITE_BLOCKS; ++a) {
        const size_t entry = static_cast<size_t>(a - meter.limitMinimum);
        if (a + 1 > meter.limitMeterHeight) {
            limitMeterView->ResetLimitBlock(a);
        } else if (entry < counted.size() && HasLiveObject(counted[entry])) {
            limitMeterView->SetHeight(a + 1,
                                      ColorManager::GetGramColor(counted[entry]->componentCount));
        }
    }
}

void BlockGridController::ManuallySetLimitMeter() {
    const LimitMeter& meter = round.limitMeter;
    if (limitMeterView && !meter.isSettingLocks) {
        if (meter.limitMeterHeight >= LimitMeter::secondLimit) {
            limitMeterView->SetLocksManually(0, LimitMeter::secondLimit);
        } else if (meter.limitMeterHeight >= LimitMeter::firstLimit) {
            limitMeterView->SetLocksManually(0, LimitMeter::firstLimit);
        }
    }
    PaintLimitMeter(meter.Counted());
    if (meter.isSettingLocks) {
        // The save caught a full break after it was counted: finish it, without a second
        // diamond.
        if (limitMeterView) {
            limitMeterView->SetLocksManually(0, meter.limitMinimum);
        }
        LockFullMeter();
    }
}

void BlockGridController::CaptureLimitMeter(SavedRound& saved) const {
    const LimitMeter& from = round.limitMeter;
    SavedRound::LimitMeter& meter = saved.limitMeter;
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
            if (blockGridModel->GetBlock(cell.x, cell.y) == block) {
                at.push_back(cell);
            }
        }
        return at;
    };
    meter.compositeBlocksAtLastLimitBreak = cells(from.compositeBlocksAtLastLimitBreak);
    meter.orderedListOfCompositeBlocks = cells(from.orderedListOfCompositeBlocks);
}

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
    return !meter.isSettingLocks;
}

// Without the minigame the break pays out at once; with it, the minigame's end decides.
void BlockGridController::StartLimitBreak(LimitMeter::Break kind) {
    LockToLimit(LimitMeter::LimitOf(kind), [this, kind] {
        const auto mark = [this, kind](bool afterMinigame) {
            round.limitMeter.Mark(kind, blockGridModel->FindMergedKanjiBlocks(), afterMinigame);
        };
        if (!SettingsMenu::GetShowMinigame()) {
            AddRandomPowerupToQueue(false);
            mark(false);
            return;
        }
        // The round went on while the cells locked, so the minigame's end leaves its state.
        StartBonusMinigame(
            static_cast<int>(kind == LimitMeter::Break::LOWER ? PREBONUS_TYPE::NONE
                                                              : PREBONUS_TYPE::BLOCK),
            InThisRound([this, mark] { Explode([mark] { mark(true); }); }),
            InThisRound([mark] { mark(true); }), this);
    });
}

void BlockGridController::StartFullLimitBreak() {
    CoinsEarnedPopupController::ActivateWithDelay(0.05f, DiamondText(round.limitMeter.diamondCount),
                                                  CoinsEarnedPopupController::BOX_TYPE::COIN, 0,
                                                  70);
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayBlockRemovalSound();
    }
    LockFullMeter();
}

void BlockGridController::LockFullMeter() {
    LockToLimit(LimitMeter::MAX_COMPOSITE_BLOCKS, [this] {
        if (!SettingsMenu::GetShowMinigame()) {
            Explode([this] {
                AddRandomPowerupToQueue(false);
                EndFullLimitBreak();
            });
            return;
        }
        const PREBONUS_TYPE pre =
            round.limitMeter.hasPaidPreBonus ? PREBONUS_TYPE::NONE : PREBONUS_TYPE::POWERUP;
        StartBonusMinigame(static_cast<int>(pre),
                           InThisRound([this] { Explode([this] { EndFullLimitBreak(); }); }),
                           InThisRound([this] { EndFullLimitBreak(); }), this);
    });
}

void BlockGridController::Explode(const std::function<void()>& then) {
    ActivateBomb(blockGridModel->FindMergedKanjiBlocks(), 0, [this, then] {
        QueuePoweredBlocks();
        then();
    });
}

// The meter starts again from nothing and the held round goes on with its word search.
void BlockGridController::EndFullLimitBreak() {
    if (limitMeterView) {
        limitMeterView->ResetHeight();
    }
    round.limitMeter.Empty(blockGridModel->FindMergedKanjiBlocks());
    CheckWords();
}

void BlockGridController::LockToLimit(int limit, std::function<void()> completion) {
    std::function<void()> inRound = InThisRound(std::move(completion));
    if (limitMeterView) {
        limitMeterView->SetLocks(round.limitMeter.limitMinimum, limit, true, std::move(inRound));
    } else {
        inRound();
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
        } else if (PowerupCatalogueStandIn::IsPowerup(block->kanji)) {
            candidates.push_back(block);
        }
    }
    if (powered.empty() && !candidates.empty()) {
        const KanjiBlockPtr& picked =
            candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        blocks.at(picked)->SetPowered(true);
        powered.push_back(picked);
    }
    for (const KanjiBlockPtr& block : powered) {
        AddToActivatedPoweredUpList({block, block->kanji});
    }
}

Kanji BlockGridController::AddRandomPowerupToQueue(bool) {
    const float speedFactor = (round.normalTransitionInterval - initNormalTransitionInterval) /
                              (fastTransitionInterval - initNormalTransitionInterval);
    const bool high = GetBlockHeight()[0] >= 5;
    std::optional<Kanji> kanji = KanjiControl::CreateKanji(DEFAULT_POWERUP);
    if (speedFactor > 0.5f && high && engine::Random::Range(0, 4) == 0) {
        kanji = KanjiControl::CreateKanji(FAST_POWERUP);
    } else if (speedFactor > 0.5f && !high && engine::Random::Range(0, 5) == 0) {
        kanji = KanjiControl::CreateKanji("遅");
    }
    if (!kanji) {
        return Kanji();
    }
    kanjiQueue->InsertIntoBeginningOfQueue(kanji->Index(), true);
    IncrementNumPowerupsAtopQueue();
    if (nextDisplayController) {
        nextDisplayController->SetNextDisplays(kanjiQueue->GetNextInQueue(3));
        for (int i = 0; i < GetNumPowerupsAtopQueue(); ++i) {
            nextDisplayController->SetPowerup(i, true);
        }
    }
    return *kanji;
}

// ---- bombs ----

void BlockGridController::ActivateBomb(const KanjiBlockList& compositeBlocks, int,
                                       std::function<void()> callback) {
    ShakeGrid();
    AudioManager* audio = Managers::Audio();
    if (audio && audio->awesomePowerSound) {
        audio->PlayAwesomePowerSound();
    } else {
        LOG_WARNING(BlockGridController, "The awesome-power sound is missing");
        SpeechUtility::TextToSpeech("awesome power", "ja", false);
    }
    ComboView::AnimateLimitBreak("AWESOME\nPOWER!");
    if (audio) {
        audio->PlayLineClearSound();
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
            if (!HasLiveObject(block) || block->isPoweredUp) {
                continue;
            }
            ExplodeBlock(block, block == composite);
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
    blocks.at(block)->AnimateMovement(GridToPosition(block->gridPosition), false, emphasis,
                                      nullptr);
    const int points = block->componentCount * POINTS_PER_COMPONENT;
    if (ScoreManager* score = Managers::Score()) {
        score->OnScore(points);
    }
    BlockPointsView::AnimatePoints(points, block->gridPosition);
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
