#include "src/study/InfoBlockPopUp.h"

#include "engine/store/AtomicFile.h"
#include "engine/ui/CanvasGroup.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/LocalizationController.h"
#include "src/shell/SpeedChooserController.h"
#include "src/study/GifTextureCached.h"
#include "src/study/InfoBlockController.h"
#include "src/study/KanjiInfoBlockController.h"
#include "tests/src/shell/window/QuitWhen.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvane {
namespace {

using zvtest::LookWindowFixture;

// Frames the panel shows before its picture: a language switch sets its texts in the next one.
constexpr int SETTLING_FRAMES = 10;

class WindowInfoBlock : public LookWindowFixture {
  protected:
    void SetUp() override {
        LookWindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The stroke tab plays the animation the build made, from the cache.
        const std::string gif = GifTextureCached::GifFileName("日");
        ASSERT_TRUE(engine::AtomicFile::Write(
            engine::Paths::CacheDir() / gif,
            engine::AtomicFile::Read(std::filesystem::path(ZV_BUILD_DATA_DIR) / "strokegifs" / gif)
                .value_or("")));
    }
    // The pop-up opened over the title as a tap would, on `literal` (a word when longer than a
    // kanji) and the tab given; the picture is taken once it has settled.
    void ShootPanel(const std::string& name, std::string literal, int tab) {
        const char* language = GetParam().language;
        const auto open = zvtest::Later([language, literal, tab] {
            LocalizationController::SetLanguage(language);
            if (literal.size() > 3) {
                InfoBlockPopUp::ShowWord(literal);
                return;
            }
            InfoBlockPopUp::ShowKanji(Kanji(literal).Index());
            if (InfoBlockController* block = InfoBlockController::currentInfoBlock.Get()) {
                block->kanjiInfoBlockController->tabs->TabButtons()[size_t(tab)]->onClick.Invoke();
            }
        });
        // On the stroke tab, played to its held last frame (6 frames a stroke).
        const auto settled = [tab, framesShown = std::make_shared<int>(0)] {
            const InfoBlockController* block = InfoBlockController::currentInfoBlock.Get();
            if (!block || block->japaneseLexigram.IsNull() || ++*framesShown < SETTLING_FRAMES) {
                return false;
            }
            return tab != 1 ||
                   block->kanjiInfoBlockController->strokeGif->m_CurrentFrameIndex == 24;
        };
        Reopen();
        const std::filesystem::path png =
            Shoot(name + "-" + GetParam().name, 1200, [open, settled](engine::Scene& main) {
                open(main);
                main.CreateNode("Quit").AddComponent<QuitWhen>().condition = settled;
            });
        EXPECT_TRUE(std::filesystem::exists(png)) << name;
    }
    bool Narrow() const { return GetParam().width == 540; }
    // Each run of the program closes the store at its end: the next run opens it again, in the
    // look's theme.
    void Reopen() {
        engine::Prefs::Close();
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        engine::Prefs::SetInt("theme", GetParam().isDark ? 1 : 0);
        engine::Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
    }
};

TEST_P(WindowInfoBlock, EveryTabOfTheSunAndTheWordStudent) {
    const struct {
        const char* name;
        int tab;
        const char* english;
        const char* german;
    } tabs[] = {{"sun-overview", 0, "Day", "Zahlen"},
                {"sun-strokes", 1, "Strokes", "Striche"},
                {"sun-figures", 2, "Frequency", "Häufigkeit"},
                {"sun-story", 3, "Story", "Geschichte"},
                {"sun-list", 4, "Rank in the learning list", "Rang in der Lernliste"}};
    for (const auto& shown : tabs) {
        ShootPanel(std::string("infoblock-") + shown.name, "日", shown.tab);
        // The drawing recorded beside the window is laid out at the narrow size only.
        if (Narrow()) {
            EXPECT_GE(Shown(InGerman() ? shown.german : shown.english), 1u) << shown.name;
        }
    }
    ShootPanel("infoblock-student", "学生", 0);
    if (Narrow()) {
        EXPECT_GE(Shown(InGerman() ? "Wort" : "Word"), 1u);
    }
}

// The speed check-in's second page, whose demonstration card turns from a kanji to a word.
TEST_P(WindowInfoBlock, TheDemonstrationCardOfTheSpeedCheckIn) {
    const char* language = GetParam().language;
    const auto open = zvtest::Later([language] {
        LocalizationController::SetLanguage(language);
        if (SpeedChooserController* chooser = SpeedChooserController::Find()) {
            chooser->ActivateCheckin();
            chooser->SetPage(false);
        }
    });
    // The card has grown back in with its item.
    const auto settled = [] {
        const SpeedChooserController* chooser = SpeedChooserController::Find();
        if (!chooser || !chooser->checkin || !chooser->checkin->secondPage->activeSelf()) {
            return false;
        }
        const engine::Node& card = *chooser->checkin->displayInfoBlock;
        return card.GetComponent<engine::CanvasGroup>()->alpha == 1 && card.localScale.y == 0.5f &&
               !chooser->checkin->displayText->text.empty();
    };
    const std::filesystem::path png = Shoot(
        std::string("compactcard-") + GetParam().name, 1200, [open, settled](engine::Scene& main) {
            open(main);
            main.CreateNode("Quit").AddComponent<QuitWhen>().condition = settled;
        });
    EXPECT_TRUE(std::filesystem::exists(png));
    if (Narrow()) {
        EXPECT_GE(Shown(InGerman() ? "Fertig" : "Done"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowInfoBlock, testing::ValuesIn(zvtest::PlayerLooks()),
                         zvtest::LookName);

}  // namespace
}  // namespace zorvane
