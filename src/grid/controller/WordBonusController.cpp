/*
 * Keeps one or two bonus words drawn, saved and shown, and pays for them when they are made. Once
 * localization completes, Init reads the ";"-joined save, and SetNewBonusWord fills slots without
 * a word from DrawCandidates and the favorites, stores the list and refreshes the panel.
 * ScoreMadeWord pays first, then counts, then redraws the matched slots. FeedQueue ages the words
 * with a counter that both slots share, so a redraw of either one restarts it. Nearly every path
 * reads bonusWords together with numConcurrentBonusWords, so the two must be changed together.
 */
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/controller/BlockGridController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/store/Prefs.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/TextSplit.h"
#include "src/shell/AudioManager.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

using engine::Prefs;

namespace {

// Exists for its initializer, which registers the reset of the class's static state while statics
// are being set up.
const bool registered =
    engine::ClassState::Register("WordBonusController", &WordBonusController::ResetClassState);

// Saved games are found under these keys; renaming one orphans the stored value.
constexpr const char* BONUS_WORD_KEY = "bonusWord";
constexpr const char* MADE_COUNT_KEY = "numberOfBonusWordsThisGame";
// Limits how many learning-list kanji DrawCandidates tries before it relies on the other sources.
constexpr int maxAttempts = 21;

// Needs a non-empty list. The upper bound of Range is used as exclusive, and the result refers
// into the list, which must outlive it.
template <class List>
const typename List::value_type& Draw(const List& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// The views refer to the caller's text, so they must not be kept after it is gone.
std::vector<std::string_view> Parts(std::string_view saveString) {
    std::vector<std::string_view> parts;
    TextSplit::Into(saveString, ';', parts);
    return parts;
}

}  // namespace

void WordBonusController::ResetClassState() {
    IS_DEBUG = false;
    current.Reset();
}

// ---- lifecycle ----

void WordBonusController::Awake() {
    current = *this;
    // Gives each slot an empty string, so indexing is valid before Init has loaded anything; empty
    // means "still to be drawn".
    bonusWords.assign(static_cast<size_t>(numConcurrentBonusWords), "");
    localizationDone =
        engine::Subscription(LocalizationView::OnLocalizationCompleteAction, [this] { Init(); });
}

void WordBonusController::OnDestroy() {
    // A newer controller may have taken over `current` in its Awake; the destruction of an older
    // one must not clear that.
    if (current.Get() == this) {
        current.Reset();
    }
}

// SetWordsFrom writes no text for words that came from the save; when all slots were saved, they
// reach the panel only through the delayed call.
void WordBonusController::Init() {
    SetWordsFrom(Prefs::GetString(BONUS_WORD_KEY, ""), true);
    ResetBonusCounters();
    Invoke([this] { SetupBonusWordView_Start(); }, 0.1f);
}

void WordBonusController::SetWordsFrom(std::string_view saveString, bool isOnStart) {
    std::vector<std::string_view> parts = Parts(saveString);
    if (parts.size() > MAX_CONCURRENT_BONUS_WORDS) {
        LOG_WARNING(WordBonusController, "Bonus words beyond the first two dropped: {}",
                    saveString);
        // The panel's arrays have two entries, so a longer list has to be cut before the count is
        // taken from it.
        parts.resize(MAX_CONCURRENT_BONUS_WORDS);
    }
    numConcurrentBonusWords = static_cast<int>(parts.size());
    // All parts are copied before the first draw, so drawing slot 0 already sees the saved word of
    // slot 1 and avoids it.
    bonusWords.assign(parts.begin(), parts.end());
    ShowLayout(numConcurrentBonusWords);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) {
            SetNewBonusWord(static_cast<int>(i), isOnStart);
        }
    }
}

void WordBonusController::ManuallySetBonusWord(std::string_view bonusSaveString) {
    ResetBonusCounters();
    SetWordsFrom(bonusSaveString, true);
    Prefs::SetString(BONUS_WORD_KEY, std::string(bonusSaveString));
    // Words taken from the text have only had their layout set so far; this writes them to the
    // panel.
    SetupBonusWordView_Start();
}

