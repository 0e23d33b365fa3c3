/*
 * Checks that ArabicTextFixer turns Arabic text into joined presentation forms in reversed order,
 * and that it converts digits and brackets. The static functions are called directly; the last
 * test runs the component in a scene to see that it converts its label a single time.
 */
#include "src/language/ArabicTextFixer.h"

#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(ArabicTextFixerTest, ShapesJoinsAndReorders) {
    // سلام: seen initial, lam medial, alef final (the lam-alef ligature), meem isolated.
    const std::string fixed = ArabicTextFixer::Fix("سلام", false);
    const std::vector<char32_t> cps = engine::Utf::CodePoints(fixed);
    ASSERT_FALSE(cps.empty());
    // Plain Arabic letters lie at U+0600 to U+06FF, below this bound, so a letter left unshaped
    // fails here.
    for (char32_t c : cps) {
        EXPECT_GE(c, 0xFE70u) << std::hex << unsigned(c);  // presentation forms only
    }
    EXPECT_EQ(cps.front(), 0xFEE1u);  // meem, isolated, now leftmost
    EXPECT_EQ(cps.back(), 0xFEB3u);   // seen, initial, now rightmost
}

TEST(ArabicTextFixerTest, ParenthesesDigitsAndDiacritics) {
    EXPECT_EQ(ArabicTextFixer::Fix("12", false), "١٢");
    const std::string swapped = ArabicTextFixer::Fix("』(", true);
    EXPECT_EQ(engine::Utf::CodePoints(swapped).size(), 2u);
    EXPECT_EQ(swapped.find("』"), std::string::npos);
    // A diacritic stays.
    EXPECT_NE(ArabicTextFixer::Fix("بَ", false).find("\u064E"), std::string::npos);
    EXPECT_EQ(ArabicTextFixer::Reverse("abc"), "cba");
}

TEST(ArabicTextFixerTest, FixesItsLabelOnce) {
    engine::Scene scene;
    engine::Text* label = nullptr;
    ArabicTextFixer* fixer = nullptr;
    scene.Build([&](engine::Scene& s) {
        engine::Node& node = s.CreateNode("label");
        label = &node.AddComponent<engine::Text>();
        label->text = "12";
        fixer = &node.AddComponent<ArabicTextFixer>();
        // Linked inside Build, because the text is expected to be converted by the time Build
        // returns.
        fixer->myText = *label;
    });
    EXPECT_EQ(label->text, "١٢");
    // New ASCII digits must survive the disabling and enabling below, which shows that enabling
    // again does not repeat the conversion.
    label->text = "34";
    fixer->SetEnabled(false);
    fixer->SetEnabled(true);
    EXPECT_EQ(label->text, "34");
}

}  // namespace
}  // namespace zorvane
