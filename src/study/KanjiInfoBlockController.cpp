/*
 * Fills the kanji panel of a detail block one tab at a time and carries out the taps made there.
 * Setup stores the kanji and fills the requested tab: tabs 0 and 4 are redone on each call, while
 * tabs 1 to 3 are skipped once filled, until UnsetNonPrimaryTabs or ResetConfiguration clears
 * their flags. A caller that shows another kanji has to clear them first. Component taps go
 * through the host InfoBlockController, which may be absent. List actions change LearningList and
 * then redraw tab 4. Tap handlers do nothing until a kanji is set.
 */
#include "src/study/KanjiInfoBlockController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "src/language/AsciiCase.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/LocalizationController.h"
#include "src/language/MnemonicControl.h"
#include "src/language/StringUtility.h"
#include "src/language/TimeUtility.h"
#include "src/language/WhiteSpace.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/Constants.h"
#include "src/shell/SpeechUtility.h"
#include "src/study/GifTextureCached.h"
#include "src/study/InfoBlockComponentButton.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockLayout.h"
#include "src/study/KanjiPanelCaptions.h"
#include "src/study/StudyLinks.h"

#include <algorithm>

namespace zorvane {

namespace {

constexpr std::string_view NOT_A_KANJI = " (kanji part, not actual kanji)";
constexpr std::string_view CRLF = "\r\n";

// Lower case, so that the comparisons with "en" hold however the language name is written.
std::string Language() {
    return AsciiCase::ToLower(LocalizationController::GetLanguage());
}

std::string OrNA(std::string text) {
    return text.empty() ? "N/A" : text;
}

// A negative value means there is no figure; 0 is shown as "0".
std::string Figure(int value) {
    return value < 0 ? "N/A" : std::to_string(value);
}

// An index of 0 or below marks a kanji part. The note is added after OrNA, so a part without a
// reading shows "N/A (kanji part, not actual kanji)".
std::string PartNote(const Kanji& k) {
    return k.Index() <= 0 ? std::string(NOT_A_KANJI) : std::string();
}

std::string AllReadings(const Kanji& k, Kanji::ReadingReturnType type) {
    return k
        .GetReading(type, Kanji::ReadingAmountType::ALL_READINGS, Kanji::ReadingKanaType::DEFAULT)
        .value_or("");
}

// Gives a null lexigram when no word can be made from the kanji alone, so callers test IsNull
// before offering the word.
JapaneseLexigram OneKanjiWord(const Kanji& k) {
    std::shared_ptr<JapaneseWord> word = JapaneseWordControl::CreateNewJapaneseWord(k.Literal());
    return word ? JapaneseLexigram(std::move(word)) : JapaneseLexigram();
}

// The parts the panel offers: the kanji's own, and the whole kanji a part stands for.
std::vector<Kanji> ComponentsOf(const Kanji& k) {
    std::vector<Kanji> components = k.GetDealComponents().GetKanjiList();
    // A part can refer to a whole kanji, with index 0 meaning that it refers to none. The whole is
    // added when it can be found and is not already among the components, so it never gets two
    // buttons.
    if (!k.IsStandalone() && KanjiControl::GetReferringIndex(k.Index()) != 0) {
        if (std::optional<Kanji> whole = KanjiControl::GetReferringKanji(k.Index());
            whole &&
            std::ranges::none_of(components, [&](const Kanji& c) { return c == *whole; })) {
            components.push_back(*whole);
        }
    }
    return components;
}

}  // namespace

void KanjiInfoBlockController::Awake() {
    // Stays null when the panel stands outside a detail block, so the methods below check it
    // before they call the host.
    infoBlockController = node().GetComponentInParent<InfoBlockController>(true);
}

void KanjiInfoBlockController::OnEnable() {
    // The list may have changed while the panel was hidden, so the control tab is read again if it
    // is the one showing.
    if (tabs->CurrentTab() == 4) {
        UpdateControlTab();
    }
}

void KanjiInfoBlockController::Setup(const Kanji& k, bool isNewComponent, int tabIndex) {
    // Stored before any tab is filled, because AddComponentButton and UpdateControlTab read the
    // member and not the parameter.
    kanji = k;
    // Set without notice, so showing a favorite does not run the toggle's handler and remove it
    // again.
    favoriteToggle->SetIsOnWithoutNotify(Favorites::IsFavorite(JapaneseLexigram(k)));
    switch (tabIndex) {
        case 0:
            SetupTab0(k, isNewComponent);
            break;
        case 1:
            SetupTab1(k);
            break;
        case 2:
            SetupTab2(k);
            break;
        case 3:
            SetupTab3(k);
            break;
        case 4:
            UpdateControlTab();
            break;
        default:
            break;
    }
}

// Fills a tab for the kanji already shown. It passes false for isNewComponent, so moving between
// tabs adds nothing to the host's lexigram list.
void KanjiInfoBlockController::Setup(int tabIndex) {
    if (!kanji) {
        return;
    }
    engine::Analytics::CustomEvent("KanjiInfoBlockController.Setup", {{"tabIndex", tabIndex}});
    Setup(*kanji, false, tabIndex);
}

void KanjiInfoBlockController::SetupTab0(const Kanji& k, bool isNewComponent) {
    InfoBlockController* host = infoBlockController.Get();
    if (isNewComponent && host) {
        // Added before the arrows are decided, so the new lexigram counts: the second one brings
        // the size to 2 and the arrows appear.
        host->AddLexigram(JapaneseLexigram(k));
    }
    if (host) {
        SetArrowVisibility(host->lexigramList.size() > 1);
    }
    bigLiteral->settings.font = k.IsStandalone() ? mainLiteralFont : allLiteralFont;
    bigLiteral->text = k.Literal();
    emoji->text = "<line-height=70%>" + (SettingsMenu::AreEmojiEnabled() ? k.Emoji() : "");
    std::string meaning = StringUtility::UppercaseFirst(k.GetFirstMeaning(false, true));
    if (Language() != "en") {
        // The English is cut at the first slash, so "water/liquid" leaves "water"; without a
        // slash, find returns npos and the whole text stays. It is capitalized like the meaning
        // above so that the two can be compared.
        const std::string english = k.GetFirstMeaning_EN();
        const std::string first =
            StringUtility::UppercaseFirst(english.substr(0, english.find('/')));
        // A language without its own meanings shows the English once.
        if (first != meaning) {
            meaning += " (" + first + ")";
        }
    }
    firstMeaning->text = meaning;
    firstReading->text = OrNA(KanjiControl::GetFirstReading_MessageDisplay(
                             k, Kanji::ReadingReturnType::ROMAJI_AND_KANA)) +
                         PartNote(k);
    // Tabs 1 and 3 are hidden for kanji parts, whose index is 0 or below. They are switched on
    // again for real kanji because the panel is reused, and a tab group with fewer buttons is
    // allowed.
    const std::vector<engine::Button*> tabButtons = tabs->TabButtons();
    for (int tab : {1, 3}) {
        if (tab < int(tabButtons.size()) && tabButtons[size_t(tab)]) {
            tabButtons[size_t(tab)]->node().SetActive(k.Index() > 0);
        }
    }
    // The old buttons go first, since this tab is rebuilt on each call and would otherwise gather
    // duplicates.
    ClearComponents();
    const JapaneseLexigram ownWord = OneKanjiWord(k);
    const std::vector<Kanji> components = ComponentsOf(k);
    for (const Kanji& c : components) {
        // The kanji can be among its own components. That button leads to the one-kanji word if
        // there is one, and otherwise just back to the current block. The lambdas copy the
        // lexigram or component because these locals end with the method.
        if (c.Index() == k.Index()) {
            AddComponentButton(c, !ownWord.IsNull(), [this, ownWord] {
                if (!ownWord.IsNull()) {
                    LoadInHost(ownWord);
                } else if (infoBlockController) {
                    infoBlockController->SetCurrentInfoBox();
                }
            });
        } else {
            AddComponentButton(c, false, [this, c] { LoadInHost(JapaneseLexigram(c)); });
        }
    }
    // When the components do not include the kanji itself, its word gets a button at the end, so
    // the word can be reached either way but is offered once.
    if (!ownWord.IsNull() &&
        std::ranges::none_of(components, [&](const Kanji& c) { return c.Index() == k.Index(); })) {
        AddComponentButton(k, true, [this, ownWord] { LoadInHost(ownWord); });
    }
}

// Other components keep the template's look; the kanji's own button says where it leads.
void KanjiInfoBlockController::AddComponentButton(const Kanji& c, bool wordLook,
                                                  std::function<void()> tap) {
    InfoBlockComponentButton& button =
        InfoBlockComponentButton::Make(*kanjiComponentButtonParent, c, std::move(tap));
    // The wordLook flag counts for the kanji's own button alone and is ignored for other
    // components.
    if (kanji && c.Index() == kanji->Index()) {
        wordLook ? button.SetWordLook() : button.SetKanjiLook();
    }
}

// The lexigram is loaded before the host is asked to show its current block. Without a host the
// tap does nothing.
void KanjiInfoBlockController::LoadInHost(const JapaneseLexigram& lexigram) {
    if (InfoBlockController* host = infoBlockController.Get()) {
        host->LoadLexigram(lexigram, false, false);
        host->SetCurrentInfoBox();
    }
}

void KanjiInfoBlockController::SetupTab1(const Kanji& k) {
    // The flag keeps the stroke animation and the texts from being loaded again each time the tab
    // is opened. It does not look at k, so it has to be cleared when the kanji changes.
    if (isTab1Set) {
        return;
    }
    isTab1Set = true;
    strokeGif->UpdateLiteral(k.Literal(), k.IsStandalone());
    std::string meanings = k.GetMeaning(false);
    // Other languages get the English meanings below their own, with a note on automated
    // translations.
    if (Language() != "en") {
        meanings += "\n\nEnglish:\n" + k.GetMeaning_EN() +
                    "\n[Some translations are automated. Please report inaccuracies on last tab.]";
    }
    allMeaningsText->text = meanings;
    allReadingsText->text =
        OrNA(AllReadings(k, Kanji::ReadingReturnType::ROMAJI_AND_KANA)) + PartNote(k);
}

void KanjiInfoBlockController::SetupTab2(const Kanji& k) {
    if (isTab2Set) {
        return;
    }
    isTab2Set = true;
    gradeText->text = Figure(k.Grade());
    strokeCountText->text = Figure(k.StrokeCount());
    frequencyText->text = Figure(k.Frequency());
    JLPTlevelText->text = Figure(k.JLPT());
    // The related tabs are optional. Their first tab opens for a standalone kanji that has words
    // containing it, and the second in all other cases.
    if (engine::TabGroup* related = relatedTabs.Get()) {
        related->SwitchToTab(k.IsStandalone() && !k.GetWordsContainingThisKanji(1).empty() ? 0 : 1);
    }
}

void KanjiInfoBlockController::SetupTab3(const Kanji& k) {
    if (isTab3Set) {
        return;
    }
    isTab3Set = true;
    // The two line feeds are there even without a story, so the test below trims the text before
    // it checks for emptiness.
    std::string story = MnemonicControl::GetStoryForDisplay(k) + "\n\n";
    if (WhiteSpace::Trim(std::string_view(story)).empty()) {
        // The button below is the community site's, which stands only when its address is set.
        story = engine::Settings::Get(StudyLinks::MNEMONIC_SITE).empty()
                    ? "[No story for this kanji!]"
                    : "[No story for this kanji! Press the button below to see what others have "
                      "written!]";
    }
    storyText->text = story;
    componentsText->text = k.GetKanjiEquation_EN(true, true, false);
    kanjiStoryLinkButtonText->text = KanjiPanelCaptions::StorySiteLabel(
        Language(), k.Literal(), engine::Settings::Get(StudyLinks::MNEMONIC_SITE_NAME));
    ShowStoryLinks();
    // After a reset of the counters, a set number of fillings goes uncounted. With a maximum of 3
    // the counter runs 2, 1, 0 and the flag drops on the third, so the fourth filling is the first
    // to count. Fillings stopped by the flag above do not use up the counter.
    if (!shouldNotIncrementStoryViews) {
        IncrementStoryViews();
    } else if (--doNotIncrementStoryViewsCounter <= 0) {
        shouldNotIncrementStoryViews = false;
    }
}

// A site whose address is not set has no button.
void KanjiInfoBlockController::ShowStoryLinks() {
    kanjiStoryLinkButton->SetActive(!engine::Settings::Get(StudyLinks::MNEMONIC_SITE).empty());
    kanjiStoryLinkButton_vantrel->SetActive(
        !engine::Settings::Get(StudyLinks::SECOND_MNEMONIC_SITE).empty());
    kanjiStoryLinkButton_wiktionary->SetActive(
        !engine::Settings::Get(StudyLinks::DICTIONARY).empty());
}

void KanjiInfoBlockController::IncrementStoryViews() {
    // The count is kept in the preferences, so it carries on from one run to the next.
    const int n = engine::Prefs::GetInt("StoryViews", 0) + 1;
    engine::Prefs::SetInt("StoryViews", n);
    engine::Analytics::CustomEvent("StoryViewed", {{"totalStoryViews", n}});
    // With a limit of 0 or less neither event is raised, which also keeps the remainder below from
    // dividing by zero. The view itself has already been counted. With a limit of 5, views 1 to 4
    // raise OnStoryViewIncrement, view 5 raises OnStoryViewMaxReached, and view 6 starts the next
    // round.
    if (maxStoryViewsBeforeAd <= 0) {
        return;
    }
    (n % maxStoryViewsBeforeAd != 0 ? OnStoryViewIncrement : OnStoryViewMaxReached).Invoke();
}

// Starts the uncounted fillings over from the maximum, even if some were still left.
void KanjiInfoBlockController::ResetIncrementStoryViewCounters() {
    shouldNotIncrementStoryViews = true;
    doNotIncrementStoryViewsCounter = doNotIncrementStoryViewsCounterMax;
}

void KanjiInfoBlockController::UpdateControlTab() {
    if (!kanji) {
        return;
    }
    const Kanji& k = *kanji;
    const std::optional<LearningListEntry> found = LearningList::GetEntry(k);
    const bool inList = found.has_value();
    // A kanji outside the list gets a default entry, so the code below can read it; inList guards
    // each use of it.
    const LearningListEntry entry = found.value_or(LearningListEntry{});
    // The rank is the place in the ordered list counted from 1, so the first entry shows 1. It
    // stays empty, and shows "-", for a kanji that is not in the list, not available or not found
    // in the ordered list.
    std::optional<int> rank;
    if (inList && entry.IsAvailable(-1)) {
        const std::vector<LearningListEntry> ranked = LearningList::GetListWithIncludedsOnTop(-1);
        const auto at = std::ranges::find_if(
            ranked, [&](const LearningListEntry& e) { return e.kanji.Index() == k.Index(); });
        if (at != ranked.end()) {
            rank = int(at - ranked.begin()) + 1;
        }
    }
    rankNumber->text = rank ? std::to_string(*rank) : "-";
    reportButton->SetActive(!engine::Settings::Get(StudyLinks::SUPPORT_MAIL).empty());
    const bool onlyTextbooks = LearningList::ContainsOnlyTextbooks();
    // Leaving the list needs an unlocked entry, a source that is more than textbooks, and enough
    // kanji still included. Both buttons share the rule because suspending and excluding each take
    // a kanji out of study.
    const bool canLeave = inList && entry.IsUnlocked() && !onlyTextbooks &&
                          LearningList::AreAtLeastNumKanjiIncluded();
    SuspendButton->SetInteractable(canLeave);
    ExcludeButton->SetInteractable(canLeave);
    // Without a rank there is nothing to move, so both moves need one.
    toTopButton->SetInteractable(rank && !onlyTextbooks);
    buryButton->SetInteractable(rank && !onlyTextbooks);
    const std::string date =
        inList ? TimeUtility::ConvertEpochTimeToDateString(LearningList::GetSuspendedTime(k))
               : "N/A";
    suspendButtonText->text = KanjiPanelCaptions::SuspendCaption(
        Language(), LearningList::IsSuspended(k), date, LearningList::suspensionPeriod);
    excludeButtonText->text =
        KanjiPanelCaptions::ExcludeCaption(Language(), LearningList::IsIncluded(k));
}

// Clears the flags and leaves the old texts standing until each tab is next filled.
// ResetConfiguration empties the texts as well.
void KanjiInfoBlockController::UnsetNonPrimaryTabs() {
    isTab1Set = isTab2Set = isTab3Set = false;
}

// Empties the panel for reuse. Each flag is cleared along with its tab's content; with the flag
// left set, the next Setup would return early and the tab would stay blank. The stored kanji is
// kept, so the tap handlers still act on it.
void KanjiInfoBlockController::ResetConfiguration() {
    tabs->SwitchToTab(0);
    isTab1Set = false;
    strokeGif->ClearGifTexture();
    allMeaningsText->text.clear();
    allReadingsText->text.clear();
    isTab2Set = false;
    for (engine::Text* figure :
         {&*gradeText, &*strokeCountText, &*frequencyText, &*JLPTlevelText}) {
        figure->text.clear();
    }
    isTab3Set = false;
    storyText->text.clear();
    componentsText->text.clear();
    // A general label that stands until SetupTab3 writes the one for the kanji.
    kanjiStoryLinkButtonText->text =
        "View on " + AsciiCase::ToLower(engine::Settings::Get(StudyLinks::MNEMONIC_SITE_NAME));
}

void KanjiInfoBlockController::ClearComponents() {
    InfoBlockLayout::ClearChildren(*kanjiComponentButtonParent);
}

void KanjiInfoBlockController::SetArrowVisibility(bool isShowing) {
    InfoBlockLayout::ShowArrows(
        {*arrowHolder, *literalBox, *historyBackButton, *historyForwardButton},
        infoBlockController.Get(), isShowing);
}

// Reads the stored kanji without a check, so callers test it first.
void KanjiInfoBlockController::Send(const char* event) const {
    engine::Analytics::CustomEvent(event, {{"kanji", kanji->Index()}});
}

void KanjiInfoBlockController::SpeakMeaning() {
    if (!kanji) {
        return;
    }
    Send("KanjiInfoBlockController.SpeakMeaning");
    // Remarks in parentheses are taken out so that they are not read aloud.
    SpeechUtility::TextToSpeech(
        StringUtility::RemoveParentheticals(kanji->GetFirstMeaning(true, true), true), false);
}

void KanjiInfoBlockController::SpeakAllMeanings() {
    if (!kanji) {
        return;
    }
    Send("KanjiInfoBlockController.SpeakAllMeanings");
    SpeechUtility::TextToSpeech(StringUtility::RemoveParentheticals(kanji->GetMeaning(true), true),
                                false);
}

void KanjiInfoBlockController::SpeakReading() {
    if (!kanji) {
        return;
    }
    Send("KanjiInfoBlockController.SpeakReading");
    // Asks for kana alone, since the Japanese voice should not read out the rōmaji shown on the
    // panel. An empty reading is not sent to speech.
    const std::string reading =
        KanjiControl::GetFirstReading_MessageDisplay(*kanji, Kanji::ReadingReturnType::KANA);
    if (!reading.empty()) {
        SpeechUtility::TextToSpeech(reading, "ja", false);
    }
}

void KanjiInfoBlockController::SpeakAllReadings() {
    if (!kanji) {
        return;
    }
    Send("KanjiInfoBlockController.SpeakAllReadings");
    if (const std::string readings = AllReadings(*kanji, Kanji::ReadingReturnType::KANA);
        !readings.empty()) {
        SpeechUtility::TextToSpeech(readings, "ja", false);
    }
}

void KanjiInfoBlockController::SendToTop() {
    MoveInList("KanjiInfoBlockController.SendToTop", &LearningList::MoveToHighestRank);
}

void KanjiInfoBlockController::Bury() {
    MoveInList("KanjiInfoBlockController.Bury", &LearningList::MoveToLowestRank);
}

// Shared by SendToTop and Bury, which differ in the event name and the move. The event is sent
// even when the kanji has no entry to move. The redraw at the end brings the new rank and button
// states.
void KanjiInfoBlockController::MoveInList(const char* event,
                                          void (*move)(const LearningListEntry&)) {
    if (!kanji) {
        return;
    }
    Send(event);
    if (const std::optional<LearningListEntry> entry = LearningList::GetEntry(*kanji)) {
        move(*entry);
    }
    UpdateControlTab();
}

void KanjiInfoBlockController::ToggleSuspend() {
    if (!kanji) {
        return;
    }
    // The state is read once, before the change, so the event names the action that was carried
    // out.
    if (LearningList::IsSuspended(*kanji)) {
        LearningList::UnSuspendKanji(*kanji);
        Send("KanjiInfoBlockController.UnSuspend");
    } else {
        LearningList::SuspendKanji(*kanji);
        Send("KanjiInfoBlockController.Suspend");
    }
    UpdateControlTab();
}

void KanjiInfoBlockController::ToggleExclude() {
    if (!kanji) {
        return;
    }
    if (LearningList::IsAvailable(*kanji)) {
        LearningList::ExcludeKanji(*kanji, true, false, false);
        Send("KanjiInfoBlockController.Exclude");
    } else {
        LearningList::IncludeKanji(*kanji, true, false, false);
        Send("KanjiInfoBlockController.Include");
    }
    UpdateControlTab();
}

void KanjiInfoBlockController::CopyToClipboard() {
    if (!kanji) {
        return;
    }
    Send("KanjiInfoBlockController.CopyToClipboard");
    StringUtility::CopyToClipboard(kanji->Literal());
}

void KanjiInfoBlockController::ToggleFavorite() {
    if (!kanji) {
        return;
    }
    // The host is called before the favorites change, while they are still as they were; without a
    // host the toggle works all the same.
    if (infoBlockController) {
        infoBlockController->SaveForFavorites();
    }
    // The tap flips what Favorites holds and does not read the toggle's own state, so the stored
    // list decides.
    const JapaneseLexigram lexigram(*kanji);
    if (Favorites::IsFavorite(lexigram)) {
        Favorites::Remove(lexigram);
        Send("KanjiInfoBlockController.UnFavorite");
    } else {
        Favorites::Add(lexigram);
        Send("KanjiInfoBlockController.Favorite");
    }
}

// Needs a stored kanji, which ReportProblem checks first. The lines end in CRLF, the line break
// that mail bodies use.
std::string KanjiInfoBlockController::ProblemReportBody() const {
    const Kanji& k = *kanji;
    const std::string crlf(CRLF);
    std::string story = MnemonicControl::GetMnemonic(k.Index());
    // Other languages add the English story, so that a report shows both texts side by side.
    if (Language() != "en") {
        story += crlf + "English Story:" + crlf + MnemonicControl::GetMnemonic_EN(k.Index());
    }
    std::string body =
        "Dear Ondrathi," + crlf + crlf + "I am reporting a problem with:" + crlf +
        "Literal:" + crlf + k.Literal() + crlf + "Meaning:" + crlf + k.GetMeaning(false) + crlf +
        "Meaning (English):" + crlf + k.GetMeaning_EN() + crlf + "Reading:" + crlf +
        AllReadings(k, Kanji::ReadingReturnType::ROMAJI_AND_KANA) + crlf + "Story:" + crlf + story +
        crlf + crlf + "My Language:" + crlf + LocalizationController::GetLanguage() + crlf + crlf +
        "More details about the problem/Better translation (Please fill this in):";
    // The first of the seven breaks ends the question's line, and the other six leave blank lines
    // for the player's answer.
    for (int i = 0; i < 7; ++i) {
        body += crlf;
    }
    return body + "If you would like a reply, please leave your email here (optional):";
}

void KanjiInfoBlockController::ReportProblem() {
    if (!kanji) {
        return;
    }
    StudyLinks::Open(StudyLinks::ProblemReportUrl(
        "[" + std::string(Constants::GAME_NAME) + "] Problem with kanji: " + kanji->Literal(),
        ProblemReportBody()));
}

void KanjiInfoBlockController::OpenExternalStorySite(int index) {
    if (!kanji) {
        return;
    }
    // The index becomes part of the event name, so each site is counted apart: index 0 sends
    // "OpenExternalStorySite_0".
    engine::Analytics::CustomEvent("OpenExternalStorySite_" + std::to_string(index));
    switch (index) {
        case 0:
            StudyLinks::Open(
                StudyLinks::SiteUrl(StudyLinks::MNEMONIC_SITE, "/study/kanji/", kanji->Literal()));
            break;
        case 1:
            StudyLinks::Open(StudyLinks::SiteUrl(StudyLinks::SECOND_MNEMONIC_SITE,
                                                 "/chmn/?c=", kanji->Literal()));
            break;
        // Any index other than 0 and 1 opens the dictionary.
        default:
            StudyLinks::Open(
                StudyLinks::SiteUrl(StudyLinks::DICTIONARY, "/wiki/", kanji->Literal()));
            break;
    }
}

// Puts the state shared by all panels back to its start: a limit of 5 views and no listeners. Code
// that listens to the two events has to add itself again afterwards.
void KanjiInfoBlockController::ResetClassState() {
    maxStoryViewsBeforeAd = 5;
    OnStoryViewIncrement.Clear();
    OnStoryViewMaxReached.Clear();
}

namespace {
// Registered during static initialization, so the reset is known to ClassState before any panel is
// made.
const bool resetRegistered = engine::ClassState::Register(
    "KanjiInfoBlockController", &KanjiInfoBlockController::ResetClassState);
}

}  // namespace zorvane
