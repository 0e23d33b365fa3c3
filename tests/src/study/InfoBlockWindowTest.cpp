#include "src/study/InfoBlockPopUp.h"

#include "engine/store/AtomicFile.h"
#include "engine/ui/CanvasGroup.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/LocalizationController.h"
#include "src/shell/SpeedChooserController.h"
#include "src/study/GifTextureCached.h"
#include "src/study/InfoBlockController.h"
#include "src/study/KanjiInfoBlockController.h"
#include "tests/src/shell/window/WindowFixture.h"
#include "tests/src/study/QuitWhen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace zorvane {
namespace {

struct Panel {
    const char* name;
    const char* literal;  // a kanji, or a word when longer
    int tab;
    const char* language;
    bool dark;
    bool wide;
    const char* expected;  // a text the picture holds
};

constexpr int SETTLING_FRAMES = 10;

class WindowInfoBlock : public zvtest::WindowFixture, public testing::WithParamInterface<Panel> {};

// The detail pop-up opened over the title as a tap would, on the tab asked; the stroke tab
// plays the animation the build made, from the cache.
TEST_P(WindowInfoBlock, ScreenshotShowsThePanel) {
    const Panel& shown = GetParam();
    const std::string gif = GifTextureCached::GifFileName("日");
    ASSERT_TRUE(engine::AtomicFile::Write(
        engine::Paths::CacheDir() / gif,
        engine::AtomicFile::Read(std::filesystem::path(ZV_BUILD_DATA_DIR) / "strokegifs" / gif)
            .value_or("")));
    engine::Prefs::SetInt("theme", shown.dark ? 1 : 0);
    if (shown.wide) {
        window.width = 1280;
        window.height = 800;
    }
    const auto open = zvtest::Later([shown] {
        LocalizationController::SetLanguage(shown.language);
        const std::string literal = shown.literal;
        if (literal.size() > 3) {
            InfoBlockPopUp::ShowWord(literal);
            return;
        }
        InfoBlockPopUp::ShowKanji(Kanji(shown.literal).Index());
        if (InfoBlockController* block = InfoBlockController::currentInfoBlock.Get()) {
            block->kanjiInfoBlockController->tabs->TabButtons()[size_t(shown.tab)]
                ->onClick.Invoke();
        }
    });
    // Shown for a few frames (texts of a language switch are set in the frame after it), and on
    // the stroke tab played to its held last frame (6 frames a stroke).
    const auto settled = [shown, framesShown = std::make_shared<int>(0)] {
        const InfoBlockController* block = InfoBlockController::currentInfoBlock.Get();
        if (!block || block->japaneseLexigram.IsNull() || ++*framesShown < SETTLING_FRAMES) {
            return false;
        }
        const GifTextureCached& player = *block->kanjiInfoBlockController->strokeGif;
        return shown.tab != 1 || player.m_CurrentFrameIndex == 6 * 4;
    };
    const std::filesystem::path png =
        Shoot(std::string("infoblock-") + shown.name, 1200, [open, settled](engine::Scene& main) {
            open(main);
            main.CreateNode("Quit").AddComponent<QuitWhen>().condition = settled;
        });
    EXPECT_TRUE(std::filesystem::exists(png));
    // The drawing recorded beside the window is laid out at the narrow size only.
    if (!shown.wide) {
        EXPECT_GE(Shown(shown.expected), 1u) << shown.expected;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , WindowInfoBlock,
    testing::Values(Panel{"sun-overview-en", "日", 0, "EN", false, false, "Day"},
                    Panel{"sun-strokes-en", "日", 1, "EN", false, false, "Strokes"},
                    Panel{"sun-figures-en", "日", 2, "EN", false, false, "Frequency"},
                    Panel{"sun-story-en", "日", 3, "EN", false, false, "Story"},
                    Panel{"sun-list-en", "日", 4, "EN", false, false, "Rank in the learning list"},
                    Panel{"sun-overview-de", "日", 0, "DE", true, true, "Zahlen"},
                    Panel{"sun-strokes-de", "日", 1, "DE", true, true, "Liste"},
                    Panel{"sun-figures-de", "日", 2, "DE", true, true, "Häufigkeit"},
                    Panel{"sun-story-de", "日", 3, "DE", true, true, "Geschichte"},
                    Panel{"sun-list-de", "日", 4, "DE", true, true, "Rang in der Lernliste"},
                    Panel{"student-en", "学生", 0, "EN", false, true, "Word"},
                    Panel{"student-de", "学生", 0, "DE", true, false, "Wort"}),
    [](const testing::TestParamInfo<Panel>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

struct CardCase {
    const char* name;
    const char* language;
    bool dark;
    bool wide;
    const char* expected;
};

class WindowCompactCard : public zvtest::WindowFixture,
                          public testing::WithParamInterface<CardCase> {};

// The speed check-in's second page, whose demonstration card turns from a kanji to a word.
TEST_P(WindowCompactCard, ScreenshotShowsTheDemonstrationCard) {
    const CardCase& shown = GetParam();
    engine::Prefs::SetInt("theme", shown.dark ? 1 : 0);
    if (shown.wide) {
        window.width = 1280;
        window.height = 800;
    }
    const auto open = zvtest::Later([shown] {
        LocalizationController::SetLanguage(shown.language);
        if (SpeedChooserController* chooser = SpeedChooserController::Find()) {
            chooser->ActivateCheckin();
            chooser->SetPage(false);
        }
    });
    // The card has grown back in with its kanji.
    const auto settled = [] {
        const SpeedChooserController* chooser = SpeedChooserController::Find();
        if (!chooser || !chooser->checkin || !chooser->checkin->secondPage->activeSelf()) {
            return false;
        }
        const engine::Node& card = *chooser->checkin->displayInfoBlock;
        return card.GetComponent<engine::CanvasGroup>()->alpha == 1 && card.localScale.y == 0.5f &&
               !chooser->checkin->displayText->text.empty();
    };
    Shoot(std::string("compactcard-") + shown.name, 1200, [open, settled](engine::Scene& main) {
        open(main);
        main.CreateNode("Quit").AddComponent<QuitWhen>().condition = settled;
    });
    if (!shown.wide) {
        EXPECT_GE(Shown(shown.expected), 1u) << shown.expected;
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowCompactCard,
                         testing::Values(CardCase{"en", "EN", false, false, "Done"},
                                         CardCase{"de", "DE", true, true, "Fertig"}),
                         [](const testing::TestParamInfo<CardCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zorvane
