/*
 * Checks how the interface texts are chosen, filled and put on labels. LocalizationText takes
 * either a downloaded XML document or the built-in one and keeps the texts of the stored language
 * by key; LocalizationController then writes them to labels whose node names carry a key. Download
 * only places a document on disk, and Use stores a language and rebuilds the texts, so tests call
 * them in that order.
 */
#include "src/language/LocalizationText.h"

#include "engine/core/Scene.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/LocalizationController.h"
#include "src/language/LocalizationFileHandler.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorvane {
namespace {

// Each key provokes one rule: a language given twice within a key, a key given twice, an empty
// element, escaped markup, and an element that is not a TextKey. Only "rich" and "greeting" have
// Arabic, and "greeting" has no German, which later tests rely on.
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section>
    <TextKey name="twice"><EN>first</EN><EN>second</EN><DE>zuerst</DE></TextKey>
    <TextKey name="dup"><EN>one</EN><DE>eins</DE></TextKey>
    <TextKey name="dup"><EN>two</EN><DE>zwei</DE></TextKey>
    <TextKey name="empty"><EN>full</EN><DE></DE></TextKey>
    <TextKey name="rich"><EN>&lt;b&gt;bold&lt;/b&gt;</EN><AR>مرحبا بك</AR></TextKey>
    <Other name="skipped"><EN>no</EN></Other>
    <TextKey name="greeting"><EN>Hello</EN><AR>مرحبا بك</AR></TextKey>
  </Section>
</Localization>)";

class LocalizationTextTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
    }
    void TearDown() override { engine::Prefs::Close(); }

    // The downloaded copy, which the store prefers when it is a text document.
    static void Download(const std::string& xml) {
        // The home is new, so the folder has to be made before the file can be written.
        std::filesystem::create_directories(LocalizationFileHandler::directory());
        // A failed ASSERT returns from this helper only, which is why it has to be void; the
        // calling test carries on.
        ASSERT_TRUE(engine::AtomicFile::Write(
            LocalizationFileHandler::directory() / LocalizationFileHandler::filename, xml));
    }
    static void Use(const std::string& language) {
        // The preference is written first because the rebuild below works for the language stored
        // at that moment.
        engine::Prefs::SetString("localization", language);
        LocalizationText::CreateContent();
    }

    zvtest::TestHome home;
};

TEST_F(LocalizationTextTest, TheBuiltInDocumentServesEnglishAndGerman) {
    EXPECT_EQ(LocalizationText::GetText("continue"), "Continue");
    EXPECT_EQ(LocalizationText::GetText("levelup"), "<b>Level up!</b>");
    // An unknown key gives an empty text and no error message.
    EXPECT_EQ(LocalizationText::GetText("no such key"), "");
    Use("DE");
    EXPECT_EQ(LocalizationText::GetText("continue"), "Weiter");
    // For these keys the test asks only that a German text exists, so their wording can change
    // freely.
    for (const char* key : {"adwarning", "adstring", "lockoutstring0", "lockoutstring1"}) {
        EXPECT_NE(LocalizationText::GetText(key), "") << key;
    }
}

TEST_F(LocalizationTextTest, FillingRules) {
    Download(kDocument);
    Use("EN");
    // Within one key the first element of a language wins.
    EXPECT_EQ(LocalizationText::GetText("twice"), "first");
    // A key that occurs twice gets neither of its texts but this message, including the blank at
    // its end.
    EXPECT_EQ(LocalizationText::GetText("dup"),
              "dup has been found multiple times in the XML allowed only once! ");
    // The XML entities are decoded on reading, so the label receives real rich text tags.
    EXPECT_EQ(LocalizationText::GetText("rich"), "<b>bold</b>");
    EXPECT_EQ(LocalizationText::GetText("skipped"), "");
    Use("DE");
    // An element that is present but empty gives a message, while a language that is absent from
    // the key, as German is from "greeting", gives an empty text.
    EXPECT_EQ(LocalizationText::GetText("empty"), "No Text for empty found");
    EXPECT_EQ(LocalizationText::GetText("greeting"), "");
    Use("MN");
    // No key in the document has an MN element, so nothing at all is stored and there is no
    // fallback to English.
    EXPECT_TRUE(LocalizationText::GetContent().empty());
    EXPECT_EQ(LocalizationText::GetText("greeting"), "");
}

