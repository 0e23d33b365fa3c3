/*
 * Runs a quiz pop-up from its building to its removal, in three styles that share one strip of
 * pages. A kanji is chosen or handed in, Setup fills the component card and decides which later
 * pages are shown, and each finished page asks ShowNext for the next one until none is left and
 * the quiz completes. The info pages are filled ahead by a routine or on arrival, the word card on
 * arrival at the page before it. Closing and restarting share the isEnding flag, so whichever
 * comes first shuts out the other and any late step.
 */
#include "src/quiz/QuizController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LongPress.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/LearningList.h"
#include "src/language/KanjiControl.h"
#include "src/quiz/PageStrip.h"
#include "src/quiz/QuizSpecificJustMadeController.h"
#include "src/quiz/QuizletController.h"
#include "src/quiz/QuizletInfoblockController.h"
#include "src/quiz/QuizletSpecificInfoblockController.h"
#include "src/quiz/QuizletView.h"
#include "src/quiz/model/QuizAnswers.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/TutorialController.h"
#include "src/shell/UIManager.h"

namespace zorvane {

using engine::Prefs;
using namespace engine;

namespace {

// The constant exists for its initialiser, which registers the reset while the program's statics
// are set up.
const bool registered =
    engine::ClassState::Register("QuizController", &QuizController::ResetClassState);

// The first completed quiz completes the kanji and word lessons of the first tutorial and
// brings its second instructions.
void CompleteFirstTutorial() {
    // Both lessons must be stored as done to stop here; with just one of them done, the rest still
    // runs and stores both, so the next completed quiz returns at once.
    if (Prefs::GetInt(TutorialController::KANJI_KEY, 0) != 0 &&
        Prefs::GetInt(TutorialController::WORD_KEY, 0) != 0) {
        return;
    }
    Prefs::SetInt(TutorialController::KANJI_KEY, 1);
    Prefs::SetInt(TutorialController::WORD_KEY, 1);
    Prefs::SetInt(TutorialController::THIRD_KEY, 0);
    // The lessons are stored by now, so they count as done even where the scene has no tutorial to
    // show the instructions.
    Scene* scene = Scene::Current();
    Node* tagged = scene ? scene->FindWithTag("Tutorial") : nullptr;
    if (TutorialController* tutorial =
            tagged ? tagged->GetComponent<TutorialController>() : nullptr) {
        tutorial->ActivateSecondInstructionsTutorial();
    }
}

void ForgetOpenQuizzes() {
    if (BlockGridController* round = BlockGridController::current.Get()) {
        round->quizzes.activeQuizObjects.clear();
    }
}

}  // namespace

// The history opens the menu, so it waits for a player past the first lessons, in play.
void QuizController::OnEnable() {
    ShowStoredSettings();
    const bool experienced = Prefs::GetInt(TutorialController::THIRD_KEY, 0) != 0 ||
                             Prefs::GetInt("totalScore", 0) >= 5000;
    GameManager* game = Managers::Game();
    // The button is switched off here and not on again. With THIRD_KEY at 0, a total score of 4999
    // disables it and 5000 leaves it as it is. Without a game manager the quiz counts as being in
    // play.
    if (historyButton && (!experienced || (game && game->IsIn<MenuState>()))) {
        historyButton->SetInteractable(false);
    }
}

void QuizController::ShowStoredSettings() {
    // Set without notifying, because the switches' change handler calls this method and would
    // otherwise call it again from here. Two of the labels state the opposite of their setting, so
    // those switches show it negated: with ShowFLOnMiss stored as true, "No quiz after a miss" is
    // off.
    if (random_showFLOnMiss) {
        random_showFLOnMiss->SetIsOnWithoutNotify(!SettingsMenu::GetShowFLOnMiss());
    }
    for (const engine::Ref<Toggle>& toggle : specific_showHistoryToggleList) {
        toggle->SetIsOnWithoutNotify(!SettingsMenu::GetCIBAction());
    }
    for (const engine::Ref<Toggle>& toggle : specific_showFLOnMadeList) {
        toggle->SetIsOnWithoutNotify(SettingsMenu::GetShowFLOnMade());
    }
}

void QuizController::OpenHistory() {
    UIManager* ui = Managers::UI();
    GlossaryController* glossary = ui ? ui->glossaryController.Get() : nullptr;
    if (!glossary) {
        return;
    }
    // Set first, so the flag already stands while the history opens.
    glossary->SetOpenedFromGameFlag(true);
    glossary->OpenHistory();
}

void QuizController::Start() {
    // A kanji set before Start is kept. The other two styles choose nothing themselves and wait
    // for their lexigram.
    if (quizStyle == QUIZ_STYLE::RANDOM && !focusedKanji) {
        SelectNewKanji(std::nullopt);
    }
}

void QuizController::ForceSetRandomKanji(std::vector<Kanji> kanjiQueue) {
    // Replaces what was left of an earlier queue. The first kanji is used at once and the others
    // wait for later calls of SelectNewKanji: three kanji leave two in the queue. An empty queue
    // leads to a random kanji.
    randomKanjiQueue = std::move(kanjiQueue);
    SelectNewKanji(std::nullopt);
}

void QuizController::SelectNewKanji(std::optional<Kanji> forcedKanji) {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
    // The order of choice is the caller's kanji, the queue, then a pick by the running round, or
    // by KanjiControl when there is no round. A kanji from the caller leaves the queue untouched.
    if (!forcedKanji && !randomKanjiQueue.empty()) {
        forcedKanji = randomKanjiQueue.front();
        randomKanjiQueue.erase(randomKanjiQueue.begin());
    }
    if (!forcedKanji) {
        BlockGridController* round = BlockGridController::current.Get();
        forcedKanji = round ? round->GetSalientRandomKanji() : KanjiControl::GetRandomKanji(true);
    }
    // Kept for Restart, which opens the new quiz on this same kanji.
    origLexigram = JapaneseLexigram(*forcedKanji);
    Setup(*forcedKanji);
}

void QuizController::Setup(const JapaneseLexigram& sourceLex, const KanjiHand& constituents,
                           std::vector<int> numComponentsPerConstituent, int justMadeType) {
    // All three are kept because Restart opens the new pop-up from them. The counts are moved into
    // the member, so the member and not the parameter has to be read from here on. Needs the
    // just-made page, which BuildQuiz adds for SPECIFIC_JUSTMADE alone.
    origJustMadeLexigram = sourceLex;
    origJustMadeKanjiHand = constituents;
    origNumComponentsPerConstituent = std::move(numComponentsPerConstituent);
    justMadeController->Setup(sourceLex, constituents, origNumComponentsPerConstituent,
                              justMadeType);
    SetLexigram(sourceLex);
}

void QuizController::SetLexigram(const JapaneseLexigram& lexigram) {
    // Needs the lexigram page, which the random quiz does not have.
    origLexigram = lexigram;
    specificInfoblockController->SetLexigram(lexigram);
    specificInfoblockController->Setup();
}

void QuizController::SetSpecificLexigram(const JapaneseLexigram& lex,
                                         const JapaneseLexigram& orig) {
    // The quiz may be about another lexigram than the one it was opened for; a restart goes back
    // to orig. Without a kanji in lex the cards are not filled and the strip stays where it is.
    specificLexigram = lex;
    origLexigram = orig;
    if (lex.kanji) {
        Setup(*lex.kanji);
    }
}

// The card and the pages after it are filled for the kanji; the standalone-only pages (the
// first info page and the word card) are hidden for a component.
void QuizController::Setup(const Kanji& kanji) {
    focusedKanji = kanji;
    // The offsets follow the page order in BuildQuiz: the card, then the first info page at +1,
    // the second at +2 and the word card at +3. A page put between them there would shift all of
    // these.
    const int card = CardIndex();
    strip->Show(card + 1, kanji.IsStandalone());
    strip->Show(card + 3, kanji.IsStandalone());
    componentCard->Setup(
        QuizAnswers::ComponentAnswers(kanji, LearningList::GetUnlockLimit()),
        [this] { ShowNext(); }, kanji, false);
    FillInfoPagesAhead();
    // The random quiz may take a new kanji from any page, so it goes straight back to the card.
    // The other styles are set up from a page before the card and slide on to it.
    if (quizStyle == QUIZ_STYLE::RANDOM) {
        strip->JumpTo(card);
    } else {
        ShowNext();
    }
}

// A second and a half after set-up both are filled, long before a player answers the card; the
// opening frame builds neither detail block.
void QuizController::FillInfoPagesAhead() {
    // A new kanji within the 1.5 s starts the wait again, so two routines don't fill the same
    // pages. The pages are filled half a second apart to keep their building out of one frame.
    StopRoutine(fillingInfo);
    fillingInfo = StartRoutine([this]() -> engine::Routine {
        co_await engine::Wait(1.0);
        FillInfo(CardIndex() + 1);
        co_await engine::Wait(0.5);
        FillInfo(CardIndex() + 2);
    });
}

// A page that cannot be filled is passed over.
void QuizController::FillInfo(int page) {
    // The order of the tests below matters, as info.Setup does the filling: it runs for a shown
    // page that doesn't have this kanji yet, so a page filled ahead is not built again on arrival.
    // A negative result means it could not be filled, and the page is then hidden unless the
    // player is already on it.
    QuizletInfoblockController& info = page == CardIndex() + 1 ? *firstInfo : *secondInfo;
    if (strip->IsShown(page) && !(focusedKanji && info.IsShowing(*focusedKanji)) &&
        info.Setup(focusedKanji) < 0 && page != strip->childIndex) {
        strip->Show(page, false);
    }
}

void QuizController::Arrived(int page) {
    // Catches a player who was faster than the routine that fills the pages ahead.
    if (page == CardIndex() + 1 || page == CardIndex() + 2) {
        FillInfo(page);
    }
    // Decided one page early, so that the next step already knows whether a word card follows. The
    // strip calls this before it runs a waiting step, so a queued tap sees the result too.
    if (page == CardIndex() + 2) {
        SetupWordQuiz(true);
    }
}

// A kanji without words has no word card: the second info page is then the last.
void QuizController::SetupWordQuiz(bool isInit) {
    const int wordPage = CardIndex() + 3;
    // Without a focused kanji the list is empty and the word page is hidden like that of a kanji
    // without words.
    std::vector<JapaneseLexigram> words = focusedKanji
                                              ? QuizAnswers::WordRound(*focusedKanji, false)
                                              : std::vector<JapaneseLexigram>{};
    if (words.empty() || !strip->IsShown(wordPage)) {
        strip->Show(wordPage, false);
        return;
    }
    wordCard->Setup(
        std::move(words), [this] { ShowNext(); }, focusedKanji, !isInit);
}

void QuizController::ShowNext() {
    // A step may still come from a card or the strip while the page closes; it must neither slide
    // nor complete again.
    if (isEnding) {
        return;
    }
    // During a slide SlideNext queues the step and returns true, so a fast tap can't complete the
    // quiz before the last page was reached.
    if (!strip->SlideNext()) {
        Complete();
    }
}

void QuizController::StopCards() {
    componentCard->UnsubscribeAll();
    wordCard->UnsubscribeAll();
}

// The current page closes first; a second request meanwhile does nothing.
void QuizController::Complete() {
    if (isEnding) {
        return;
    }
    isEnding = true;
    StopCards();
    Node* page = strip->Page(strip->childIndex);
    QuizletView* view = page ? page->GetComponent<QuizletView>() : nullptr;
    // The closing animation needs an active page with a view; without one there would be nothing
    // to wait for, so the quiz finishes at once.
    if (view && page->ActiveInHierarchy()) {
        view->CloseQuizlet([this] { Finish(); });
    } else {
        Finish();
    }
}

// Off the quiz parent before the completion, so the round may run again at once and a
// minigame waiting for this quiz may open.
void QuizController::Finish() {
    ++completions;
    ForgetOpenQuizzes();
    node().SetParent(nullptr);
    // Runs before Destroy, while the quiz is still whole.
    if (completionCallback) {
        completionCallback();
    }
    // What follows is static or free functions that read no member, and it has to stay so once the
    // node is handed to Destroy.
    engine::Destroy(node());
    BlockGridController::SetRandomBlockButtonView(false);
    CompleteFirstTutorial();
    BlockGridController::OnQuizClosed();
}

// The old pop-up leaves the quiz parent first, so the round opens the new one; should the
// round refuse it anyway, the old one completes as if finished.
void QuizController::Restart() {
    if (isEnding) {
        return;
    }
    // Keeps late steps and the close button out while the new quiz opens. Finish doesn't test the
    // flag, so it can still run when the round refuses.
    isEnding = true;
    StopCards();
    ForgetOpenQuizzes();
    node().SetParent(nullptr);
    if (!Reopen()) {
        Finish();
        return;
    }
    engine::Destroy(node());
}

bool QuizController::Reopen() {
    Node* parent = BlockGridController::QuizParent();
    // The start calls' outcome is read from the number of children: 0 before and 1 after means a
    // new quiz opened, 0 and 0 that it was refused. This works because Restart has already taken
    // the old pop-up off the parent. Without a parent the answer is false.
    const size_t before = parent ? parent->childCount() : 0;
    Behaviour* runner = BlockGridController::current.Get();
    switch (quizStyle) {
        case QUIZ_STYLE::RANDOM:
            BlockGridController::StartRandomQuiz(runner, origLexigram.kanji, std::nullopt);
            break;
        case QUIZ_STYLE::SPECIFIC:
            BlockGridController::StartSpecificQuiz(origLexigram, runner, nullptr);
            break;
        case QUIZ_STYLE::SPECIFIC_JUSTMADE:
            BlockGridController::StartJustMadeSpecificQuiz(
                origJustMadeLexigram, origJustMadeKanjiHand, origNumComponentsPerConstituent,
                runner, nullptr);
            break;
    }
    return parent && parent->childCount() > before;
}

// ---- templates ----

namespace {

// Positions on the card count from its centre: the top edge is at 1640 / 2 = 820 and the foot row
// at -820 + 85 = -735.
constexpr Vector2 CARD{920, 1640};
// The foot of the card holds the settings the quiz follows and the history button.
constexpr float FOOT_Y = -CARD.y / 2 + 85;

struct QuizLooks {
    const char* name;
    UiText title;
};

// A tap stores the opposite of what the switch shows, before the switch flips to match; a press
// held past its time stores nothing, and the switch is set back to the store.
Toggle& SettingSwitch(UiBuilder& ui, Node& card, QuizController& quiz, float x, float width,
                      UiText text, std::function<void(bool shown)> store) {
    ToggleStyle style = ui.theme().toggle;
    style.label = style.label.Sized(30);
    // The key has to be read before text is moved into the switch below.
    std::string name = text.Key() + "Toggle";
    auto toggle =
        ui.Toggle(card, std::move(name), std::move(text), style).At({x, FOOT_Y}, {width, 110});
    Toggle& shown = *toggle;
    toggle.Add<LongPress>().onClick.Add(
        [&shown, store = std::move(store)] { store(shown.isOn()); });
    // Runs after the flip and sets the switches from the store. A tap with ShowFLOnMiss at true
    // finds the switch off and stores false, and the switch then reads on, as the flip left it.
    // After a long press the store is unchanged, so the flip is undone.
    shown.onValueChanged.Add([&quiz](bool) { quiz.ShowStoredSettings(); });
    return shown;
}

void BuildFoot(UiBuilder& ui, Node& card, QuizController& quiz) {
    if (quiz.quizStyle == QuizController::QUIZ_STYLE::RANDOM) {
        quiz.random_showFLOnMiss =
            SettingSwitch(ui, card, quiz, -90, 700, {"quiznotonmiss", "No quiz after a miss"},
                          [](bool shown) { SettingsMenu::SetShowFLOnMiss(shown); });
        return;
    }
    // This switch shows its setting as stored, so the opposite of what is shown is stored. The
    // next one shows its setting negated, so the shown value already is the new one.
    quiz.specific_showFLOnMadeList.emplace_back(
        SettingSwitch(ui, card, quiz, -250, 390, {"flonmade", "Practice after a match"},
                      [](bool shown) { SettingsMenu::SetShowFLOnMade(!shown); }));
    quiz.specific_showHistoryToggleList.emplace_back(
        SettingSwitch(ui, card, quiz, 150, 390, {"quizcardhistory", "Card opens the history"},
                      [](bool shown) { SettingsMenu::SetCIBAction(shown); }));
    ButtonStyle book = ShellLooks::Get().icon;
    book.size = {110, 110};
    book.label = book.label.Sized(56);
    quiz.historyButton = *ui.Button(card, "HistoryButton", UiText::Verbatim("📖"), book)
                              .At({CARD.x / 2 - 85, FOOT_Y});
    quiz.historyButton->onClick.Add([&quiz] { quiz.OpenHistory(); });
}

QuizController& BuildQuiz(Node& parent, QuizController::QUIZ_STYLE style, QuizLooks names) {
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto root = ui.Box(parent, names.name).Stretch();
    // Catches every touch, so nothing under the quiz is pressed.
    ui.Panel(root, "Dim", looks.dim).Stretch();
    QuizController& quiz = root.Add<QuizController>();
    // Must be set before BuildFoot, which chooses the switches by it.
    quiz.quizStyle = style;
    auto card = BuildPopUpCard(ui, root, "QuizCard", names.title, CARD, false);
    ui.Button(card, "CloseButton", UiText::Verbatim("×"), looks.close)
        .At({CARD.x / 2 - 80, CARD.y / 2 - 80})
        ->onClick.Add([&quiz] { quiz.Complete(); });
    ButtonStyle restart = looks.secondary;
    restart.size = {220, 90};
    restart.label = restart.label.Sized(36);
    ui.Button(card, "RestartButton", {"restart", "Restart"}, restart)
        .At({-CARD.x / 2 + 140, CARD.y / 2 - 80})
        ->onClick.Add([&quiz] { quiz.Restart(); });
    BuildFoot(ui, card.node(), quiz);
    PageStrip& strip = PageStrip::Build(card.node(), {0, -25});
    Node& stripBox = strip.node();
    strip.arrived = [&quiz](int page) { quiz.Arrived(page); };
    strip.step = [&quiz] { quiz.ShowNext(); };
    quiz.strip = strip;
    // Pages are shown in the order they are added, and Setup, FillInfo and Arrived count on that
    // order. The component card becomes page 0 in the random quiz, 1 in the specific one and 2 in
    // the just-made one, and CardIndex has to agree.
    const auto add = [&strip](Node& page) { strip.pages.emplace_back(page); };
    if (style == QuizController::QUIZ_STYLE::SPECIFIC_JUSTMADE) {
        QuizSpecificJustMadeController& made = QuizSpecificJustMadeController::Build(stripBox);
        made.onNext = [&quiz] { quiz.ShowNext(); };
        quiz.justMadeController = made;
        add(made.node());
    }
    if (style != QuizController::QUIZ_STYLE::RANDOM) {
        QuizletSpecificInfoblockController& lexigram =
            QuizletSpecificInfoblockController::Build(stripBox);
        // Gives the page its way back to the quiz.
        lexigram.quizController = quiz;
        quiz.specificInfoblockController = lexigram;
        add(lexigram.node());
    }
    using Style = QuizletController::QUIZLET_STYLE;
    QuizletController& components = QuizletController::Build(stripBox, Style::KANJI_COMPONENTS,
                                                             QuizAnswers::compGridCount, 0, false);
    quiz.componentCard = components;
    add(components.node());
    quiz.firstInfo = QuizletInfoblockController::Build(stripBox, "FirstInfoPage",
                                                       QuizletInfoblockController::storyTab);
    add(quiz.firstInfo->node());
    quiz.secondInfo = QuizletInfoblockController::Build(stripBox, "SecondInfoPage",
                                                        QuizletInfoblockController::overviewTab);
    add(quiz.secondInfo->node());
    for (QuizletInfoblockController* info : {&*quiz.firstInfo, &*quiz.secondInfo}) {
        ui.Button(info->node(), "NextButton", {"quiznext", "Next"}, looks.secondary)
            .At({0, -540})
            ->onClick.Add([&quiz] { quiz.ShowNext(); });
    }
    QuizletController& words = QuizletController::Build(stripBox, Style::WORD_MATCH, 4, 0, true);
    // Another round on the same card: false tells SetupWordQuiz that this is not the first
    // filling.
    words.nextRound = [&quiz] { quiz.SetupWordQuiz(false); };
    words.nextButton->onClick.Add([&quiz] { quiz.ShowNext(); });
    quiz.wordCard = words;
    add(words.node());
    // Comes after the last page is added, since adding alone neither places a page nor sets which
    // one takes input.
    strip.JumpTo(0);
    return quiz;
}

}  // namespace

const Template<QuizController> RandomQuizTemplate = [](Node& parent) -> QuizController& {
    return BuildQuiz(parent, QuizController::QUIZ_STYLE::RANDOM,
                     {"RandomQuiz", {"quizrandom", "Quiz"}});
};
const Template<QuizController> SpecificQuizTemplate = [](Node& parent) -> QuizController& {
    return BuildQuiz(parent, QuizController::QUIZ_STYLE::SPECIFIC,
                     {"SpecificQuiz", {"quizspecific", "Practice"}});
};
const Template<QuizController> JustMadeQuizTemplate = [](Node& parent) -> QuizController& {
    return BuildQuiz(parent, QuizController::QUIZ_STYLE::SPECIFIC_JUSTMADE,
                     {"JustMadeQuiz", {"quizjustmade", "Just made"}});
};

namespace {
// Has to stay below the three templates: statics in one source file are initialised from top to
// bottom, and these calls use them. The && stops at the first registration that returns false.
const bool templatesRegistered =
    TemplateRegistry::Register("random quiz", RandomQuizTemplate) &&
    TemplateRegistry::Register("specific quiz", SpecificQuizTemplate) &&
    TemplateRegistry::Register("just-made quiz", JustMadeQuizTemplate);
}  // namespace

}  // namespace zorvane
