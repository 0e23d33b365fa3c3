/*
 * Runs a pop-up of three pages, the kanji 2048 board, a meaning quiz and a word quiz, and pays
 * rewards on the way. Control comes in through callbacks: the board's result picks the kanji, a
 * card asks for its next round, and the strip reports the page it reached. Counting and the choice
 * of the next step lie in rounds; the methods here turn that step into a card, a slide or the end.
 * The end runs through Complete, which isEnding lets through once.
 */
#include "src/quiz/BonusMinigameController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/StorePowerups.h"
#include "src/language/DBManager.h"
#include "src/quiz/Kanji2048Controller.h"
#include "src/quiz/PageStrip.h"
#include "src/quiz/QuizletController.h"
#include "src/quiz/QuizletView.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StorePowerupView.h"

namespace zorvane {

using namespace engine;

namespace {

// The list of requests is static and outlives a single pop-up, so its reset is registered by class
// name.
const bool registered = engine::ClassState::Register("BonusMinigameController",
                                                     &BonusMinigameController::ResetClassState);

// The launcher's icon of a store power-up.
std::string IconOf(const std::string& id) {
    for (const StorePowerupView::Product& product : StorePowerupView::products) {
        if (product.id == id) {
            return product.icon;
        }
    }
    return "";
}

}  // namespace

// The pre-bonus is paid before the callbacks are stored and does not depend on how the minigame
// ends. NONE is recorded in requests too.
void BonusMinigameController::Init(PREBONUS_TYPE prebonustype, std::function<void()> compCallback,
                                   std::function<void()> bombCallback,
                                   std::function<void()> noBombCallback) {
    requests.push_back(prebonustype);
    SetupPreBonus(prebonustype);
    completionCallback = std::move(compCallback);
    onCompleteBombCallback = std::move(bombCallback);
    onCompleteNoBombCallback = std::move(noBombCallback);
}

void BonusMinigameController::SetupPreBonus(PREBONUS_TYPE prebonusType) {
    preBonusHorizGroup->spacing = 0;
    const bool hasBonus = prebonusType != PREBONUS_TYPE::NONE;
    plusRewardObject->SetActive(hasBonus);
    prebonusLiteral->node().SetActive(hasBonus);
    // More side padding makes up for the hidden plus and literal: 150 without a pre-bonus, 50 with
    // one.
    const float padding = hasBonus ? preBonusPadding : noPrebonusPadding;
    preBonusHorizGroup->padding.left = padding;
    preBonusHorizGroup->padding.right = padding;
    BlockGridController* round = BlockGridController::current.Get();
    // A block goes into the round's queue, so it needs a current round; without one nothing is
    // paid and the label keeps its text. A power-up needs no round.
    if (prebonusType == PREBONUS_TYPE::BLOCK && round) {
        prebonusLiteral->text = round->AddRandomPowerupToQueue(true).Literal();
    } else if (prebonusType == PREBONUS_TYPE::POWERUP) {
        prebonusLiteral->text = AddRandomPowerup();
    }
    // Comes after the payment, so that the saved state can include it.
    if (round) {
        round->SaveGameState();
    }
}

// The in-game launcher shows the power-up won, with its count.
std::string BonusMinigameController::AddRandomPowerup() {
    Scene* scene = Scene::Current();
    StorePowerupView* launcher = scene ? scene->FindObjectOfType<StorePowerupView>() : nullptr;
    if (launcher) {
        launcher->Init();
    }
    const std::vector<std::string>& weak = StorePowerups::WeakSpecialAttackIndexList;
    // The index runs from 0 up to, but not including, the list's size: with three ids it is 0, 1
    // or 2. The list must not be empty.
    const std::string& id =
        weak[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(weak.size())))];
    // Added whether or not the scene has a launcher. SetCurrent follows, so the launcher turns to
    // the power-up after its count was raised.
    DBManager::AddPlayerData(id, 1);
    if (launcher) {
        launcher->SetCurrent(id);
    }
    return IconOf(id);
}

