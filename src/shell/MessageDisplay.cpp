/*
 * Plays offered kanji and words one after another on a single card. Display queues an item,
 * CheckLexigramQueue takes the front one, and PlayCard speaks it and runs a sequence whose last
 * step calls CheckLexigramQueue again, so each card leads to the next until the queue is empty.
 * From then on Update counts the idle time. Items offered before the card exists wait in the
 * class-wide queue until Awake starts it.
 */
#include "src/shell/MessageDisplay.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiControl.h"
#include "src/language/StringUtility.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SpeechUtility.h"
#include "src/study/InfoBlockPopUp.h"
#include "src/study/model/History.h"

#include <algorithm>

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("MessageDisplay", &MessageDisplay::ResetClassState);

// The first counts starts of the card, the second the cards played since the latest start; Awake
// and PlayCard keep them.
constexpr const char* GAMES_KEY = "historyInstructionGamesToShow";
constexpr const char* TIMES_KEY = "historyTimesWithinGameToShow";

// What is spoken: the text before the first "/", without its bracketed parts unless nothing
// else is left.
std::string Spoken(const std::string& meaning) {
    // Without a "/" find returns npos, and substr then takes the whole text.
    return StringUtility::RemoveParentheticals(meaning.substr(0, meaning.find('/')), true);
}

std::string Meaning(const JapaneseLexigram& lexigram, bool isSpoken) {
    // A lexigram whose kanji or word is null gives an empty text instead of failing.
    if (lexigram.isKanji) {
        return lexigram.kanji ? lexigram.kanji->GetFirstMeaning(isSpoken, false) : "";
    }
    return lexigram.word ? lexigram.word->GetDefinition(0, isSpoken, false) : "";
}

// Spoken in kana; shown in the form the reading settings choose.
std::string Reading(const JapaneseLexigram& lexigram, bool isSpoken) {
    if (lexigram.isKanji) {
        return isSpoken ? KanjiControl::GetFirstReading_MessageDisplay(
                              lexigram.kanji, Kanji::ReadingReturnType::KANA)
                        : KanjiControl::GetFirstReading_MessageDisplay(lexigram.kanji);
    }
    // Index 0 is asked for only when there is at least one pronunciation.
    if (!lexigram.word || lexigram.word->GetPronunciations().empty()) {
        return "";
    }
    return lexigram.word->GetPronunciation(0);
}

void SpeakMeaning(const JapaneseLexigram& lexigram, bool useQueue) {
    const std::string text = Spoken(Meaning(lexigram, true));
    if (lexigram.isKanji) {
        SpeechUtility::TextToSpeech(text, useQueue);
    } else if (lexigram.word) {
        // A word brings its own language code, while a kanji's meaning is spoken without naming
        // one.
        SpeechUtility::TextToSpeech(text, lexigram.word->LanguageCode(), useQueue);
    }
}

void SpeakReading(const JapaneseLexigram& lexigram, bool useQueue) {
    const std::string reading = Reading(lexigram, true);
    SpeechUtility::TextToSpeech(StringUtility::CreateJapaneseReadableString(reading), "ja",
                                useQueue);
}
}  // namespace

// In easy mode each item joins the end of the queue, whatever its priority. Otherwise a priority
// item goes to the front, so of two that wait the newer plays first, and a plain item is taken
// only while at most one waits: with two in the queue, a third reaches the history alone.
void MessageDisplay::Display(JapaneseLexigram lexigram, bool isPriority) {
    // Must come first, since the branches below move the lexigram away.
    History::Add(lexigram);
    if (SettingsMenu::IsEasyMode()) {
        lexigramQueue.push_back({std::move(lexigram), easyModeTime});
    } else if (isPriority) {
        lexigramQueue.push_front({std::move(lexigram), highPriorityTime});
        RemoveLowPriorityLexigrams();
    } else if (lexigramQueue.size() <= 1) {
        lexigramQueue.push_back({std::move(lexigram), lowPriorityTime});
    }
    // A playing card fetches the next item itself when it ends; only an idle queue needs a push,
    // and only once a card exists.
    if (isInited && !isPlaying) {
        CheckLexigramQueue();
    }
}

void MessageDisplay::RemoveLowPriorityLexigrams() {
    // Comparing floats exactly works because the times are copied unchanged from the constants:
    // 0.5 goes, 0.75 stays. Items queued in easy mode also carry 0.75 and so remain.
    lexigramQueue.remove_if(
        [](const LexigramDisplayObject& item) { return item.Time != highPriorityTime; });
}

bool MessageDisplay::IsStillDisplaying() {
    return isPlaying && !justEmptied && timeSinceEmpty < 6 * easyModeTime;
}