TEST_F(LocalizationTextTest, AByteOrderMarkedDownloadLoads) {
    // The three bytes are the UTF-8 byte order mark, which here comes ahead of the XML
    // declaration.
    Download("\xEF\xBB\xBF" + std::string(kDocument));
    Use("EN");
    EXPECT_EQ(LocalizationText::GetText("greeting"), "Hello");
}

// A download that is not a text document (malformed, another shape, a document type with its
// own entities) leaves the built-in texts in force.
TEST_F(LocalizationTextTest, DownloadsThatAreNoTextDocumentFallBackToTheBuiltIn) {
    // This one is well formed and has the expected elements, so its document type is the only
    // reason to refuse it.
    const std::string documentType = R"(<?xml version="1.0"?>
<!DOCTYPE Localization [<!ENTITY big "Hello Hello Hello">]>
<Localization><Section><TextKey name="continue"><EN>&big;</EN></TextKey></Section></Localization>)";
    for (const std::string& xml :
         {std::string("<Localization><Section><TextKey name=\"continue\">"),
          std::string(
              "<Other><Section><TextKey name=\"continue\"><EN>x</EN></TextKey></Section></Other>"),
          std::string("<Localization><Section></Section></Localization>"), documentType}) {
        SCOPED_TRACE(xml);
        EXPECT_FALSE(LocalizationText::IsValidDocument(xml));
        Download(xml);
        Use("EN");
        // The refused documents hold "x", an entity or no text for this key, so "Continue" can
        // only come from the built-in document.
        EXPECT_EQ(LocalizationText::GetText("continue"), "Continue");
    }
}

TEST_F(LocalizationTextTest, NodeNamesThatCarryAKey) {
    // A name needs exactly three parts between underscores, and the case of the first two is
    // ignored. "text_uitext_ad_string" has four parts and therefore carries no key.
    const std::pair<const char*, const char*> cases[] = {{"text_uitext_adstring", "adstring"},
                                                         {"TEXT_UiText_adstring", "adstring"},
                                                         {"text_uitext_ad_string", ""},
                                                         {"text_other_adstring", ""},
                                                         {"text_uitext", ""},
                                                         {"label", ""}};
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(engine::UiText::KeyOf(name), key) << name;
    }
}

// Plain labels get Arabic shaped for a left-to-right renderer, rich labels the text as it is;
// labels without a text keep what was authored; the texts are written once per language.
TEST_F(LocalizationTextTest, SceneLabelsFollowTheLanguage) {
    Download(kDocument);
    engine::Scene scene;
    LocalizationController* controller = nullptr;
    engine::Text* plain = nullptr;
    engine::Text* rich = nullptr;
    engine::Text* missing = nullptr;
    scene.Build([&](engine::Scene& s) {
        controller = &s.CreateNode("controller").AddComponent<LocalizationController>();
        plain = &s.CreateNode("text_uitext_greeting").AddComponent<engine::Text>();
        plain->settings.richText = false;
        rich = &s.CreateNode("text_uitext_greeting").AddComponent<engine::Text>();
        // "twice" has no Arabic text, so this label first keeps its authored one. Its node is also
        // inactive, and the English text expected at the end shows that inactive nodes are served
        // too.
        engine::Node& hidden = s.CreateNode("text_uitext_twice");
        missing = &hidden.AddComponent<engine::Text>();
        missing->text = "authored";
        hidden.SetActive(false);
    });
    engine::Prefs::SetString("localization", "AR");
    // Update notices that the stored language has changed and rewrites the labels.
    controller->Update();
    EXPECT_EQ(plain->text, ArabicTextFixer::Fix("مرحبا بك", false));
    // Guards the check above: if Fix returned its input unchanged, that check would pass without
    // any shaping.
    EXPECT_NE(plain->text, "مرحبا بك");
    EXPECT_EQ(rich->text, "مرحبا بك");
    EXPECT_EQ(missing->text, "authored");

    // The language is still Arabic, so a second SetAllText leaves this change alone. Only the
    // switch to English below overwrites it.
    rich->text = "changed";
    controller->SetAllText();
    EXPECT_EQ(rich->text, "changed");
    engine::Prefs::SetString("localization", "EN");
    controller->Update();
    EXPECT_EQ(rich->text, "Hello");
    EXPECT_EQ(missing->text, "first");
}

}  // namespace
}  // namespace zorvane