// The board's end: with its roulette's kanji the meaning stage follows, without one the pop-up
// ends.
void BonusMinigameController::OnBoardEnded(const Kanji2048Controller::Result& result) {
    if (!result.focusedKanji || result.allStandaloneKanji.empty()) {
        Complete();
        return;
    }
    SetFocusedKanji(*result.focusedKanji, result.allStandaloneKanji);
    ShowNext();
}

// Fills the meaning card while the board is still in view; OnBoardEnded slides only afterwards, so
// the card comes in ready. The kanji must be in rounds before SetupMatchQuiz asks for a step.
void BonusMinigameController::SetFocusedKanji(const Kanji& k,
                                              const std::vector<Kanji>& allStandaloneKanji) {
    rounds.SetFocusedKanji(k, allStandaloneKanji);
    ActivateReward(REWARD::BLOCK);
    SetupMatchQuiz();
}

void BonusMinigameController::ShowNext() {
    // A false from SlideNext means that there was no page to slide to, which ends the pop-up. Once
    // the end has begun, a late call leaves the strip alone.
    if (!isEnding && !strip->SlideNext()) {
        Complete();
    }
}

void BonusMinigameController::Arrived(int page) {
    // The meaning page needs nothing on arrival, as it was filled before the slide.
    if (page != wordQuizIndex) {
        return;
    }
    // The stage is started first, because SetupWordQuiz takes its step from the same rounds.
    rounds.StartWordStage();
    SetupWordQuiz();
    ActivateReward(REWARD::POWERUP);
}

// Runs for the first round and again from the card's nextRound, so the stage loops through here
// until rounds answers with something other than ROUND.
void BonusMinigameController::SetupMatchQuiz() {
    const BonusMinigameRounds::Step step = rounds.SetupMatchQuiz();
    switch (step.next) {
        case BonusMinigameRounds::Next::ROUND:
            meaningCard->Setup(
                step.answers, [this] { Complete(); }, std::nullopt, true);
            break;
        case BonusMinigameRounds::Next::PASSED:
            ShowNext();
            break;
        default:
            // Without a pass there is no slide to the word page: the card closes into the Complete
            // it was given by Setup.
            meaningCard->CloseAndCallback(0.5f);
            break;
    }
}

// A word stage without a word ends the pop-up with the rewards paid so far.
void BonusMinigameController::SetupWordQuiz() {
    const BonusMinigameRounds::Step step = rounds.SetupWordQuiz();
    switch (step.next) {
        case BonusMinigameRounds::Next::ROUND:
            wordCard->Setup(
                step.answers, [this] { Complete(); }, rounds.focusedKanji, true);
            break;
        case BonusMinigameRounds::Next::NO_WORDS:
            Complete();
            break;
        case BonusMinigameRounds::Next::PASSED:
            // The bomb flag must be set before the card closes, because Complete reads it to
            // choose the follow-up. After that a pass and a failure close alike.
            ActivateReward(REWARD::BOMB);
            [[fallthrough]];
        case BonusMinigameRounds::Next::FAILED:
            wordCard->CloseAndCallback(2);
            break;
    }
}

// The reward's value is both the index into the two slot arrays and the fanfare's number, so the
// enum and the slots must keep the same order, 0 to 2.
void BonusMinigameController::ActivateReward(REWARD reward) {
    const size_t slot = static_cast<size_t>(reward);
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayFanfare(static_cast<int>(reward));
    }
    hiddenRewardUI[slot]->SetActive(false);
    Text& revealed = *revealedRewardUI[slot];
    revealed.node().SetActive(true);
    // The slot grows from nothing to full size in half a second, with the tween tied to the node's
    // life token.
    revealed.node().localScale = {0, 0, 0};
    TweenScale(revealed.node(), 1.0f, 0.5f).SetTarget(revealed.node().LifeToken());
    BlockGridController* round = BlockGridController::current.Get();
    if (reward == REWARD::BLOCK && round) {
        revealed.text = round->AddRandomPowerupToQueue(true).Literal();
    } else if (reward == REWARD::POWERUP) {
        revealed.text = AddRandomPowerup();
    } else if (reward == REWARD::BOMB) {
        // Nothing is launched yet; the flag makes Complete call the bomb callback. The slot's text
        // was already set by the template.
        rounds.shouldLaunchBombOnCallback = true;
    }
    if (round) {
        round->SaveGameState();
    }
}