// Shrinking comes first, so that the redraw covers a single slot with no second word to avoid.
// With the count at zero the next bonus pays the base score again.
void WordBonusController::ResetForNewGame() {
    SetNumberOfConcurrentBonusWords(1, false);
    ResetNumberOfBonusWordsMadeThisGame();
    SetNewBonusWords(true);
}

// ---- drawing ----

bool WordBonusController::IsAnyWordMode() {
    // Any one of these widens the draw: DrawCandidates then asks for all words of a kanji and no
    // longer prefers the first five entries.
    return LearningList::AreFavoritesSelected() || LearningList::ContainsOnlyTextbooks() ||
           KanjiQueue::CalculateLevel(false) >= KanjiQueue::GetMaxLevel();
}

WordBonusController::Words WordBonusController::FavoriteWords() {
    return Favorites::ExtractWords();
}

// Needs at least one included entry, which SetNewBonusWord checks first; with none, the clamp
// below would have an upper bound of -1. The result may still be empty.
WordBonusController::Words WordBonusController::DrawCandidates() {
    const std::vector<LearningListEntry> entries =
        LearningList::GetDescendingSortedListOfOnlyIncludeds();
    const int n = static_cast<int>(entries.size());
    const bool anyWord = IsAnyWordMode();
    Words candidates;
    // Stops at the first kanji that yields words, so the learning list's share of the pool comes
    // from a single kanji.
    for (int attempt = 0; attempt < maxAttempts && candidates.empty(); ++attempt) {
        // About four draws in five take the first five entries of the descending list. With 12
        // entries those are indices 0 to 4, and the remaining draws use 5 to 11.
        const bool fromNew = engine::Random::Value() > 0.2f;
        int index = anyWord || n < 5 ? engine::Random::Range(0, n)
                    : fromNew        ? engine::Random::Range(0, 5)
                                     : engine::Random::Range(5, n);
        // With exactly five entries the older band is Range(5, 5), which holds no valid index; the
        // clamp keeps the result at 4 or below.
        index = std::clamp(index, 0, n - 1);
        const int kanjiIndex = entries[static_cast<size_t>(index)].kanji.Index();
        candidates = anyWord ? JapaneseWordControl::CreateAllNewJapaneseWords(kanjiIndex, 2, 3)
                             : JapaneseWordControl::CreateNewJapaneseWords(kanjiIndex, 2, 3);
    }
    // Favorites join the pool even when the attempts above succeeded. Duplicates are kept, so a
    // word that arrives by two routes is twice as likely to be drawn.
    const Words favorites = FavoriteWords();
    candidates.insert(candidates.end(), favorites.begin(), favorites.end());
    for (const Kanji& kanji : Favorites::ToKanjiList()) {
        const Words containing =
            JapaneseWordControl::CreateAllNewJapaneseWords(kanji.Index(), 2, 3);
        candidates.insert(candidates.end(), containing.begin(), containing.end());
    }
    // Bounded: a dictionary without such words must not hold the frame for ever.
    const int limit = LearningList::GetMaxIndex();
    for (int tries = 0; candidates.empty() && limit >= 1 && tries < maxRandomKanjiTries; ++tries) {
        candidates = JapaneseWordControl::CreateAllNewJapaneseWords(
            engine::Random::Range(1, limit + 1), 2, 3);
    }
    return candidates;
}

