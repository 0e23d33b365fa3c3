#include "src/grid/controller/BlockGridController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/KanjiBlockController.h"
#include "src/grid/controller/RoundStandIns.h"
#include "src/grid/controller/SavedRound.h"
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

constexpr const char* BOMBS_KEY = "bombs";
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

bool BlockGridController::IsFirstLimitRequirementMet() {
    return KanjiQueue::maxIndex >= firstLimitUnlockRequirement;
}

bool BlockGridController::IsSecondLimitRequirementMet() {
    return KanjiQueue::maxIndex >= secondLimitUnlockRequirement;
}

void BlockGridController::AddBomb() {
    Prefs::SetInt(BOMBS_KEY, std::min(MAX_BOMBS, Prefs::GetInt(BOMBS_KEY, 0) + 1));
}

void BlockGridController::IncrementNumPowerupsAtopQueue() {
    Prefs::SetInt("numpowerupsatopqueue", GetNumPowerupsAtopQueue() + 1);
}

void BlockGridController::ConsumeBomb() {
    shouldLaunchBomb = true;
    BombView::scoreForNextBomb = CurrentRoundScore() + BombView::scoreIncreaseForNextBomb;
    Prefs::SetInt(BOMBS_KEY, std::max(0, Prefs::GetInt(BOMBS_KEY, 0) - 1));
}

// ---- counting ----

KanjiBlockList BlockGridController::CountedCompositeBlocks() const {
    KanjiBlockList counted;
    for (const KanjiBlockPtr& block : orderedListOfCompositeBlocks) {
        if (std::ranges::find(compositeBlocksAtLastLimitBreak, block) ==
            compositeBlocksAtLastLimitBreak.end()) {
            counted.push_back(block);
        }
    }
    return counted;
}

int BlockGridController::GetLimitMeterIndex(const KanjiBlockPtr& motherBlock) {
    const KanjiBlockList counted = CountedCompositeBlocks();
    limitMeterHeight = limitMinimum + static_cast<int>(counted.size());
    for (int a = limitMinimum; a < MAX_COMPOSITE_BLOCKS && a < limitMeterHeight; ++a) {
        if (counted[a - limitMinimum] == motherBlock) {
            return a + 1;
        }
    }
    return -1;
}

void BlockGridController::SetLimitMeterHeight(const KanjiBlockPtr&) {
    const KanjiBlockList counted = CountedCompositeBlocks();
    limitMeterHeight = limitMinimum + static_cast<int>(counted.size());
    PaintLimitMeter(counted);
}

void BlockGridController::RemoveFromMergedBlockTracker(const KanjiBlockPtr& kb) {
    if (!kb) {
        return;
    }
    std::erase(orderedListOfCompositeBlocks, kb);
    std::erase(compositeBlocksAtLastLimitBreak, kb);
    SetLimitMeterHeight(kb);
}

void BlockGridController::PaintLimitMeter(const KanjiBlockList& counted) {
    if (!limitMeterView) {
        return;
    }
    for (int a = limitMinimum; a < MAX_COMPOSITE_BLOCKS; ++a) {
        const size_t entry = static_cast<size_t>(a - limitMinimum);
        if (a + 1 > limitMeterHeight) {
            limitMeterView->ResetLimitBlock(a);
        } else if (entry < counted.size() && HasLiveObject(counted[entry])) {
            limitMeterView->SetHeight(a + 1,
                                      ColorManager::GetGramColor(counted[entry]->componentCount));
        }
    }
}

void BlockGridController::ManuallySetLimitMeter() {
    if (limitMeterView && !isSettingLocks) {
        if (limitMeterHeight >= secondLimit) {
            limitMeterView->SetLocksManually(0, secondLimit);
        } else if (limitMeterHeight >= firstLimit) {
            limitMeterView->SetLocksManually(0, firstLimit);
        }
    }
    PaintLimitMeter(CountedCompositeBlocks());
    if (isSettingLocks) {
        // The save caught a full break after it was counted: finish it, without a second
        // diamond.
        if (limitMeterView) {
            limitMeterView->SetLocksManually(0, limitMinimum);
        }
        LockFullMeter();
    }
}

void BlockGridController::ResetLimitMeter() {
    if (limitMeterView) {
        limitMeterView->StopAllRoutines();
        limitMeterView->ResetHeight();
    }
    orderedListOfCompositeBlocks.clear();
    compositeBlocksAtLastLimitBreak.clear();
    limitMinimum = limitMeterHeight = diamondCount = 0;
    hasHitLowerLimit = hasHitMiddleLimit = isSettingLocks = false;
}

void BlockGridController::CaptureLimitMeter(SavedRound& saved) const {
    SavedRound::LimitMeter& meter = saved.limitMeter;
    meter = {limitMeterHeight,  limitMinimum,   diamondCount, hasHitLowerLimit,
             hasHitMiddleLimit, isSettingLocks, {},           {}};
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
    meter.compositeBlocksAtLastLimitBreak = cells(compositeBlocksAtLastLimitBreak);
    meter.orderedListOfCompositeBlocks = cells(orderedListOfCompositeBlocks);
}