// Null when the current page carries no QuizletController; Close then goes straight to Complete.
QuizletController* BonusMinigameController::CurrentCard() const {
    Node* page = strip->Page(strip->childIndex);
    return page ? page->GetComponent<QuizletController>() : nullptr;
}

void BonusMinigameController::Close() {
    if (QuizletController* card = isEnding ? nullptr : CurrentCard()) {
        card->CloseAndCallback(0.5f);
    } else {
        Complete();
    }
}

// Off the quiz parent before the callbacks, so the round's follow-ups find it free.
void BonusMinigameController::Complete() {
    if (isEnding) {
        return;
    }
    // Set before any callback runs, so a callback or a card that leads back here returns at once.
    isEnding = true;
    meaningCard->UnsubscribeAll();
    wordCard->UnsubscribeAll();
    node().SetParent(nullptr);
    if (completionCallback) {
        completionCallback();
    }
    // One of the two is chosen, never both. This is a reference to a member, so the node is
    // destroyed only after the call.
    const auto& followUp =
        rounds.shouldLaunchBombOnCallback ? onCompleteBombCallback : onCompleteNoBombCallback;
    if (followUp) {
        followUp();
    }
    engine::Destroy(node());
    BlockGridController::OnQuizClosed();
}

// ---- template ----

namespace {

constexpr Vector2 CARD{920, 1640};
constexpr float SLOT = 150;

Text& Slot(UiBuilder& ui, Node& row, std::string name, const TextStyle& style) {
    return *ui.Label(row, std::move(name), UiText::Verbatim(""), style).Size({SLOT, SLOT});
}

void BuildRewards(UiBuilder& ui, Node& card, BonusMinigameController& bonus) {
    const ShellLooks& looks = ShellLooks::Get();
    TextStyle literal = looks.heading.Sized(90).Centred();
    literal.role = FontRole::AllLiteral;
    TextStyle emoji = literal;
    emoji.role = FontRole::Emoji;
    // Measured from the card's centre, whose top edge is at 820: this row stands at 650, the
    // rewards at 490.
    auto preBonus = ui.Row(card, "PreBonus", 0).At({0, CARD.y / 2 - 170}, {700, SLOT});
    bonus.preBonusHorizGroup = *preBonus;
    bonus.plusRewardObject = Slot(ui, preBonus, "Plus", literal).node();
    bonus.plusRewardObject->GetComponent<Text>()->text = "+";
    bonus.prebonusLiteral = Slot(ui, preBonus, "PreBonusReward", literal);
    // The width is three slots and two gaps of 40: 3 * 150 + 80 = 530.
    auto rewards = ui.Row(card, "Rewards", 40).At({0, CARD.y / 2 - 330}, {3 * SLOT + 80, SLOT});
    // Must follow the order of REWARD, because the loop index fills the arrays that ActivateReward
    // reads by the reward's value.
    const std::array<const char*, 3> names{"BlockReward", "PowerupReward", "BombReward"};
    for (size_t i = 0; i < names.size(); ++i) {
        auto slot = ui.Panel(rewards, names[i], looks.band).Size({SLOT, SLOT});
        Text& covered = Slot(ui, slot, "Covered", literal);
        covered.text = "?";
        bonus.hiddenRewardUI[i] = covered.node();
        // The block shows a literal, the other two an emoji, hence the two fonts. Only the bomb's
        // text is fixed here; the others are written when they are paid.
        Text& revealed = Slot(ui, slot, "Revealed", i == 0 ? literal : emoji);
        revealed.text = i == 2 ? "💣" : "";
        revealed.node().SetActive(false);
        bonus.revealedRewardUI[i] = revealed;
    }
}

// The kanji 2048 page, scaled to the strip's page.
Node& BuildBoardPage(Node& strip, BonusMinigameController& bonus) {
    Node& page = QuizletView::BuildPage(strip, "BoardPage").node();
    Kanji2048Controller& board = Instantiate(Kanji2048Controller::Template, page);
    // Shrinks or widens the board by the ratio of page width to strip step. The board's OnEnable
    // writes a scale of 1, so the fit holds only if it is set later than that.
    const float fit = QuizletView::pageSize.x / PageStrip::pageStep;
    board.node().localScale = {fit, fit, 1};
    // The board hangs below the node that carries bonus, so the captured reference lasts as long
    // as the board stays in this pop-up.
    board.onComplete = [&bonus](const Kanji2048Controller::Result& result) {
        bonus.OnBoardEnded(result);
    };
    bonus.board = board;
    return page;
}

}  // namespace

