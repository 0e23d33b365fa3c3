/*
 * Plays out the clearing of a found word as a routine spread over many frames. It updates the word
 * counters, lists powered-up blocks of the region, then removes and scores the blocks one by one,
 * and finally settles the round, after opening a quiz if one is due. The pending power-up list
 * links the passes: a block listed in the first is scored but not removed in the last.
 */
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWord.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MessageDisplay.h"

#include <algorithm>
#include <exception>

namespace zorvane {

using engine::Prefs;
using State = BlockGridController::GAMEPLAY_STATE;

namespace {

constexpr float quizDelay = 1;
// The grid rests this long after a clear before the gaps close.
constexpr float restAfterClear = 1;

bool Contains(const KanjiBlockList& list, const KanjiBlockPtr& block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

}  // namespace

// One region block per frame in each pass, so a big clear spreads over frames; the round
// waits until the last pass has scored every block.
engine::Routine BlockGridController::CheckWords_Async(
    std::optional<WordContainer> foundWordContainer) {
    // Every way out of the routine goes through this; without it the round would stay in its
    // present state and not go on to settling.
    const auto settle = [this] {
        round.transitionTime = 0;
        round.gameplayState = State::SETTLE_AFTER_WORDS;
    };
    if (!foundWordContainer) {
        settle();
        co_await engine::NextFrame();
        co_return;
    }
    const std::shared_ptr<JapaneseWord> word = foundWordContainer->japaneseWord;
    // A failure in the counters, message or chime is logged and does not stop the clear, which
    // still has to reach settle().
    try {
        Prefs::SetInt("NumWordsMadeThisGame", Prefs::GetInt("NumWordsMadeThisGame", 0) + 1);
        KanjiQueue::DecrementNumWordsToNextLevel();
        if (word) {
            MessageDisplay::Display(JapaneseLexigram(word), true);
            if (AudioManager* audio = Managers::Audio()) {
                audio->PlayLineClearChime();
            }
        }
    } catch (const std::exception& error) {
        LOG_ERROR(BlockGridController, "word counters failed: {}", error.what());
    }
    // Without a word the counters above have still moved, but nothing is cleared.
    if (!word) {
        settle();
        co_await engine::NextFrame();
        co_return;
    }
    if (WordBonusController::current) {
        WordBonusController::current->ScoreMadeWord(*word);
    }

    // Refers into the by-value parameter, which lives in the coroutine frame and so outlasts the
    // suspensions.
    const KanjiBlockList& wordBlocks = foundWordContainer->kanjiBlocks;
    const KanjiBlockList region = blockGridModel->GetRegion(wordBlocks, 1);
    int numComps = 0;
    round.StartClear(static_cast<int>(region.size()));

    for (const KanjiBlockPtr& block : region) {
        if (HasLiveObject(block) && block->isPoweredUp) {
            AddToActivatedPoweredUpList({block, block->kanji});
        }
        // Has to be summed over the whole region before scoring starts, because each ClearPoints
        // call below takes the full total.
        numComps += block->GetComponentCount();
        co_await engine::NextFrame();
    }
    // A frame per block of the region before the blast, as before the blocks go.
    for (size_t i = 0; i < region.size(); ++i) {
        co_await engine::NextFrame();
    }

    ShakeGrid();
    events->ClearStarted(region);
    co_await engine::NextFrame();

    int numKanji = 0;
    for (const KanjiBlockPtr& block : region) {
        // The first block needs no wait, as a frame has just passed since ClearStarted.
        if (numKanji > 0) {
            co_await engine::NextFrame();
        }
        // Counts up during the pass: in a region of three blocks, ClearPoints gets 1, 2 and 3 with
        // the same `numComps`.
        ++numKanji;
        // Copied before the removal, as AddPoints needs the cell afterwards.
        const GridPosition cell = block->gridPosition;
        // A block whose power-up is pending stays until the power-up fires.
        const bool removed = !ActivatedPoweredUpListContains(block);
        if (removed) {
            blockGridModel->RemoveBlock(block);
            RemoveFromMergedBlockTracker(block);
            if (HasLiveObject(block)) {
                block->isPoweredUp = false;
                events->Cleared(block, Contains(wordBlocks, block));
            }
        }
        AddPoints(round.ClearPoints(numComps, numKanji), cell);
        if (removed) {
            blocks.erase(block);
        }
    }

    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayLineClearExplosion();
    }
    // The clear may have taken the controlled block; a live one near the current position replaces
    // it, or none does.
    if (controlledBlock && !HasLiveObject(controlledBlock)) {
        const KanjiBlockPtr nearby = blockGridModel->GetNearbyBlock(round.current);
        controlledBlock = HasLiveObject(nearby) ? nearby : nullptr;
    }
    if (round.comboCounter >= 2) {
        events->Combo(round.comboCounter);
    }
    round.blocksWithoutWordOrKanjiCounter = 0;
    // Added to the interval, so a rest already set is lengthened and not replaced.
    round.settleTransitionInterval += restAfterClear;

    round.lastMade.RecordConstituents(wordBlocks);
    if (!wordBlocks.empty()) {
        round.lastMade.lastMadeLexigram = JapaneseLexigram(word);
        const bool firstWithKana = Prefs::GetInt("hasseenwordwithkana", 0) <= 0 &&
                                   (JapaneseString::hasHiragana(word->Literal()) ||
                                    JapaneseString::hasKatakana(word->Literal()));
        // The state is left unchanged during the delay; settling begins only after the quiz has
        // been opened.
        if (IsJustMadeQuizDue(firstWithKana)) {
            co_await engine::Wait(quizDelay);
            OpenJustMadeQuiz();
        }
    }
    settle();
    co_await engine::NextFrame();
}

}  // namespace zorvane
