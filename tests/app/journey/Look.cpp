/*
 * Copies what the game shows at one frame into plain values, so that a test can judge them after
 * the game has moved on. Look::Now takes the frame counters first and then, if a scene is loaded,
 * passes one Look through three readers: shell, round and quiz. A reader leaves the defaults in
 * place for whatever is absent, so an empty string or -1 means there was nothing to read. The
 * readers walk live nodes and models and so belong on the main thread; the queries at the end use
 * only the copied values.
 */
#include "tests/app/journey/Look.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TweenEngine.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/quiz/PageStrip.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MessageDisplay.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/UIManager.h"
#include "tests/support/QuizPress.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace zvtest {

namespace {

// The children of a node that are on screen.
std::vector<std::string> Shown(const engine::Node* parent) {
    // A null parent gives an empty list, so the result of a Find can be passed in unchecked.
    std::vector<std::string> names;
    for (size_t i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->GetChild(i).ActiveInHierarchy()) {
            names.push_back(parent->GetChild(i).name);
        }
    }
    return names;
}

void ReadRound(Look& look) {
    const zorvane::BlockGridController* round = zorvane::BlockGridController::current.Get();
    if (!round) {
        return;
    }
    look.gridChanges = round->Model().ChangeCount();
    look.secondsPlayed = engine::Prefs::GetInt("timeSpent", 0);
    look.grid = round->Model().ToString();
    look.roundState = static_cast<int>(round->State());
    if (const zorvane::KanjiBlockPtr& block = round->ControlledBlock()) {
        // Set before the loop below, which compares cells with fallingBlock; the address serves
        // there as an identity only.
        look.falling = block->kanji.Literal();
        look.fallingBlock = block.get();
        look.fallingColumn = block->gridPosition.x;
    }
    const zorvane::BlockGridModel& model = round->Model();
    // Counting the height down writes the top row first. In a grid of 2 by 2 with one landed block
    // at column 0, height 0, the first line is two dots and the second its literal and a dot.
    for (int height = model.VerticalSize() - 1; height >= 0; --height) {
        for (int column = 0; column < model.HorizontalSize(); ++column) {
            const auto& block = model.GetBlock(column, height);
            // A cell holding the steered block is written as empty. With no steered block
            // fallingBlock is null, and each block found counts as landed.
            look.landed +=
                block && block.get() != look.fallingBlock ? block->kanji.Literal() : "・";
        }
        look.landed += '\n';
    }
}

void ReadShell(Look& look) {
    if (const zorvane::GameManager* game = zorvane::Managers::Game(); game && game->State()) {
        look.state = game->State()->ToString();
    }
    // A pop-up that is set but hidden is not reported as open.
    if (const zorvane::UIManager* ui = zorvane::Managers::UI();
        ui && ui->activePopUp && ui->activePopUp->ActiveInHierarchy()) {
        look.popUp = ui->activePopUp->name;
    }
    if (const zorvane::MessageDisplay* card = zorvane::MessageDisplay::instance.Get()) {
        look.card = card->shownLexigram.ToLiteralString();
        // Outside easy mode this stays false even while a card plays, which keeps Player::Hold on
        // its shorter limit.
        look.waitsForCard =
            zorvane::SettingsMenu::IsEasyMode() && zorvane::MessageDisplay::IsStillDisplaying();
    }
    if (const zorvane::ScoreManager* score = zorvane::Managers::Score()) {
        look.score = score->currentScore;
    }
    // Dereferenced without a check: Look::Now calls this only when there is a current scene.
    const engine::Node& root = engine::Scene::Current()->RootParent();
    look.pages = Shown(root.Find("Tutorial/TutorialCanvas"));
    if (const std::vector<std::string> parts =
            Shown(root.Find("Tutorial/TutorialCanvas/UIExplanation/MaskObjects"));
        !parts.empty()) {
        // The first active mask object in child order stands for the explained part.
        look.explained = parts.front();
    }
}

void ReadQuiz(Look& look) {
    const engine::Node* parent = zorvane::BlockGridController::quizParent.Get();
    // No child under the quiz parent means no quiz is open; otherwise the first child is taken as
    // the overlay.
    if (!parent || parent->childCount() == 0) {
        return;
    }
    const engine::Node& overlay = parent->GetChild(0);
    look.quiz = overlay.name;
    if (const auto* strip = overlay.GetComponentInChildren<zorvane::PageStrip>()) {
        look.quizPage = strip->childIndex;
    }
    look.quizBoard = IsOnQuizBoard(overlay);
    if (const engine::Node* press = NextQuizPress(overlay)) {
        look.quizPress = PathOf(*press);
    }
}

}  // namespace

Look Look::Now() {
    Look look;
    look.frame = engine::Time::frameCount;
    look.seconds = engine::Time::realtimeSinceStartup;
    look.tweening = engine::TweenEngine::ActiveCount() > 0;
    look.kanjiMade = engine::Prefs::GetInt("NumKanjiMadeThisGame", 0);
    look.wordsMade = engine::Prefs::GetInt("NumWordsMadeThisGame", 0);
    if (engine::Scene::Current()) {
        ReadShell(look);
        ReadRound(look);
        ReadQuiz(look);
    }
    return look;
}

bool Look::Showing(std::string_view page) const {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

bool Look::Asking() const {
    // False for no pages and for the tap guide alone, true as soon as another page is shown beside
    // it.
    return std::any_of(pages.begin(), pages.end(),
                       [](const std::string& page) { return page != "InGameTapGuide"; });
}

std::string Look::Describe() const {
    // The grid comes last because it runs over several lines.
    return fmt::format(
        "state {}, round step {}, falling {}, pop-up {}, quiz {}, pages {}, "
        "score {}, grid\n{}",
        state, roundState, falling.empty() ? "none" : falling, popUp.empty() ? "none" : popUp,
        quiz.empty() ? "none" : quiz, fmt::join(pages, " "), score, grid);
}

}  // namespace zvtest
