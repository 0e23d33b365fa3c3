/*
 * Checks what the compact cards show for kanji and words, how the message card follows the display
 * settings, and how the detail block's related lists are built and tapped. The fixture puts all
 * three on one canvas in a headless runner, and the cases read texts, colours and active states
 * straight from the components. Settings have to be written before the Setup call that should
 * follow them, and the runner has to go on for the lists to build or a tap to take effect.
 */
#include "src/study/CompactInfoBlockController.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/settings/SettingsMenu.h"
#include "src/study/CompactInfoBlockScrollerController.h"
#include "src/study/CompactInfoblockCellView.h"
#include "src/study/DisplayCompactInfoBlockController.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockTemplate.h"
#include "src/study/KanjiInfoBlockController.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

// Wraps a newly made word as a lexigram, so that a case can hand it to the same Setup as a kanji.
JapaneseLexigram W(const char* literal) {
    return JapaneseLexigram(JapaneseWordControl::CreateNewJapaneseWord(literal));
}

// A plain card, a message card and a detail block over the built-in tables, in English.
class CompactInfoBlockTest : public testing::Test {
  protected:
    void SetUp() override {
        runner.Build([this](engine::Scene& scene) {
            engine::Node& canvas = scene.CreateNode("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            card = &engine::Instantiate(CompactInfoBlockTemplate, canvas);
            block = &engine::Instantiate(InfoBlockTemplate, canvas);
            display = &MessageCard(canvas);
        });
        // Lets the scene run before a case calls its components.
        runner.Wait();
    }
    // The message card's parts as its own screen wires them.
    DisplayCompactInfoBlockController& MessageCard(engine::Node& canvas) {
        // The template is used for its box, button and overlay. The message controller is added to
        // the same node, beside the plain one, while its texts and holders are new children, so
        // nothing the plain card writes shows up in them.
        const CompactInfoBlockController& shape =
            engine::Instantiate(CompactInfoBlockTemplate, canvas);
        engine::Node& node = shape.node();
        DisplayCompactInfoBlockController& d =
            node.AddComponent<DisplayCompactInfoBlockController>();
        // The loop goes over the addresses of the fields, because a list of the references
        // themselves would hold copies and leave the fields unset.
        for (engine::Ref<engine::Node>* part : {&d.kanjiItems, &d.wordItems}) {
            *part = node.CreateChild("Items");
        }
        d.boxContainerImage = shape.boxContainerImage.Get();
        d.button = shape.button.Get();
        d.deselectedOverlay = shape.deselectedOverlay.Get();
        for (engine::Ref<engine::Text>* text :
             {&d.literalText, &d.emojiText, &d.kanjiMeaningText, &d.kanjiReadingText,
              &d.wordMeaningText, &d.wordReadingText, &d.noEmojiMeaningText,
              &d.meaningInLineEmoji}) {
            *text = node.CreateChild("Text").AddComponent<engine::Text>();
        }
        for (engine::Ref<engine::Node>* part : {&d.meaningEmojiHolder, &d.noMeaningEmojiHolder,
                                                &d.button_SpecificQuiz, &d.button_History}) {
            *part = node.CreateChild("Part");
        }
        d.meaningDisplayObjects = {node.CreateChild("MeaningLine")};
        d.readingDisplayObjects = {node.CreateChild("ReadingLine")};
        return d;
    }
    // The two related lists on the figures tab of the block's kanji panel.
    std::vector<CompactInfoBlockScrollerController*> RelatedLists() {
        // Passing true includes lists on tabs that are not showing. The order of the result
        // matters: the case below takes the first one as the list of words.
        return block->kanjiInfoBlockController->node()
            .GetComponentsInChildren<CompactInfoBlockScrollerController>(true);
    }

    // Declared before the runner, so the language tables are there before the scene is built and
    // are destroyed after it.
    LanguageModelScene model{LanguageModelScene::Words::Loaded};
    engine::HeadlessRunner runner;
    // This and the next two point into the runner's scene and own nothing; they are set anew for
    // each case.
    CompactInfoBlockController* card = nullptr;
    InfoBlockController* block = nullptr;
    DisplayCompactInfoBlockController* display = nullptr;
};

TEST_F(CompactInfoBlockTest, AKanjiCardIsWhiteAndAPartSaysItIsNoKanji) {
    card->Setup(JapaneseLexigram(Kanji("日")));
    EXPECT_EQ(card->boxContainerImage->color, engine::Color::White());
    EXPECT_TRUE(card->kanjiItems->activeSelf());
    EXPECT_FALSE(card->wordItems->activeSelf());
    EXPECT_EQ(card->kanjiMeaningText->text, "Day");
    EXPECT_EQ(card->kanjiReadingText->text, "ニチ (NICHI)");
    // The index -1 stands for a kanji part. The same card is used again, so this also shows that a
    // second Setup replaces the earlier reading.
    card->Setup(JapaneseLexigram(Kanji(-1)));
    EXPECT_EQ(card->kanjiReadingText->text, "N/A (kanji part, not actual kanji)");
}

TEST_F(CompactInfoBlockTest, AWordCardShowsItsFirstSenseUpToTheSlashWithoutParentheses) {
    const JapaneseLexigram student = W("学生");
    card->Setup(student);
    EXPECT_EQ(card->boxContainerImage->color, CompactInfoBlockController::WORD_COLOR);
    EXPECT_TRUE(card->wordItems->activeSelf());
    const std::string& meaning = card->wordMeaningText->text;
    EXPECT_FALSE(meaning.empty());
    EXPECT_EQ(meaning.find('('), std::string::npos) << meaning;
    EXPECT_EQ(meaning.find('/'), std::string::npos) << meaning;
    // Compares the first letter with its own upper case, so the check doesn't depend on the
    // wording in the table.
    EXPECT_EQ(meaning.front(), char(std::toupper(meaning.front())));
    EXPECT_EQ(card->wordReadingText->text, student.word->GetPronunciation(0));
}

TEST_F(CompactInfoBlockTest, TheMessageCardFollowsTheDisplaySettings) {
    const JapaneseLexigram student = W("学生");
    SettingsMenu::SetDisplayReadingMode(SettingsMenu::DisplayReadingMode::KANA_ONLY);
    display->Setup(student);
    const std::string& full = student.word->GetPronunciation(0);
    // Expects the part before the first space: a text like "ニチ (NICHI)" would be cut to "ニチ".
    // Without a space, find returns npos and substr keeps the whole text.
    EXPECT_EQ(display->wordReadingText->text, full.substr(0, full.find(' ')));
    SettingsMenu::SetDisplayMeaningMode(SettingsMenu::DisplayMeaningMode::OFF);
    // Kept from the word's card, to be compared after a kanji has been set up with meanings off.
    const std::string meaning = display->wordMeaningText->text;
    display->Setup(JapaneseLexigram(Kanji("日")));
    EXPECT_FALSE(display->meaningDisplayObjects[0]->activeSelf());
    EXPECT_EQ(display->wordMeaningText->text, meaning) << "hidden, not emptied";
    // The kana-only mode set above still holds, so the reading has lost its part in parentheses.
    EXPECT_EQ(display->kanjiReadingText->text, "ニチ");

    // Meanings are switched on again, so that the emoji setting alone decides which of the two
    // holders shows.
    SettingsMenu::SetDisplayMeaningMode(SettingsMenu::DisplayMeaningMode::ON);
    SettingsMenu::SetEmojiEnable(false);
    display->Setup(JapaneseLexigram(Kanji("日")));
    EXPECT_TRUE(display->noMeaningEmojiHolder->activeSelf());
    EXPECT_FALSE(display->meaningEmojiHolder->activeSelf());
    // Only the line-height tag is left, with no emoji after it.
    EXPECT_EQ(display->emojiText->text, "<line-height=70%>");
}

TEST_F(CompactInfoBlockTest, RelatedListsBuildOncePerKanjiAndATapRecordsTheCard) {
    block->LoadLexigram(JapaneseLexigram(Kanji("日")), false, false);
    KanjiInfoBlockController& panel = *block->kanjiInfoBlockController;
    panel.tabs->SwitchToTab(2);
    panel.Setup(2);
    // The lists are read only after these frames, which give the opened tab time to build them.
    runner.Wait(2);
    const std::vector<CompactInfoBlockScrollerController*> lists = RelatedLists();
    ASSERT_EQ(lists.size(), 2u);
    CompactInfoBlockScrollerController& words = *lists[0];
    EXPECT_EQ(panel.relatedTabs->CurrentTab(), 0) << "日 is in words";
    EXPECT_EQ(words.data.size(), Kanji("日").GetWordsContainingThisKanji(1).size());
    // The list remembers the kanji it was built for; this is what the check of a second activation
    // below relies on.
    EXPECT_EQ(words.lastIndex, Kanji("日").Index());
    ASSERT_FALSE(words.myScroller->ActiveCellViews().empty());

    const JapaneseLexigram first = words.data.front().lexigram;
    // The emptied entry serves as a marker: if switching the node off and on built the list again,
    // a real word would stand here.
    words.data.front().lexigram = {};  // a second build would bring it back
    words.node().SetActive(false);
    words.node().SetActive(true);
    EXPECT_TRUE(words.data.front().lexigram.IsNull()) << "built once for the same kanji";
    // The word is put back and the rows reloaded, because the first row is tapped next and has to
    // carry it.
    words.data.front().lexigram = first;
    words.ForceReload();
    runner.Wait(2);

    // The cast relies on this scroller's rows being compact info cells; the entry taken is the
    // first of the active ones.
    auto* row = static_cast<CompactInfoblockCellView*>(
        words.myScroller->ActiveCellViews().begin()->second.Get());
    row->compactInfoBlockController->button->onClick.Invoke();
    runner.Wait();
    // The tap leads from tab 2 back to tab 0. The history then holds two entries, 日 at 0 and the
    // tapped word at 1, and the block shows the word.
    EXPECT_EQ(panel.tabs->CurrentTab(), 0);
    ASSERT_EQ(block->lexigramList.size(), 2u);
    EXPECT_EQ(block->lexigramList[1].ToLiteralString(), first.ToLiteralString());
    EXPECT_FALSE(block->japaneseLexigram.isKanji);
}

}  // namespace
}  // namespace zorvane