void MessageDisplay::Reset(bool) {
    lexigramQueue.clear();
    justEmptied = false;
    timeSinceEmpty = 0;
}

void MessageDisplay::CheckLexigramQueue() {
    // Cleared on each pass; PlayCard sets it again if there is an item to show.
    isPlaying = false;
    // Without a card the queue keeps its items, and the next Awake takes them up.
    if (lexigramQueue.empty() || !instance) {
        justEmptied = true;
        timeSinceEmpty = 0;
        return;
    }
    justEmptied = false;
    // Moved out before the pop, which destroys the list's element.
    const LexigramDisplayObject item = std::move(lexigramQueue.front());
    lexigramQueue.pop_front();
    instance->PlayCard(item);
}

void MessageDisplay::PlaySpeech(const JapaneseLexigram& lexigram) {
    switch (static_cast<SpeechOrder>(GetSpeechOrder())) {
        case SpeechOrder::EN_JP:
            // In the two-language orders the first text is sent unqueued and the second queued, so
            // that the second follows the first.
            SpeakMeaning(lexigram, false);
            SpeakReading(lexigram, true);
            break;
        case SpeechOrder::JP_EN:
            SpeakReading(lexigram, false);
            SpeakMeaning(lexigram, true);
            break;
        case SpeechOrder::EN:
            SpeakMeaning(lexigram, false);
            break;
        case SpeechOrder::JP:
            SpeakReading(lexigram, false);
            break;
        // NONE and any stored number outside the enum speak nothing.
        default:
            break;
    }
}

// The first four cards of each of the first three app starts: the counter is checked before
// it is counted up.
bool MessageDisplay::ShouldShowHistoryHint() {
    return engine::Prefs::GetInt(TIMES_KEY, 0) <= historyInstructionTimesWithinGameToShowLimit &&
           engine::Prefs::GetInt(GAMES_KEY, 0) <= historyInstructionGamesToShowLimit;
}

void MessageDisplay::PlayCard(const LexigramDisplayObject& item) {
    using engine::Tween;
    PlaySpeech(item.Lexigram);
    isPlaying = true;
    // Read before the counter goes up at the end of this method, so the first card sees 0 and the
    // fourth sees 3, the last value within the limit.
    const bool showHint = ShouldShowHistoryHint();
    // Half the item's time turns the old card away and half brings the new one in. A plain item
    // takes 0.25 + 0.25 seconds and holds for 2.5, a priority item 0.375 + 0.375 and 3.75; easy
    // mode holds for its own interval instead.
    const float half = item.Time / 2;
    const float hold = SettingsMenu::IsEasyMode() ? easyModeIntervalTime : 5 * item.Time;
    const auto life = node().LifeToken();
    engine::Node& card = *displayInfoBlock;
    engine::CanvasGroup& hint = *historyClickInstruction;
    hint.node().SetActive(showHint);
    // The card fades while it narrows to zero width, changes its texts while unseen, then widens
    // and fades back in. The lexigram is captured by value because the item is a local of
    // CheckLexigramQueue and is gone when the callback runs.
    seq = engine::Sequence::Create()
              .Append(Tween::ToField(cardGroup->alpha, 0, half, life))
              .Join(engine::TweenScale(card, {0, 0.5f, 1}, half))
              .AppendCallback([this, lexigram = item.Lexigram] { Setup(lexigram); })
              .Append(engine::TweenScale(card, compactBlockScale, half))
              .Join(Tween::ToField(cardGroup->alpha, 1, half, life));
    if (showHint) {
        seq.Join(Tween::ToField(hint.alpha, 1, half, life));
    }
    seq.AppendInterval(hold);
    if (showHint) {
        // The hint's fade comes after the hold, so a card with a hint lasts longer by the item's
        // time.
        seq.Append(Tween::ToField(hint.alpha, 0, item.Time, life));
    }
    // Keeps the queue going. With nothing waiting, the last card stays visible, as only the next
    // card's sequence fades it out.
    seq.AppendCallback([] { CheckLexigramQueue(); });
    seq.SetTarget(life);
    engine::Prefs::SetInt(TIMES_KEY, engine::Prefs::GetInt(TIMES_KEY, 0) + 1);
}

// Runs in the middle of the turn. The stored lexigram is what a tap on the card opens, so it
// changes together with the texts.
void MessageDisplay::Setup(const JapaneseLexigram& lexigram) {
    shownLexigram = lexigram;
    literalText->text = lexigram.ToLiteralString();
    readingText->text = Reading(lexigram, false);
    meaningText->text = Meaning(lexigram, false);
}

