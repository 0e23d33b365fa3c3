/*
 * Fills the detail block for one word and answers its buttons. Setup takes the word, shows its
 * texts, favourite state and a button per kanji, and adds it to the parent InfoBlockController
 * when the caller says it is new; until that parent is known, it stores the request and Update
 * repeats it. The button handlers work on the word Setup kept in jWord: they speak, copy, report
 * or favourite it, and check first that there is one. Mail and page addresses come from
 * StudyLinks, whose settings also decide whether their two buttons show.
 */
#include "src/study/WordInfoBlockController.h"

#include "engine/core/Node.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/LocalizationController.h"
#include "src/language/StringUtility.h"
#include "src/shell/Constants.h"
#include "src/shell/SpeechUtility.h"
#include "src/study/InfoBlockComponentButton.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockLayout.h"
#include "src/study/StudyLinks.h"

#include <algorithm>

namespace zorvane {

namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr float BUTTON_PITCH = 216;  // a component button and the gap after it

}  // namespace

void WordInfoBlockController::Awake() {
    infoBlockController = node().GetComponentInParent<InfoBlockController>(true);
}

void WordInfoBlockController::Update() {
    if (tryAgain) {
        // Cleared before the call, as Setup raises it again while the parent is still unknown.
        tryAgain = false;
        Setup(tryAgain_jWord, tryAgain_isNewComponent);
    }
}

void WordInfoBlockController::Setup(std::shared_ptr<JapaneseWord> japaneseWord,
                                    bool isNewComponent) {
    if (!japaneseWord) {
        return;
    }
    // jWord and the texts stay as they were until the retry; a second call meanwhile replaces the
    // waiting one.
    if (!infoBlockController) {
        tryAgain_jWord = std::move(japaneseWord);
        tryAgain_isNewComponent = isNewComponent;
        tryAgain = true;
        return;
    }
    jWord = std::move(japaneseWord);
    // Set silently: showing a stored favourite is no tap on the toggle.
    favoriteToggle->SetIsOnWithoutNotify(Favorites::IsFavorite(JapaneseLexigram(jWord)));
    literalText->text = jWord->Literal();
    meaningText->text = jWord->GetAllDefinitions(true, true, false, true);
    readingText->text = jWord->GetAllPronunciations(true, ", ");
    if (isNewComponent) {
        infoBlockController->AddLexigram(JapaneseLexigram(jWord));
    }
    // Read after AddLexigram, so a word just added counts: one entry hides the arrows, two show
    // them.
    SetArrowVisibility(infoBlockController->lexigramList.size() > 1);
    AddKanjiButtons();
    reportButton->SetActive(!engine::Settings::Get(StudyLinks::SUPPORT_MAIL).empty());
    exampleSentenceButton->SetActive(!engine::Settings::Get(StudyLinks::EXAMPLE_SENTENCES).empty());
}

// In a word of more than one kanji a kanji that is a word by itself opens that word.
void WordInfoBlockController::AddKanjiButtons() {
    // Remove the previous word's buttons first, or they would stay beside the new ones.
    ClearComponents();
    const KanjiHand kanjiOfWord = jWord->GetComponentKanji();
    // Without this test the button of a one-kanji word would open the word already shown.
    const bool longWord = jWord->GetSizeOfLiteral() > 1;
    for (const Kanji& c : kanjiOfWord) {
        std::shared_ptr<JapaneseWord> w = JapaneseWordControl::CreateNewJapaneseWord(c.Literal());
        const bool opensWord = w && longWord;
        const JapaneseLexigram target = opensWord ? JapaneseLexigram(w) : JapaneseLexigram(c);
        InfoBlockComponentButton& button =
            InfoBlockComponentButton::Make(*kanjiComponentButtonParent, c, [this, target] {
                // The host is looked up at the click and checked, since the callback runs after
                // this loop has ended; target is a copy for the same reason.
                if (InfoBlockController* host = infoBlockController.Get()) {
                    host->SetCurrentInfoBox();
                    host->LoadLexigram(target, false, false);
                }
            });
        opensWord ? button.SetWordLook() : button.SetKanjiLook();
    }
    // More than three buttons overflow the strip, which then scrolls along them.
    const bool scrolls = kanjiOfWord.Size() > 3;
    kanjiComponentScrollRect->SetEnabled(scrolls);
    // The content is at least as wide as the strip: if that is 650, two kanji (432) keep 650 and
    // four (864) widen it to 864.
    const float stripWidth = engine::RectTransform::Of(kanjiComponentScrollRect->node()).size().x;
    kanjiComponentScrollRect->content->SetSizeWithCurrentAnchors(
        engine::RectTransform::Axis::Horizontal,
        std::max(stripWidth, float(kanjiOfWord.Size()) * BUTTON_PITCH));
}

