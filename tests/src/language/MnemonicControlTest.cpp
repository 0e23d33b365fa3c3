/*
 * Checks how a mnemonic story is prepared for display: the kanji's own keywords turn red, those of
 * its parts turn blue, and a translated story is followed by the English one. Stories are stored
 * by kanji index, as with 20 for 明, and are either saved directly or loaded from tab-separated
 * text. The expected strings are put together with Red and Blue, so nested calls mirror nested
 * tags.
 */
#include "src/language/MnemonicControl.h"

#include "engine/store/Prefs.h"
#include "src/language/LanguageFileHandler.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zorvane {
namespace {

constexpr const char* red = "<color=#FF0000>";
constexpr const char* blue = "<color=#0000FF>";
constexpr const char* end = "</color>";

std::string Red(const std::string& text) {
    return red + text + end;
}
std::string Blue(const std::string& text) {
    return blue + text + end;
}

class MnemonicControlTest : public testing::Test {
  protected:
    // The model member is constructed before this runs, and its constructor empties the class-wide
    // tables, so the assets chosen here are not wiped again.
    void SetUp() override { MnemonicControl::UseBuiltInTextAssets(); }

    LanguageModelScene model;
};

// No open mnemonic stories exist, so the shipped stories are empty: no story, no error.
TEST_F(MnemonicControlTest, ShippedStoriesAreEmpty) {
    for (const char* code : {"EN", "DE", "JP"}) {
        engine::Prefs::SetString("localization", code);
        EXPECT_EQ(MnemonicControl::GetStoryForDisplay(Kanji("明")), "") << code;
        EXPECT_EQ(MnemonicControl::GetMnemonic(20), "") << code;
    }
    // Shows that the keyword table did load, so the empty stories above do not come from a load
    // that never happened.
    EXPECT_FALSE(MnemonicControl::keywordsDic.Empty());
}

TEST_F(MnemonicControlTest, OwnKeywordsRedAndPartKeywordsBlue) {
    MnemonicControl::Init();
    MnemonicControl::SaveMnemonic(20, "Bright brightly: a day and a month.");
    // Matching ignores case but keeps the story's spelling. It also accepts the beginning of a
    // longer word: "brightly" becomes a red "bright" followed by a plain "ly".
    EXPECT_EQ(MnemonicControl::GetStoryForDisplay(Kanji("明")),
              Red("Bright") + " " + Red("bright") + "ly: a " + Blue("day") + " and a " +
                  Blue("month") + ".");
}

TEST_F(MnemonicControlTest, AKanjiOfOnePartIsWrappedRedThenBlue) {
    MnemonicControl::Init();
    MnemonicControl::SaveMnemonic(1, "one");
    // The blue pass works on the result of the red one and finds the same word between the red
    // tags, so the blue pair ends up inside.
    EXPECT_EQ(MnemonicControl::GetStoryForDisplay(Kanji(1)), Red(Blue("one")));
}

// Keywords that are also tag words never reach into the markup already placed.
TEST_F(MnemonicControlTest, HighlightingNeverMatchesInsideATag) {
    // "color" and "FF" both occur in the tag placed around "red", yet only the plain word "color"
    // is wrapped. The empty keyword must match nothing.
    const std::string coloured =
        MnemonicControl::HighlightFromList("red color", "#FF0000", {"red", "color", "FF", ""});
    EXPECT_EQ(coloured, Red("red") + " " + Red("color"));
    // A value without a leading # is used as the tag name itself, not as a colour.
    EXPECT_EQ(MnemonicControl::HighlightFromList("a size", "size", {"size"}),
              "a <size>size</size>");
    // A lone < that no > closes does not count as a tag, so the text after it is still searched.
    EXPECT_EQ(MnemonicControl::HighlightFromList("x < y", "#0000FF", {"y"}), "x < " + Blue("y"));
}

TEST_F(MnemonicControlTest, ATranslatedStoryShowsTheEnglishOneBelow) {
    engine::Prefs::SetString("localization", "DE");
    MnemonicControl::mnemonicTextAsset = "20\tA bright story.";
    const std::filesystem::path folder = LanguageFileHandler::directory();
    std::filesystem::create_directories(folder);
    // Row 13 has a number but nothing after the tab, which gives the case of a story that exists
    // and is empty.
    std::ofstream(folder / "Stories_de.txt") << "20\tEine Geschichte.\n13\t";
    EXPECT_EQ(MnemonicControl::GetStoryForDisplay(Kanji("明")),
              "<size=40>[Auto-translated - original English at bottom. Please report errors on "
              "final tab.]</size>\n\nEine Geschichte.\n\n<size=40>[Original English:]</size>\nA " +
                  Red("bright") + " story.");
    EXPECT_EQ(MnemonicControl::GetStoryForDisplay(Kanji("月")), "");  // no story in either
    // Index 12 has an English story and no German row, so the English one is shown alone, without
    // the two headings.
    MnemonicControl::mnemonicDic_en.Set(12, "A day.");
    EXPECT_EQ(MnemonicControl::GetStoryForDisplay(Kanji("日")), "A " + Red("day") + ".");
}

}  // namespace
}  // namespace zorvane