// The lifetime restarts before any early return, so a call that finds no word still resets the
// counters for both slots.
void WordBonusController::SetNewBonusWord(int index, bool isOnStart) {
    ResetBonusCounters();
    if (LearningList::GetDescendingSortedListOfOnlyIncludeds().empty()) {
        return;
    }
    const Words candidates = DrawCandidates();
    // Without a slot the clamp below would have an upper bound of -1, so at least one is made.
    if (bonusWords.empty()) {
        bonusWords.assign(static_cast<size_t>(std::max(1, numConcurrentBonusWords)), "");
    }
    const int slot = std::clamp(index, 0, static_cast<int>(bonusWords.size()) - 1);
    const Words favorites = FavoriteWords();
    // One draw in four starts from the favorites alone, provided there are at least three;
    // otherwise the mixed pool comes first.
    const bool fromFavorites = engine::Random::Range(0, 4) == 0 && favorites.size() > 2;
    // The other slot's word, and the same read backwards, are not drawn again.
    std::vector<std::string> taken;
    if (bonusWords.size() >= 2) {
        const std::string& other = bonusWords[slot == 0 ? 1 : 0];
        taken = {other, JapaneseString::ReverseJapaneseString(other)};
    }
    // Turns words into the stored string form, so that `taken` can be checked by plain equality.
    // Empty forms are left out because an empty slot means "not drawn yet". The slot's own present
    // word is not excluded and may come up again.
    const auto allowed = [&](const Words& list) {
        std::vector<std::string> forms;
        for (const auto& word : list) {
            std::string form = ExtractBonusWordStringFromWord(*word);
            if (!form.empty() && std::find(taken.begin(), taken.end(), form) == taken.end()) {
                forms.push_back(std::move(form));
            }
        }
        return forms;
    };
    std::vector<std::string> forms = allowed(fromFavorites ? favorites : candidates);
    if (forms.empty()) {
        // When the chosen pool has nothing allowed, the other one is tried before giving up.
        forms = allowed(fromFavorites ? candidates : favorites);
    }
    if (forms.empty()) {
        LOG_WARNING(WordBonusController, "No bonus word to draw for slot {}; it keeps \"{}\"", slot,
                    bonusWords[static_cast<size_t>(slot)]);
        return;
    }
    bonusWords[static_cast<size_t>(slot)] = Draw(forms);
    // Saved before the panel is touched, and as a whole list, so the other slot's word is written
    // again with it.
    StoreBonusWords();
    // At a start the whole panel is set at once; during play only this slot animates, with the
    // effect.
    if (isOnStart) {
        SetupBonusWordView_Start();
    } else {
        SetupBonusWordView(slot, true);
    }
}

void WordBonusController::SetNewBonusWord(const JapaneseWord& j, bool isOnStart) {
    // The count and the list are separate fields, so the loop stops at the smaller. A redraw
    // changes only slot i, so later slots are still compared with their own words.
    for (int i = 0; i < numConcurrentBonusWords && i < static_cast<int>(bonusWords.size()); ++i) {
        if (JapaneseWordControl::AreWordsMatchingInKanji(j, bonusWords[static_cast<size_t>(i)])) {
            SetNewBonusWord(i, isOnStart);
        }
    }
}

// Slots are redrawn in order: slot 0 avoids the old word of slot 1, then slot 1 avoids the new
// word of slot 0.
void WordBonusController::SetNewBonusWords(bool isOnStart) {
    for (int i = 0; i < numConcurrentBonusWords; ++i) {
        SetNewBonusWord(i, isOnStart);
    }
}

void WordBonusController::SetNumberOfConcurrentBonusWords(int amt, bool isOnStart) {
    // After the clamp a decrease can only end at one word, which is why the shrinking branch may
    // resize to 1. An unchanged amount does nothing.
    amt = std::clamp(amt, 1, MAX_CONCURRENT_BONUS_WORDS);
    const int before = numConcurrentBonusWords;
    numConcurrentBonusWords = amt;
    if (amt < before) {
        if (bonusWords.empty() || bonusWords[0].empty()) {
            bonusWords.assign(static_cast<size_t>(amt), "");
            SetNewBonusWord(0, true);
        } else {
            bonusWords.resize(1);
        }
        TransformFromDoubleToSingle();
    } else if (amt > before) {
        // Slot 0 keeps its word and the new slot starts empty. The grown list must be in place
        // before the draw, since SetNewBonusWord excludes the other word only when it sees two
        // slots: growing from "AB" gives {"AB", ""}, and slot 1 then avoids "AB" and "BA".
        std::vector<std::string> grown(static_cast<size_t>(amt));
        if (!bonusWords.empty()) {
            grown[0] = bonusWords[0];
        }
        bonusWords = std::move(grown);
        for (int i = 0; i < amt; ++i) {
            if (bonusWords[static_cast<size_t>(i)].empty()) {
                SetNewBonusWord(i, isOnStart);
            }
        }
        TransformFromSingleToDouble();
    }
}

