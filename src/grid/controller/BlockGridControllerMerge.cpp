/*
 * Turns a found set of blocks into one made kanji, in two halves. CheckKanji_Async does the
 * bookkeeping at once: it folds the other blocks into the first, pays the points, enters the
 * result in the limit meter and stores what the second half needs in round.waits.merge.
 * CompleteMerge takes those same values, announces a combo, powers the made block if a constituent
 * was powered and sends the round on to SETTLE_AFTER_KANJI. Last comes the check for whether a
 * quiz on the new kanji is due.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/round/RoundMessages.h"
#include "src/grid/controller/round/RoundScore.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/controller/round/RoundTutorial.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"

#include <algorithm>

namespace zorvane {

using engine::Prefs;
using State = BlockGridController::GAMEPLAY_STATE;

namespace {

void AddToPref(const char* key, int amount) {
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + amount);
}

}  // namespace

void BlockGridController::AddPoints(int points, GridPosition gridPosition) {
    if (services.score) {
        services.score->AddPoints(points);
    }
    events->Points(points, gridPosition);
}

// With no tutorial the answer is yes at every call. With one, GetHasAllMoved must hold first; then
// the setting, a first of its kind, or third instructions that have not happened yet is enough.
bool BlockGridController::IsJustMadeQuizDue(bool isFirstOfItsKind) {
    RoundTutorial* tutorial = current ? current->services.tutorial : nullptr;
    return (!tutorial || tutorial->GetHasAllMoved()) &&
           (SettingsMenu::GetShowFLOnMade() || isFirstOfItsKind || !tutorial ||
            !tutorial->HasThirdInstructionsHappened(false));
}

// The whole merge happens in the frame of the find; the round goes on once the made block's
// animation has had its time.
engine::Routine BlockGridController::CheckKanji_Async(
    std::optional<KanjiContainer> foundKanjiContainer) {
    // An empty find leaves no merge wait behind and goes straight to settling.
    if (!foundKanjiContainer || foundKanjiContainer->kanjiBlocks.empty()) {
        round.gameplayState = State::SETTLE_AFTER_KANJI;
        co_await engine::NextFrame();
        co_return;
    }
    const Kanji kanji = foundKanjiContainer->kanji;
    const KanjiBlockList& kanjiBlocks = foundKanjiContainer->kanjiBlocks;
    AddToPref("NumKanjiMadeThisGame", 1);
    KanjiQueue::DecrementNumKanjiToNextLevel();

    // Recorded while each block still holds its own kanji; motherBlock's is overwritten further
    // down.
    round.lastMade.RecordConstituents(kanjiBlocks);
    const bool hasDiffComp =
        std::any_of(kanjiBlocks.begin(), kanjiBlocks.end(), [&](const KanjiBlockPtr& block) {
            return !kanji.ContainedInDealOrPrimeComponents(block->kanji);
        });
    const KanjiBlockPtr motherBlock = kanjiBlocks.front();
    const bool isMotherShown = HasLiveObject(motherBlock);

    if (services.messages) {
        services.messages->Display(JapaneseLexigram(kanji), true);
    }
    if (services.sounds) {
        services.sounds->Play(RoundSounds::Cue::POP_UP_OPEN, RoundWaits::mergeEmphasisTime);
    }
    // Filled ahead of the skip for motherBlock, so its own power-up counts too, and before the
    // absorbed blocks lose their flag.
    KanjiBlockList poweredBlocks;
    KanjiBlockList absorbed;
    for (const KanjiBlockPtr& block : kanjiBlocks) {
        const bool isShown = HasLiveObject(block);
        if (isShown && block->isPoweredUp) {
            poweredBlocks.push_back(block);
        }
        if (block == motherBlock) {
            continue;
        }
        motherBlock->MergeComponent(*block);
        blockGridModel->RemoveBlock(block);
        if (isShown) {
            // Absorbed, its power-up is spent.
            block->isPoweredUp = false;
            absorbed.push_back(block);
        }
        blocks.erase(block);
        round.limitMeter.Forget(block);
    }
    // One power-up is listed however many were merged, and it is placed at motherBlock. The kanji
    // is read before motherBlock takes the new one, so if motherBlock is picked, its old kanji
    // goes on the list.
    const bool areAnyPoweredUp = !poweredBlocks.empty();
    if (areAnyPoweredUp) {
        const KanjiBlockPtr& picked =
            poweredBlocks[engine::Random::Range(0, static_cast<int>(poweredBlocks.size()))];
        AddToActivatedPoweredUpList({motherBlock, picked->kanji});
    }

    // Runs after the loop, once the components are merged; kanjiBlocks.size() counts motherBlock
    // as well.
    AddPoints(
        round.MergePoints(static_cast<int>(kanjiBlocks.size()), motherBlock->GetComponentCount()),
        motherBlock->gridPosition);
    motherBlock->kanji = kanji;

    round.limitMeter.AddComposite(motherBlock, isMotherShown && motherBlock->isPoweredUp);
    const int meterIndex = round.limitMeter.GetLimitMeterIndex(motherBlock);
    // The new composite's cell is the next one to fill while the tile flies there.
    events->MeterRawHeight(round.limitMeter.limitMeterHeight - 1);

    // The made block's emphasis starts in the next frame, a frame-by-frame tint; its flip follows.
    round.waits.merge = RoundWaits::Merge{
        RoundTimer::AfterFrame(engine::Time::frameCount,
                               {RoundWaits::mergeEmphasisTime, RoundTimer::Sum::SINGLE},
                               {RoundWaits::vanishTime}),
        motherBlock, kanji, areAnyPoweredUp, hasDiffComp};
    events->Merged(motherBlock, absorbed, kanji, areAnyPoweredUp, meterIndex);
    co_await engine::NextFrame();
}

void BlockGridController::CompleteMerge(const Kanji& kanji, const KanjiBlockPtr& motherBlock,
                                        bool wereAnyPoweredUp, bool hasDiffComp) {
    if (round.comboCounter >= 2) {
        events->Combo(round.comboCounter);
    }
    SetLimitMeterHeight(motherBlock);
    // The block may no longer have its object by now; the state change below has to happen either
    // way.
    if (HasLiveObject(motherBlock)) {
        events->MergeCompleted(motherBlock, kanji);
        // The flag stays up until ActivatePowerup takes the entry listed for this block and clears
        // it.
        if (wereAnyPoweredUp) {
            SetPowered(motherBlock, true);
        }
    }
    round.gameplayState = State::SETTLE_AFTER_KANJI;
    round.blocksWithoutWordOrKanjiCounter = 0;
    // Set before the quiz check, because OpenJustMadeQuiz reads it from round.lastMade.
    round.lastMade.lastMadeLexigram = JapaneseLexigram(kanji);
    // A foreign component counts as a first until ChooseJustMadeType picks type 3 and sets this
    // flag.
    if (IsJustMadeQuizDue(hasDiffComp && Prefs::GetInt("hasseendiffcompkanji", 0) < 1)) {
        OpenJustMadeQuiz();
    }
}

void BlockGridController::OpenJustMadeQuiz() {
    SettingsMenu::IncrementFLOnAnyCount();
    const LastMade& made = round.lastMade;
    StartJustMadeSpecificQuiz(made.lastMadeLexigram, made.constituentsOfLastMade,
                              made.constituentComponentCount, this, nullptr);
}

}  // namespace zorvane
