#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/quiz/Kanji2048Controller.h"
#include "src/quiz/PageStrip.h"
#include "src/quiz/QuizletButtonView.h"
#include "src/quiz/QuizletController.h"
#include "src/quiz/QuizletSpecificInfoblockController.h"

#include <string>

namespace zvtest {

// The page of the quiz or minigame `overlay` on screen; none while its strip slides.
inline engine::Node* CurrentQuizPage(const engine::Node& overlay) {
    const zorvane::PageStrip* strip = overlay.GetComponentInChildren<zorvane::PageStrip>();
    return strip && !strip->IsSliding() ? strip->Page(strip->childIndex) : nullptr;
}

// Whether the page on screen is the bonus's board, played by swipes or the arrow keys.
inline bool IsOnQuizBoard(const engine::Node& overlay) {
    const engine::Node* page = CurrentQuizPage(overlay);
    return page && page->GetComponentInChildren<zorvane::Kanji2048Controller>();
}

// What a player who knows the answers presses next on the quiz or minigame `overlay`: the next
// button when it can be pressed, else a right answer, else the first kanji of a lexigram page;
// nothing while the strip slides or the page waits for itself.
inline engine::Node* NextQuizPress(const engine::Node& overlay) {
    engine::Node* page = CurrentQuizPage(overlay);
    if (!page) {
        return nullptr;
    }
    engine::Node* next = page->Find("NextButton");
    if (next && next->ActiveInHierarchy() && next->GetComponent<engine::Button>()->interactable()) {
        return next;
    }
    if (const auto* card = page->GetComponent<zorvane::QuizletController>()) {
        const std::vector<int> correct = card->CorrectToggles();
        return correct.empty() ? nullptr
                               : &card->togs[static_cast<size_t>(correct.front())]->node();
    }
    const auto* lexigram = page->GetComponent<zorvane::QuizletSpecificInfoblockController>();
    return lexigram && lexigram->buttonScrollerParent->childCount() > 0
               ? &lexigram->buttonScrollerParent->GetChild(0)
               : nullptr;
}

// Plays the quiz open under the quiz parent to its end as one who knows the answers, a press
// every few frames; false when it has not ended within `frames`.
inline bool PlayQuizToItsEnd(engine::HeadlessRunner& runner, int frames) {
    const engine::Node& parent = *zorvane::BlockGridController::QuizParent();
    for (int frame = 0; frame < frames && parent.childCount() > 0; frame += 6) {
        if (engine::Node* press = NextQuizPress(parent.GetChild(0))) {
            runner.Tap(*press);
        }
        runner.Wait(6);
    }
    return parent.childCount() == 0;
}

// A node's path from the scene's root, for a press from another thread.
inline std::string PathOf(const engine::Node& node) {
    std::string path = node.name;
    for (const engine::Node* up = node.parent(); up; up = up->parent()) {
        path = up->name + "/" + path;
    }
    return path;
}

}  // namespace zvtest