const Template<BonusMinigameController> BonusMinigameTemplate =
    [](Node& parent) -> BonusMinigameController& {
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto root = ui.Box(parent, "BonusMinigame").Stretch();
    ui.Panel(root, "Dim", looks.dim).Stretch();
    BonusMinigameController& bonus = root.Add<BonusMinigameController>();
    auto card = BuildPopUpCard(ui, root, "BonusCard", {"bonusminigame", "Bonus"}, CARD, false);
    ui.Button(card, "CloseButton", UiText::Verbatim("×"), looks.close)
        .At({CARD.x / 2 - 80, CARD.y / 2 - 80})
        ->onClick.Add([&bonus] { bonus.Close(); });
    BuildRewards(ui, card, bonus);
    // The pages' first line stands under the reward row.
    PageStrip& strip = PageStrip::Build(card.node(), {0, CARD.y / 2 - 1010});
    Node& stripBox = strip.node();
    strip.ease = Ease::InCubic;
    strip.arrived = [&bonus](int page) { bonus.Arrived(page); };
    strip.step = [&bonus] { bonus.ShowNext(); };
    bonus.strip = strip;
    // The order of these three insertions defines the page numbers: board 0, meaning 1, words 2,
    // as matchQuizIndex and wordQuizIndex expect.
    strip.pages.emplace_back(BuildBoardPage(stripBox, bonus));
    using Style = QuizletController::QUIZLET_STYLE;
    const int rounds = BonusMinigameRounds::matchQuizletThreshold;
    QuizletController& meaning = QuizletController::Build(
        stripBox, Style::MATCH_MEANING, BonusMinigameRounds::matchMeaningChoices, rounds, false);
    // Correct answers are counted in rounds, and nextRound then reads the step from there, so the
    // card itself needs no knowledge of the stage's length or outcome.
    meaning.onCorrect = [&bonus] { bonus.rounds.IncrementMatchCorrect(); };
    meaning.nextRound = [&bonus] { bonus.SetupMatchQuiz(); };
    bonus.meaningCard = meaning;
    strip.pages.emplace_back(meaning.node());
    QuizletController& words =
        QuizletController::Build(stripBox, Style::WORD_MATCH, 4, rounds, false);
    words.onCorrect = [&bonus] { bonus.rounds.IncrementMatchCorrect(); };
    words.nextRound = [&bonus] { bonus.SetupWordQuiz(); };
    bonus.wordCard = words;
    strip.pages.emplace_back(words.node());
    // Done when all pages are listed; an arrival at page 0 is ignored by Arrived.
    strip.JumpTo(0);
    return bonus;
};

namespace {
// Stands below the template because namespace-scope objects of one source file are initialised
// from top to bottom.
const bool templateRegistered = TemplateRegistry::Register("bonus minigame", BonusMinigameTemplate);
}

}  // namespace zorvane