void BlockGridController::RestoreLimitMeter(const SavedRound& saved) {
    const SavedRound::LimitMeter& meter = saved.limitMeter;
    limitMeterHeight = meter.limitMeterHeight;
    limitMinimum = meter.limitMinimum;
    diamondCount = meter.diamondCount;
    hasHitLowerLimit = meter.hasHitLowerLimit;
    hasHitMiddleLimit = meter.hasHitMiddleLimit;
    isSettingLocks = meter.isSettingLocks;
    const auto blocksAt = [this](const std::vector<GridPosition>& cells) {
        KanjiBlockList list;
        for (const GridPosition cell : cells) {
            if (KanjiBlockPtr block = blockGridModel->GetBlock(cell.x, cell.y)) {
                list.push_back(std::move(block));
            }
        }
        return list;
    };
    compositeBlocksAtLastLimitBreak = blocksAt(meter.compositeBlocksAtLastLimitBreak);
    orderedListOfCompositeBlocks = blocksAt(meter.orderedListOfCompositeBlocks);
    ManuallySetLimitMeter();
}

// ---- breaks ----

bool BlockGridController::CheckLimitBreak() {
    if (isSettingLocks) {
        return false;
    }
    if (limitMeterHeight >= MAX_COMPOSITE_BLOCKS) {
        StartFullLimitBreak();
    } else if (limitMeterHeight == secondLimit && !hasHitMiddleLimit &&
               IsSecondLimitRequirementMet()) {
        StartLimitBreak(secondLimit);
    } else if (limitMeterHeight == firstLimit && !hasHitLowerLimit &&
               IsFirstLimitRequirementMet()) {
        StartLimitBreak(firstLimit);
    } else {
        return true;
    }
    round.checkKanjiFirst = false;
    round.blocksWithoutWordOrKanjiCounter = 0;
    round.settleTransitionInterval += BREAK_SETTLE_DELAY;
    return !isSettingLocks;
}

// Without the minigame the break pays out at once; with it, the minigame's end decides.
void BlockGridController::StartLimitBreak(int limit) {
    // Marked at once: a pass that reaches the word check again while the cells still lock
    // does not start the same break twice.
    (limit == firstLimit ? hasHitLowerLimit : hasHitMiddleLimit) = true;
    LockToLimit(limit, [this, limit] {
        const auto mark = [this, limit](bool afterMinigame) {
            limitMinimum = limit;
            compositeBlocksAtLastLimitBreak = blockGridModel->FindMergedKanjiBlocks();
            if (afterMinigame) {
                orderedListOfCompositeBlocks = compositeBlocksAtLastLimitBreak;
            }
        };
        if (!SettingsMenu::GetShowMinigame()) {
            AddRandomPowerupToQueue(false);
            mark(false);
            return;
        }
        // The round went on while the cells locked, so the minigame's end leaves its state.
        StartBonusMinigame(
            static_cast<int>(limit == firstLimit ? PREBONUS_TYPE::NONE : PREBONUS_TYPE::BLOCK),
            InThisRound([this, mark] { Explode([mark] { mark(true); }); }),
            InThisRound([mark] { mark(true); }), this);
    });
}

void BlockGridController::StartFullLimitBreak() {
    ++diamondCount;
    CoinsEarnedPopupController::ActivateWithDelay(
        0.05f, DiamondText(diamondCount), CoinsEarnedPopupController::BOX_TYPE::COIN, 0, 70);
    isSettingLocks = true;
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayBlockRemovalSound();
    }
    LockFullMeter();
}

void BlockGridController::LockFullMeter() {
    LockToLimit(MAX_COMPOSITE_BLOCKS, [this] {
        if (!SettingsMenu::GetShowMinigame()) {
            Explode([this] {
                AddRandomPowerupToQueue(false);
                EndFullLimitBreak();
            });
            return;
        }
        StartBonusMinigame(static_cast<int>(PREBONUS_TYPE::POWERUP),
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
    limitMeterHeight = limitMinimum = 0;
    hasHitLowerLimit = hasHitMiddleLimit = false;
    compositeBlocksAtLastLimitBreak = blockGridModel->FindMergedKanjiBlocks();
    orderedListOfCompositeBlocks = compositeBlocksAtLastLimitBreak;
    isSettingLocks = false;
    CheckWords();
}

void BlockGridController::LockToLimit(int limit, std::function<void()> completion) {
    std::function<void()> inRound = InThisRound(std::move(completion));
    if (limitMeterView) {
        limitMeterView->SetLocks(limitMinimum, limit, true, std::move(inRound));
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
        if (blocks.at(block)->View().IsPoweredUp()) {
            powered.push_back(block);
        } else if (PowerupCatalogueStandIn::IsPowerup(block->kanji)) {
            candidates.push_back(block);
        }
    }
    if (powered.empty() && !candidates.empty()) {
        const KanjiBlockPtr& picked =
            candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        blocks.at(picked)->View().SetPowerupView(true);
        powered.push_back(picked);
    }
    for (const KanjiBlockPtr& block : powered) {
        AddToActivatedPoweredUpList({block, block->kanji});
    }
}

Kanji BlockGridController::AddRandomPowerupToQueue(bool) {
    const float speedFactor = (normalTransitionInterval - initNormalTransitionInterval) /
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
        if (useSoftLimitBreak && region.size() >= 2) {
            KeepOneNeighbour(region, composite);
        }
        for (const KanjiBlockPtr& block : region) {
            if (!HasLiveObject(block) || blocks.at(block)->View().IsPoweredUp()) {
                continue;
            }
            ExplodeBlock(block, block == composite);
            if (++exploded == numExplodesLimitBreak) {
                callback();
                return;
            }
        }
    }
    callback();
}

void BlockGridController::ExplodeBlock(const KanjiBlockPtr& block, bool emphasis) {
    blockGridModel->RemoveBlock(block);
    blocks.at(block)->View().AnimateMovement(block->gridPosition, false, emphasis, nullptr);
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