// ---- scoring and the queue ----

bool WordBonusController::IsMatchingBonusWord(const JapaneseWord& trialWord) const {
    for (int i = 0; i < numConcurrentBonusWords && i < static_cast<int>(bonusWords.size()); ++i) {
        const std::string& word = bonusWords[static_cast<size_t>(i)];
        // An empty slot is skipped, so a word still to be drawn cannot count as made.
        if (!word.empty() && JapaneseWordControl::AreWordsMatchingInKanji(trialWord, word)) {
            return true;
        }
    }
    return false;
}

// Grows with the words already made this game: the first pays 5000, and after three made the next
// pays 5000 + 100 * 3 = 5300.
int WordBonusController::CalculateBonusScore() const {
    return baseBonusScore + incrementalBonusScore * numberOfBonusWordsMadeThisGame;
}

bool WordBonusController::ScoreMadeWord(const JapaneseWord& word) {
    if (!IsMatchingBonusWord(word)) {
        return false;
    }
    // Must be read before the increment below, or the first word would pay 5100.
    const int points = CalculateBonusScore();
    // The score, the grid and the audio are each optional; without them the word is still counted
    // and replaced.
    if (ScoreManager* score = Managers::Score()) {
        score->OnScore(points);
    }
    if (BlockGridController::current) {
        BlockGridController::current->Events().Points(points, bonusLabelCell);
    }
    IncrementNumberOfBonusWordsMadeThisGame();
    // Comes last of the state changes because it overwrites the slot that the match was made
    // against.
    SetNewBonusWord(word, false);
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayPowerupSound();
    }
    return true;
}

void WordBonusController::FeedQueue(KanjiQueue& queue) {
    // Counts calls, even those that return below for want of a word.
    const int c = ++numKanjiSinceBonusEstabished;
    const int used = std::min(numConcurrentBonusWords, static_cast<int>(bonusWords.size()));
    if (used < 1) {
        return;
    }
    // Half the lifetime, ties to the even number.
    const int half = static_cast<int>(std::nearbyint(maxNumKanjiBeforeBonusGiven / 2.0));
    // Picked anew on each call, so with two words the halfway feed and the final one may serve
    // different slots.
    const std::string& word = bonusWords[static_cast<size_t>(engine::Random::Range(0, used))];
    if (c == half) {
        queue.AddToQueue(word);
    } else if (c > maxNumKanjiBeforeBonusGiven) {
        queue.AddToQueueExplicitly(word, 1, true);
        ResetBonusCounters();
    }
}

void WordBonusController::IncrementNumberOfBonusWordsMadeThisGame() {
    // The increment comes first, so the saved number includes the word just made.
    Prefs::SetInt(MADE_COUNT_KEY, ++numberOfBonusWordsMadeThisGame);
}

void WordBonusController::ResetNumberOfBonusWordsMadeThisGame() {
    numberOfBonusWordsMadeThisGame = 0;
    Prefs::SetInt(MADE_COUNT_KEY, 0);
}

void WordBonusController::ResetBonusCounters() {
    numKanjiSinceBonusEstabished = 0;
    // A lifetime of 23 to 27 calls of FeedQueue, chosen again at every reset.
    maxNumKanjiBeforeBonusGiven = 23 + engine::Random::Range(0, 5);
}

// ---- the saved form ----