// Without a round there is no running play, and the time spent choosing or using a power-up does
// not count as idle either.
bool MessageDisplay::IsPlayRunning() const {
    using State = BlockGridController::GAMEPLAY_STATE;
    const BlockGridController* round = blockGridController.Get();
    return round && BlockGridController::IsRunning() &&
           round->State() != State::POWERUP_BLOCK_CHOOSE &&
           round->State() != State::ACTIVATE_POWERUP;
}

void MessageDisplay::Awake() {
    // A second card removes itself before it touches the counters or the shared state.
    if (instance && instance.Get() != this) {
        engine::Destroy(node());
        return;
    }
    // Counted before any card plays, so the first start already reads 1 and a limit of 3 covers
    // three starts.
    engine::Prefs::SetInt(GAMES_KEY, engine::Prefs::GetInt(GAMES_KEY, 0) + 1);
    engine::Prefs::SetInt(TIMES_KEY, 0);
    instance = engine::Ref<MessageDisplay>(this);
    isInited = true;
    // Read once here; later changes arrive through SetEasyModeIntervalTime.
    easyModeIntervalTime = SettingsMenu::GetEasyModeInterval();
    historyClickInstruction->alpha = 0;
    // Starts whatever was offered before the card existed.
    if (!isPlaying) {
        CheckLexigramQueue();
    }
}

void MessageDisplay::Update() {
    if (justEmptied && IsPlayRunning()) {
        timeSinceEmpty += engine::Time::deltaTime;
    }
}

// A card whose sequence dies with it must not leave the queue marked playing.
void MessageDisplay::OnDestroy() {
    // A duplicate that Awake removed must not clear the state of the card in use.
    if (instance.Get() != this) {
        return;
    }
    instance.Reset();
    isInited = false;
    isPlaying = false;
}

int MessageDisplay::GetSpeechOrder() {
    return engine::Prefs::GetInt("speechorder", 0);
}

void MessageDisplay::SetSpeechOrder(int speechOrder) {
    engine::Prefs::SetInt("speechorder", speechOrder);
}

void MessageDisplay::ResetClassState() {
    lexigramQueue.clear();
    // Back to the initial values in the class, as is the interval of 2 seconds below.
    isPlaying = isInited = justEmptied = false;
    timeSinceEmpty = 0;
    easyModeIntervalTime = 2.0f;
    instance.Reset();
}

const engine::Template<MessageDisplay> MessageCardTemplate =
    [](engine::Node& parent) -> MessageDisplay& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    // Between the score and the grid, where no block ever is.
    auto box = ui.Box(parent, "MessageCard").At({0, 710}, {640, 180});
    // Awake uses historyClickInstruction, so it must not run before the wiring below is complete.
    MessageDisplay& display = box.Add<MessageDisplay>();
    auto card = ui.Panel(box, "Card", looks.card).Stretch();
    const float scale = MessageDisplay::compactBlockScale;
    // The same scale that PlayCard widens the card back to, so the first turn starts from the size
    // it ends with.
    card.node().localScale = {scale, scale, scale};
    display.displayInfoBlock = card.node();
    display.cardGroup = card.node().AddComponent<CanvasGroup>();
    display.cardGroup->alpha = 0;  // nothing to show before the first item
    // A tap reads the card's item in full.
    card.node().AddComponent<Button>().onClick.Add(
        [&display] { InfoBlockPopUp::ShowInRound(display.shownLexigram); });
    TextStyle literal = looks.title.Sized(110);
    literal.role = FontRole::AllLiteral;
    literal.settings.wrap = false;
    literal.settings.shrinkToFit = 0.25f;  // a word of several kanji
    ui.Label(card, "Literal", UiText::Verbatim(""), literal)
        .At({-230, 0}, {160, 170})
        .Into(display.literalText);
    ui.Label(card, "Reading", UiText::Verbatim(""), looks.label.Sized(34))
        .At({80, 45}, {440, 50})
        .Into(display.readingText);
    TextStyle meaning = looks.heading.Sized(34);
    meaning.settings.shrinkToFit = 0.6f;
    ui.Label(card, "Meaning", UiText::Verbatim(""), meaning)
        .At({80, -5}, {440, 56})
        .Into(display.meaningText);
    auto hint = ui.Box(card, "HistoryHint").At({80, -55}, {440, 40});
    display.historyClickInstruction = hint.node().AddComponent<CanvasGroup>();
    ui.Label(hint, {"historyhint", "Every card is kept in your history"}, looks.prompt.Sized(24))
        .Stretch();
    return display;
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("message card", MessageCardTemplate);
}

}  // namespace zorvane
