#include "src/quiz/QuizletInfoblockController.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/JapaneseWord.h"
#include "src/quiz/QuizletView.h"
#include "src/quiz/model/QuizletText.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StandIn.h"

namespace zorvane {

using namespace engine;

namespace {

std::string PanelTextOf(const JapaneseLexigram& lexigram) {
    if (lexigram.word) {
        const JapaneseWord& word = *lexigram.word;
        const std::string reading =
            word.GetPronunciations().empty() ? "" : word.GetPronunciation(0);
        return reading + "\n\n" + word.GetDefinition(0, false, true);
    }
    const Kanji& kanji = *lexigram.kanji;
    std::string text = kanji.GetKanjiEquation(true, true, false);
    if (auto reading = kanji.GetReading(Kanji::ReadingReturnType::ROMAJI_AND_KANA,
                                        Kanji::ReadingAmountType::FIRST_READING,
                                        Kanji::ReadingKanaType::DEFAULT)) {
        text += "\n\n" + *reading;
    }
    return text + "\n\n" + kanji.GetFirstMeaning(false, true);
}

}  // namespace

int QuizletInfoblockController::Setup(const std::optional<Kanji>& kanji) {
    if (!kanji || kanji->Index() == 0) {
        return -1;
    }
    subjectLexigram = JapaneseLexigram(*kanji);
    subjectText->text = kanji->Literal() + " (" + kanji->GetFirstMeaning(false, false) + ")";
    LoadLexigram(subjectLexigram);
    return 1;
}

void QuizletInfoblockController::LoadLexigram(const JapaneseLexigram& lexigram) {
    StandIn::Announce("InfoBlockController",
                      "quiz pages show the equation, readings and meanings in the panel's place");
    panelText->text = PanelTextOf(lexigram);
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
    TextStyle panel = looks.prompt;
    panel.settings.wrap = true;
    ui.Panel(node, "InfoBlock", looks.band).At({0, -60}, {840, 760});
    ui.Label(node, "PanelText", UiText::Verbatim(""), panel)
        .At({0, -60}, {800, 720})
        .Into(page.panelText);
    return node;
}

QuizletInfoblockController& QuizletInfoblockController::Build(Node& parent, std::string name) {
    auto box = QuizletView::BuildPage(parent, std::move(name));
    QuizletInfoblockController& page = box.Add<QuizletInfoblockController>();
    BuildPage(page);
    return page;
}

}  // namespace zorvane
