/*
 * Fills a quiz page with one kanji: a subject line and a detail block below it. Build adds the
 * controller to the page's node, wires the subject label and stores the tab to open. Setup then
 * records the subject, writes the line, has the block created or refilled, and presses the tab's
 * button. IsShowing compares against the subject Setup recorded.
 */
#include "src/quiz/QuizletInfoblockController.h"

#include "engine/core/Node.h"
#include "engine/ui/Built.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/quiz/QuizletView.h"
#include "src/shell/ShellLooks.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockTemplate.h"
#include "src/study/KanjiInfoBlockController.h"

namespace zorvane {

using namespace engine;

namespace {
// The 880 × 940 block fits between the subject line and the page's controls.
constexpr float BLOCK_SCALE = 0.8f;
constexpr float BLOCK_Y = -60;
}  // namespace

int QuizletInfoblockController::Setup(const std::optional<Kanji>& kanji) {
    // A missing kanji or one with index 0 returns before anything is written, so the page keeps
    // its previous subject and block.
    if (!kanji || kanji->Index() == 0) {
        return -1;
    }
    subjectLexigram = JapaneseLexigram(*kanji);
    subjectText->text = kanji->Literal() + " (" + kanji->GetFirstMeaning(false, false) + ")";
    LoadLexigram(subjectLexigram);
    // The press must follow LoadLexigram, which creates the block on the first fill and resets it
    // on each one. Invoking the button's own event runs the same handlers as a player's press.
    if (tab) {
        infoBlockController->kanjiInfoBlockController->tabs->TabButtons()
            .at(static_cast<size_t>(*tab))
            ->onClick.Invoke();
    }
    return 1;
}

bool QuizletInfoblockController::IsShowing(const Kanji& kanji) const {
    return subjectLexigram.kanji && subjectLexigram.kanji->Index() == kanji.Index();
}

void QuizletInfoblockController::BuildBlock() {
    InfoBlockController& block = Instantiate(InfoBlockTemplate, node());
    Built<RectTransform>(RectTransform::Of(block.node())).At({0, BLOCK_Y});
    // At 0.8 the 880 × 940 block takes up 704 × 752 on the page.
    block.node().localScale = {BLOCK_SCALE, BLOCK_SCALE, 1};
    infoBlockController = block;
}

void QuizletInfoblockController::LoadLexigram(const JapaneseLexigram& lexigram) {
    if (!infoBlockController) {
        BuildBlock();
    }
    infoBlockController->LoadLexigram(lexigram, true, false);
    infoBlockController->ResetConfiguration(false);
}

Node& QuizletInfoblockController::BuildPage(QuizletInfoblockController& page) {
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    Node& node = page.node();
    TextStyle subject = looks.heading.Sized(72);
    subject.role = FontRole::AllLiteral;
    subject.settings.wrap = true;
    ui.Label(node, "SubjectText", UiText::Verbatim(""), subject)
        .At({0, 480}, {840, 200})
        .Into(page.subjectText);
    return node;
}

QuizletInfoblockController& QuizletInfoblockController::Build(Node& parent, std::string name,
                                                              int tab) {
    auto box = QuizletView::BuildPage(parent, std::move(name));
    QuizletInfoblockController& page = box.Add<QuizletInfoblockController>();
    // The controller has to be on the box first, since BuildPage reaches the node through it.
    BuildPage(page);
    page.tab = tab;
    return page;
}

}  // namespace zorvane