KanjiHand WordBonusController::GetBonusWordKanjiHand(int index) const {
    // An index without a slot gives an empty hand instead of reading past the list.
    if (index < 0 || index >= static_cast<int>(bonusWords.size())) {
        return {};
    }
    return KanjiHand(bonusWords[static_cast<size_t>(index)]);
}

// The counterpart of Parts: slots in order, such as "AB;CD". An empty slot leaves an empty part.
std::string WordBonusController::GetBonusWordSaveString() const {
    std::string joined;
    for (size_t i = 0; i < bonusWords.size(); ++i) {
        joined += (i == 0 ? "" : ";") + bonusWords[i];
    }
    return joined;
}

// The one form in which words are stored, compared between slots and shown, so all of these depend
// on it staying the same.
std::string WordBonusController::ExtractBonusWordStringFromWord(const JapaneseWord& jWord) {
    return jWord.GetComponentKanji().ToString("", false);
}

void WordBonusController::StoreBonusWords() const {
    Prefs::SetString(BONUS_WORD_KEY, GetBonusWordSaveString());
}

// ---- view ----

WordBonusController& WordBonusController::Build(engine::Node& node) {
    WordBonusController& bonus = node.AddComponent<WordBonusController>();
    engine::Node& holder = node.CreateChild("LevelUpObjects");
    bonus.levelUpObjectsHolder = holder;
    for (size_t w = 0; w < 2; ++w) {
        engine::Node& word = holder.CreateChild(w == 0 ? "Word0" : "Word1");
        // Words stand 3.6 apart, a little more than the 3.3 height of a three-kanji block, so the
        // two blocks do not overlap.
        word.localPosition = {0, -3.6f * static_cast<float>(w), 0};
        engine::Sprite& block = word.CreateChild("Block").AddComponent<engine::Sprite>();
        // Starts in the two-kanji shape; PlaceBlock or the animation later fits it to the word.
        block.size = {1.1f, two_ySize};
        block.radius = 0.18f;
        block.color = {1, 0.85f, 0.3f, 0.9f};
        block.sortingOrder = 3;
        block.node().localPosition = {0, two_yPos, 0};
        bonus.blockSpriteRenderers[w] = block;
        for (size_t i = 0; i < 3; ++i) {
            engine::Text& text = word.CreateChild("Slot").AddComponent<engine::Text>();
            text.size = {1, 1.2f};  // a kanji's line at 0.8 is 1.16 tall
            text.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::AllLiteral);
            text.settings.size = 0.8f;
            text.settings.align = engine::TextAlign::Center;
            text.settings.verticalAlign = engine::TextVerticalAlign::Middle;
            text.sortingOrder = 4;
            text.color = {0.35f, 0.2f, 0, 1};  // dark on the gold block
            // Characters stand at 0, -1.1 and -2.2; two_yPos, -0.55, is the middle of the first
            // two.
            text.node().localPosition = {0, -1.1f * static_cast<float>(i), 0};
            bonus.bonusDisplayText[w][i] = text;
        }
        if (w == 1) {
            bonus.secondBonusWord = word;
        }
    }
    engine::Node& effect = node.CreateChild("Transition");
    effect.SetActive(false);
    bonus.particleTransitionEffect = effect;
    return bonus;
}

// Two words are shrunk to 0.72 and moved down a little; one word has full size and the second node
// is hidden. The references stay empty until Build sets them, hence the tests.
void WordBonusController::ShowLayout(int count) {
    if (secondBonusWord) {
        secondBonusWord->SetActive(count >= 2);
    }
    if (levelUpObjectsHolder) {
        const size_t entry = count >= 2 ? 1 : 0;
        levelUpObjectsHolder->localPosition = levelUpPos[entry];
        levelUpObjectsHolder->localScale = levelUpScale[entry];
    }
}

void WordBonusController::TransformFromDoubleToSingle() {
    ShowLayout(numConcurrentBonusWords);
}

void WordBonusController::TransformFromSingleToDouble() {
    // The second word's node has to be active before its slot is animated.
    ShowLayout(numConcurrentBonusWords);
    SetupBonusWordView(1, true);
}

