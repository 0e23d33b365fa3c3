/*
 * Checks a kana chart from its text to its cells. The parser tests show that the text alternates a
 * line of kana with a line of romaji, joined cell by cell into entries with a tab between the two,
 * and they compare the charts the program ships with its romaji converter. The pop-up test then
 * drives the main scene by taps and waits, each step starting from what the one before left open,
 * and reads the speech from a recorder.
 */
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Assets.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseString.h"
#include "src/shell/PopUps.h"
#include "src/study/KanaController.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace zorvane {
namespace {

using Entries = std::vector<std::string>;

TEST(KanaControllerTest, ChartTextsBecomeOneEntryACell) {
    // In the blank case a space over an empty romaji cell becomes a lone tab, so three cells give
    // three entries and ゆ stays in third place.
    const struct {
        const char* name;
        const char* text;
        Entries entries;
    } cases[] = {
        {"two cells", "あ\tい\na\ti", {"あ\ta", "い\ti"}},
        {"a blank keeps its slot", "や\t \tゆ\nya\t\tyu", {"や\tya", "\t", "ゆ\tyu"}},
        {"a last line feed and CRs", "か\tき\r\nka\tki\r\n", {"か\tka", "き\tki"}},
        {"a short romaji line", "さ\tし\nsa", {"さ\tsa", "し\t"}},
        {"an unpaired last line", "た\nta\nな", {"た\tta"}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KanaController::CreateKanaList(c.text), c.entries) << c.name;
    }
}

// The shipped charts: five cells a row, and every rōmaji as the game's own converter writes it.
TEST(KanaControllerTest, TheShippedChartsAgreeWithTheGamesRomaji) {
    for (const char* asset : {"kana/hiragana", "kana/katakana"}) {
        const std::optional<std::string> text = engine::Assets::LoadText(asset);
        ASSERT_TRUE(text) << asset;
        const Entries entries = KanaController::CreateKanaList(*text);
        EXPECT_EQ(entries.size(), 27u * KanaController::columns) << asset;
        for (const std::string& entry : entries) {
            const size_t tab = entry.find('\t');
            // A tab in first place means a blank cell, which has no kana to convert.
            if (tab == 0) {
                continue;
            }
            std::string romaji = JapaneseString::toRomaji(entry.substr(0, tab));
            // The chart's romaji must be lower case to match here; the lambda takes unsigned char
            // because tolower is undefined for a negative char.
            std::transform(romaji.begin(), romaji.end(), romaji.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            EXPECT_EQ(entry.substr(tab + 1), romaji) << asset << ": " << entry.substr(0, tab);
        }
    }
}

class KanaChartTest : public zvtest::MainSceneFixture {
  protected:
    static constexpr const char* POPUP = "Canvas/PopUps/KanaPopUpParent/KanaPopUp";
    KanaController& Kana() { return *runner.NodeAt(POPUP).GetComponent<KanaController>(); }
    // The cast to a reference throws std::bad_cast if the current service is not the recorder, so
    // a wrong set-up can't pass unnoticed.
    engine::RecordingSpeech& Speech() {
        return dynamic_cast<engine::RecordingSpeech&>(engine::SpeechService::Current());
    }
};

// Opened from the help menu: the hiragana chart is built once however often it opens, a cell
// shows its kana and rōmaji and speaks the kana in Japanese, a blank keeps its slot hidden, and
// the katakana chart is built when its tab is first shown.
TEST_F(KanaChartTest, ChartsAreBuiltOnceAndCellsSpeakTheirKana) {
    runner.WaitSeconds(1.5);
    PopUps::Open("helpPopUp");
    runner.Wait(2);
    runner.Tap("Canvas/PopUps/HelpPopUpParent/HelpPopUp/KanaChart");
    runner.Wait(2);
    ASSERT_TRUE(Shown(POPUP));
    engine::Node& hiragana = *Kana().hiraganaParent;
    ASSERT_EQ(hiragana.childCount(), 27u * KanaController::columns);
    engine::Node& a = hiragana.GetChild(0).GetChild(0);
    EXPECT_EQ(a.GetChild(0).GetComponent<engine::Text>()->text, "あ (a)");
    // Row 7, column 1, counted from zero, is child 36, the gap between や and ゆ. The cell itself
    // stays a child of the chart and its own first child is inactive, so ゆ keeps its column.
    EXPECT_FALSE(hiragana.GetChild(7 * 5 + 1).GetChild(0).activeSelf()) << "no yi";
    EXPECT_EQ(Kana().katakanaParent->childCount(), 0u);

    runner.Tap(a);
    const auto& calls = Speech().Calls();
    // Searched from the end for the latest Speak, passing over other kinds of calls.
    const auto spoken = std::find_if(calls.rbegin(), calls.rend(), [](const auto& call) {
        return call.kind == engine::RecordingSpeech::Call::Kind::Speak;
    });
    ASSERT_NE(spoken, calls.rend());
    // The voice reads katakana.
    EXPECT_TRUE(spoken->text.starts_with("ア")) << spoken->text;
    EXPECT_EQ(spoken->language.substr(0, 2), "ja");

    UI().ClosePanel(runner.NodeAt(POPUP));
    runner.Wait(2);
    PopUps::Open("kanaPopUp");
    runner.Wait(2);
    // A second build would have added another 135 cells to the same parent.
    EXPECT_EQ(hiragana.childCount(), 27u * KanaController::columns);

    runner.Tap("Canvas/PopUps/KanaPopUpParent/KanaPopUp/Tabs/KatakanaTab");
    runner.Wait(1);
    EXPECT_EQ(Kana()
                  .katakanaParent->GetChild(0)
                  .GetChild(0)
                  .GetChild(0)
                  .GetComponent<engine::Text>()
                  ->text,
              "ア (a)");
}

}  // namespace
}  // namespace zorvane