void WordInfoBlockController::ResetConfiguration() {
    tabs->SwitchToTab(0);
}

void WordInfoBlockController::ClearComponents() {
    InfoBlockLayout::ClearChildren(*kanjiComponentButtonParent);
}

void WordInfoBlockController::SetArrowVisibility(bool isShowing) {
    InfoBlockLayout::ShowArrows(
        {*arrowHolder, *literalBox, *historyBackButton, *historyForwardButton},
        infoBlockController.Get(), isShowing);
}

// Needs jWord: the handlers check it before they call this.
void WordInfoBlockController::Send(const char* event) const {
    engine::Analytics::CustomEvent(event, {{"word", jWord->Literal()}});
}

void WordInfoBlockController::SpeakMeaning() {
    if (!jWord) {
        return;
    }
    Send("WordInfoBlockController.SpeakMeaning");
    SpeechUtility::TextToSpeech(StringUtility::RemoveParentheticals(
                                    jWord->GetAllDefinitions(false, false, true, false), true),
                                jWord->LanguageCode(), false);
}

void WordInfoBlockController::SpeakReading() {
    if (!jWord) {
        return;
    }
    Send("WordInfoBlockController.SpeakReading");
    // The reading is spoken as Japanese whatever LanguageCode gives, unlike the meaning.
    SpeechUtility::TextToSpeech(
        StringUtility::CreateJapaneseReadableString(jWord->GetAllPronunciations(false, ", ")), "ja",
        false);
}

void WordInfoBlockController::ToggleFavorite() {
    // Called before the favourites change, and even without a word.
    if (infoBlockController) {
        infoBlockController->SaveForFavorites();
    }
    if (!jWord) {
        return;
    }
    const JapaneseLexigram lexigram(jWord);
    // The stored favourites decide, not the toggle's state, so a toggle out of step cannot add a
    // word twice.
    if (Favorites::IsFavorite(lexigram)) {
        Favorites::Remove(lexigram);
        Send("WordInfoBlockController.RemoveFavorite");
    } else {
        Favorites::Add(lexigram);
        Send("WordInfoBlockController.AddFavorite");
    }
}

void WordInfoBlockController::CopyToClipboard() {
    if (!jWord) {
        return;
    }
    Send("WordInfoBlockController.CopyToClipboard");
    StringUtility::CopyToClipboard(jWord->Literal());
}

// Needs jWord. The text is plain, with CRLF line ends; ProblemReportUrl encodes it.
std::string WordInfoBlockController::ProblemReportBody() const {
    const std::string crlf(CRLF);
    std::string body = "Dear Ondrathi," + crlf + crlf + "I am reporting a problem with:" + crlf +
                       "Literal:" + crlf + jWord->Literal() + crlf + "Definitions:" + crlf +
                       jWord->GetAllDefinitions(false, true, false, false) + crlf +
                       "Readings:" + crlf + jWord->GetAllPronunciations(false, ", ") + crlf + crlf +
                       "My Language:" + crlf + LocalizationController::GetLanguage() + crlf + crlf +
                       "More details about the problem/Better translation (Please fill this in):";
    // Six line ends leave five blank lines to write in.
    for (int i = 0; i < 6; ++i) {
        body += crlf;
    }
    return body + "If you would like a reply, please leave your email here (optional):";
}

void WordInfoBlockController::ReportProblem() {
    if (!jWord) {
        return;
    }
    // Without a support address the URL is empty and Open does nothing.
    StudyLinks::Open(StudyLinks::ProblemReportUrl(
        "[" + std::string(Constants::GAME_NAME) + "] Problem with word: " + jWord->Literal(),
        ProblemReportBody()));
}

void WordInfoBlockController::OpenExternalExampleSentenceSite() {
    engine::Analytics::CustomEvent("OpenExampleSentenceSite");
    // Runs without a word too, then with an empty search text.
    StudyLinks::Open(StudyLinks::SiteUrl(StudyLinks::EXAMPLE_SENTENCES,
                                         "/searcht?q=", jWord ? jWord->Literal() : ""));
}

}  // namespace zorvane