void WordBonusController::SetEffect(bool on) {
    if (particleTransitionEffect) {
        particleTransitionEffect->SetActive(on);
    }
}

// The index must be an existing slot. The text is split by code point because one kanji takes
// several bytes in UTF-8.
void WordBonusController::WriteWord(int index) {
    const std::vector<char32_t> characters =
        engine::Utf::CodePoints(bonusWords[static_cast<size_t>(index)]);
    for (size_t i = 0; i < 3; ++i) {
        if (engine::Text* slot = bonusDisplayText[index == 1 ? 1 : 0][i].Get()) {
            // Unused places are blanked, so a two-kanji word does not keep the third character of
            // the word before it.
            slot->text = i < characters.size() ? engine::Utf::FromCodePoint(characters[i]) : "";
        }
    }
}

std::pair<float, float> WordBonusController::BlockPlacement(std::string_view word) {
    const bool two = engine::Utf::CodePoints(word).size() == 2;
    return two ? std::pair{two_yPos, two_ySize} : std::pair{three_yPos, three_ySize};
}

void WordBonusController::PlaceBlock(int index, float y, float height) {
    if (engine::Sprite* block = blockSpriteRenderers[index == 1 ? 1 : 0].Get()) {
        block->node().localPosition.y = y;
        block->size.y = height;
    }
}

void WordBonusController::SetupBonusWordView(int bonusWordIndex, bool playEffect) {
    StartRoutine([this, bonusWordIndex, playEffect]() -> engine::Routine {
        // With no words yet, it waits a second of real time and starts over in a new routine, this
        // time with the effect.
        if (bonusWords.empty()) {
            co_await engine::WaitRealtime(1);
            SetupBonusWordView(bonusWordIndex, true);
            co_return;
        }
        // Clamped when the routine runs, since the list may have changed size since the request.
        const int index = std::clamp(bonusWordIndex, 0, static_cast<int>(bonusWords.size()) - 1);
        if (playEffect) {
            SetEffect(true);
        }
        WriteWord(index);
        const auto [targetY, targetHeight] = BlockPlacement(bonusWords[static_cast<size_t>(index)]);
        // 1.5 * 0.25 = 0.375 seconds.
        const float duration = time * 0.25f;
        engine::Sprite* block = blockSpriteRenderers[index == 1 ? 1 : 0].Get();
        if (block) {
            // The tween moves only the block's y; the loop below changes its height over the same
            // time. From 2.2 to 3.3, half the duration gives 2.75.
            engine::TweenLocalMoveY(block->node(), targetY, duration).OnComplete([this] {
                SetEffect(false);
            });
            const float startHeight = block->size.y;
            for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime) {
                // Looked up again each frame, because the block may be gone after a wait.
                if (engine::Sprite* live = blockSpriteRenderers[index == 1 ? 1 : 0].Get()) {
                    live->size.y = startHeight + (targetHeight - startHeight) *
                                                     std::min(1.0f, elapsed / duration);
                }
                co_await engine::NextFrame();
            }
        }
        // The loop ends without having written the full target height, so the exact placement is
        // set here.
        PlaceBlock(index, targetY, targetHeight);
        // Also ends the effect when there was no block and so no tween to do it.
        SetEffect(false);
    });
}

void WordBonusController::SetupBonusWordView_Start() {
    SetEffect(true);
    for (int i = 0; i < numConcurrentBonusWords && i < static_cast<int>(bonusWords.size()); ++i) {
        // The draw calls this method again once it has filled the slot, and that inner call writes
        // the words. The recursion ends because a drawn word is never empty and a failed draw
        // returns without calling back.
        if (bonusWords[static_cast<size_t>(i)].empty()) {
            SetNewBonusWord(i, true);
            continue;
        }
        WriteWord(i);
        const auto [y, height] = BlockPlacement(bonusWords[static_cast<size_t>(i)]);
        PlaceBlock(i, y, height);
    }
    SetEffect(false);
}

}  // namespace zorvane
