/*
 * Fills a compact card under the player's display settings and starts quizzes from it. Setup hands
 * the shared parts to the base class, then writes the meaning, reading and equation for a kanji or
 * a word. The display modes are read during Setup, so a changed mode shows at the next Setup,
 * while the choice of button follows its setting through a subscription held between OnEnable and
 * OnDisable.
 */
#include "src/study/DisplayCompactInfoBlockController.h"

#include "src/grid/controller/BlockGridController.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiControl.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"
#include "src/settings/SettingsMenu.h"

namespace zorvane {

namespace {

using MeaningMode = SettingsMenu::DisplayMeaningMode;
using ReadingMode = SettingsMenu::DisplayReadingMode;

void SetAll(const std::vector<engine::Ref<engine::Node>>& objects, bool isOn) {
    for (const engine::Ref<engine::Node>& object : objects) {
        if (object) {
            object->SetActive(isOn);
        }
    }
}

}  // namespace

void DisplayCompactInfoBlockController::OnEnable() {
    // The setting may have changed while the card was inactive and not subscribed, so it is read
    // once here before listening.
    SetButton();
    actionSet = engine::Subscription(SettingsMenu::OnCIBActionSet, [this] { SetButton(); });
}

void DisplayCompactInfoBlockController::OnDisable() {
    // The callback captures this card, so the subscription is given up as soon as the card goes
    // inactive.
    actionSet = {};
}

void DisplayCompactInfoBlockController::SetButton() {
    // One flag drives both buttons in opposite senses, so exactly one of them is switched on.
    const bool isFocusedLearning = SettingsMenu::GetCIBAction();
    button_SpecificQuiz->SetActive(isFocusedLearning);
    button_History->SetActive(!isFocusedLearning);
}

void DisplayCompactInfoBlockController::OpenSpecificQuiz() {
    const BlockGridController* round = BlockGridController::current.Get();
    if (round) {
        const LastMade& made = round->Value().lastMade;
        // Both are needed: recorded blocks to quiz on, and a card that still shows the item they
        // made. Without a round, or if either fails, the general quiz at the end starts instead.
        if (made.constituentsOfLastMade.Size() > 0 && IsLastMade(made.lastMadeLexigram)) {
            BlockGridController::StartJustMadeSpecificQuiz(
                japaneseLexigram, made.constituentsOfLastMade, made.constituentComponentCount,
                nullptr, nullptr);
            return;
        }
    }
    BlockGridController::StartSpecificQuiz(japaneseLexigram, this, nullptr);
}

// Kanji are the same by index; a word only as the same record.
bool DisplayCompactInfoBlockController::IsLastMade(const JapaneseLexigram& made) const {
    // Null and mixed kinds are ruled out first, because the comparison below reads through the
    // kanji pointers when both are kanji.
    if (made.IsNull() || japaneseLexigram.IsNull() || made.isKanji != japaneseLexigram.isKanji) {
        return false;
    }
    return made.isKanji ? made.kanji->Index() == japaneseLexigram.kanji->Index()
                        : made.word == japaneseLexigram.word;
}

void DisplayCompactInfoBlockController::SetMeaningObjects(bool isOn) {
    SetAll(meaningDisplayObjects, isOn);
}

void DisplayCompactInfoBlockController::SetReadingObjects(bool isOn) {
    SetAll(readingDisplayObjects, isOn);
}

void DisplayCompactInfoBlockController::Setup(const JapaneseLexigram& lexigram) {
    // A null item leaves the card showing what it had, and the dereferences below rely on this
    // exit.
    if (lexigram.IsNull()) {
        return;
    }
    ShowItem(lexigram);
    if (lexigram.isKanji) {
        ShowKanji(*lexigram.kanji);
    } else {
        ShowWord(*lexigram.word);
    }
}

void DisplayCompactInfoBlockController::ShowKanji(const Kanji& k) {
    const bool meaningOn = SettingsMenu::GetDisplayMeaningMode() != MeaningMode::OFF;
    // With meanings off, the objects are hidden and the texts keep their old content until a Setup
    // with meanings on rewrites them.
    SetMeaningObjects(meaningOn);
    if (meaningOn) {
        kanjiMeaningText->text = StringUtility::UppercaseFirst(k.GetFirstMeaning(false, true));
        // The meaning goes into both texts, since ShowMeaningEmoji turns on one of two holders
        // depending on the emoji.
        noEmojiMeaningText->text = kanjiMeaningText->text;
        ShowMeaningEmoji(k);
    }
    const ReadingMode reading = SettingsMenu::GetDisplayReadingMode();
    SetReadingObjects(reading != ReadingMode::OFF);
    if (reading != ReadingMode::OFF) {
        // A part that does not stand alone as a kanji gets the fixed notice in either reading
        // mode.
        kanjiReadingText->text = k.IsStandalone()
                                     ? Trimmed(KanjiControl::GetFirstReading_MessageDisplay(
                                           k, reading == ReadingMode::KANA_ONLY
                                                  ? Kanji::ReadingReturnType::KANA
                                                  : Kanji::ReadingReturnType::ROMAJI_AND_KANA))
                                     : NOT_A_KANJI_READING;
    }
    // The equation does not depend on the meaning and reading modes, just on the card having a
    // text for it.
    if (kanjiEquationText) {
        kanjiEquationText->text = k.GetKanjiEquation(false, true, false);
    }
}

void DisplayCompactInfoBlockController::ShowMeaningEmoji(const Kanji& k) {
    // Trimming makes an emoji field of nothing but white space count as no emoji.
    const bool inLine =
        !WhiteSpace::Trim(std::string_view(k.Emoji())).empty() && SettingsMenu::AreEmojiEnabled();
    noMeaningEmojiHolder->SetActive(!inLine);
    meaningEmojiHolder->SetActive(inLine);
    if (inLine) {
        meaningInLineEmoji->text = k.Emoji();
    }
}

void DisplayCompactInfoBlockController::ShowWord(const JapaneseWord& w) {
    const bool meaningOn = SettingsMenu::GetDisplayMeaningMode() != MeaningMode::OFF;
    SetMeaningObjects(meaningOn);
    if (meaningOn) {
        // Parentheticals go before the cut at the slash, so a slash inside brackets cannot end the
        // meaning early: "big (size/age)/large" comes out as "Big". Without a slash, find gives
        // npos and substr keeps the whole text.
        const std::string meaning = StringUtility::UppercaseFirst(
            StringUtility::RemoveParentheticals(w.GetDefinition(0, false, true), true));
        wordMeaningText->text = Trimmed(std::string_view(meaning).substr(0, meaning.find('/')));
    }
    const ReadingMode reading = SettingsMenu::GetDisplayReadingMode();
    SetReadingObjects(reading != ReadingMode::OFF);
    if (reading != ReadingMode::OFF) {
        const std::string& pronunciation = w.GetPronunciation(0);
        // Kana-only keeps what stands before the first space, so "みず mizu" gives "みず"; a
        // pronunciation without a space is kept whole.
        wordReadingText->text =
            Trimmed(reading == ReadingMode::KANA_ONLY
                        ? std::string_view(pronunciation).substr(0, pronunciation.find(' '))
                        : std::string_view(pronunciation));
    }
    if (wordEquationText) {
        wordEquationText->text = w.GetEquation(true);
    }
}

}  // namespace zorvane
