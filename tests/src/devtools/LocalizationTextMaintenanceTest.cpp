/*
 * Checks the routines that move localization texts between a spreadsheet export, plain text for
 * translators and the XML document. Static conversions are checked on their return value, while
 * the others write files into the fixture's folder, which Output reads back and Text searches by
 * key and language. An absent language and an empty one are different results, and several checks
 * rest on that difference.
 */
#include "src/devtools/LocalizationTextMaintenance.h"

#include "src/language/LocalizationText.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zorvane {
namespace {

// Each key covers a case: hello has a line break inside its English text, bold has escaped tags,
// and bye has no German.
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Section>
    <TextKey name="hello"><EN>Hello
 there</EN><DE>Hallo</DE></TextKey>
    <TextKey name="bold"><EN>&lt;b&gt;Bold&lt;/b&gt; text</EN><DE>Fett</DE></TextKey>
    <TextKey name="bye"><EN>Bye</EN></TextKey>
  </Section>
</Localization>)";

// The order of the members matters: home is declared first because routines is built from its
// path.
class LocalizationTextMaintenanceTest : public testing::Test {
  protected:
    std::string Output(const std::string& name) const {
        // Binary mode keeps line ends as written. A file that cannot be opened reads as an empty
        // string.
        std::ifstream file(home.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    static std::string Text(const std::string& xml, const std::string& key, const char* language) {
        pugi::xml_document document;
        EXPECT_TRUE(LocalizationText::Load(document, xml));
        for (pugi::xml_node textKey : LocalizationText::Section(document).children("TextKey")) {
            if (key == textKey.attribute("name").value() && textKey.child(language)) {
                return textKey.child(language).text().get();
            }
        }
        return "<none>";
    }

    zvtest::TestHome home;
    LocalizationTextMaintenance routines{home.Path()};
};

// Header row, then key and texts; quotes hold commas and line breaks; empty cells leave the
// language out of the built-in document.
TEST_F(LocalizationTextMaintenanceTest, ASpreadsheetExportBecomesTheBuiltInDocument) {
    const std::string csv =
        "key,EN,JP,SP,FR,DE,PT,KO,RU,ZH_HANS,ZH_HANT,AR,ID\n"
        "greet,\"Hello, you\",,,,Hallo,,,,,,مرحبا,\n"
        "tagged,<b>Bold</b> & more,,,,\"Zeile 1\nZeile 2\",,,,,,,\n";
    const auto elements = LocalizationTextMaintenance::ConvertGoogleSheetCSV(csv);
    ASSERT_TRUE(elements);
    EXPECT_NE(elements->find("\t\t<EN>Hello, you</EN>\n\t\t<JP></JP>\n"), std::string::npos);
    EXPECT_NE(elements->find("<EN>&lt;b&gt;Bold&lt;/b&gt; &amp; more</EN>"), std::string::npos);

    const auto document = LocalizationTextMaintenance::BuiltInDocument(csv);
    ASSERT_TRUE(document);
    EXPECT_TRUE(LocalizationText::IsValidDocument(*document));
    EXPECT_EQ(Text(*document, "greet", "AR"), "مرحبا");
    EXPECT_EQ(Text(*document, "greet", "JP"), "<none>");
    EXPECT_EQ(Text(*document, "tagged", "EN"), "<b>Bold</b> & more");
    EXPECT_EQ(Text(*document, "tagged", "DE"), "Zeile 1\nZeile 2");
    // A quote left open fails the conversion, and a second row for the key greet fails the
    // document.
    EXPECT_FALSE(LocalizationTextMaintenance::ConvertGoogleSheetCSV("key,EN\n\"open,quote\n"));
    EXPECT_FALSE(LocalizationTextMaintenance::BuiltInDocument(csv + "greet,Hi,,,,,,,,,,,\n"));
}

TEST_F(LocalizationTextMaintenanceTest, EnglishChunksForTranslators) {
    // The limit of 60 leaves hello alone in chunk 0 and puts bold and bye in chunk 1. Numbering
    // runs on across chunks, so chunk 1 starts at {1}. The line break in hello becomes a space
    // beside the one already there, hence two spaces.
    ASSERT_TRUE(routines.OutputKeys(kDocument, 60));
    const std::string separator = "\n_______________\n";
    EXPECT_EQ(Output("locB_0.txt"), "Hello  there" + separator);
    EXPECT_EQ(Output("locA_1.txt"),
              "{1}\tbold\t<b>Bold</b> text" + separator + "{2}\tbye\tBye" + separator);
    EXPECT_EQ(Output("locAll.txt"), "{0}\thello\tHello  there" + separator + Output("locA_1.txt"));
    // Here a line break becomes a bar and tags are removed. Every cell ends in a tab, and bye has
    // no third cell because it lacks German.
    ASSERT_TRUE(routines.OutputKeysToFile(kDocument, "de"));
    EXPECT_EQ(Output("loc_de.txt"),
              "hello\tHello| there\tHallo\t\nbold\tBold text\tFett\t\nbye\tBye\t\n");
}

TEST_F(LocalizationTextMaintenanceTest, TranslationsGoBackIntoTheDocument) {
    const std::string english = "{0}\thello\tHello\n_______________\n{1}\tbye\tBye";
    // The separators differ in length, fifteen underscores against three, and still split the
    // entries. The stored value keeps its number and key.
    const auto translations = LocalizationTextMaintenance::OrganizeTranslations(
        english, {"{0}\thello\tHallo\n___\n{1}\tbye\tTschüss"});
    ASSERT_TRUE(translations);
    EXPECT_EQ(translations->at("bye").at("DE"), "{1}\tbye\tTschüss");

    // The bar turns back into a line break, and the first of the two hello rows wins. With true, a
    // key without a translation gets an empty element, so bold reads as "" here; with false, as in
    // the DE call below, bye stays without one.
    ASSERT_TRUE(routines.AddLanguage(kDocument, "hello\tSalut|toi\nbye\tAu revoir\nhello\tno", "FR",
                                     true, 0, 1));
    const std::string added = Output("Localization_FR.xml");
    EXPECT_EQ(Text(added, "hello", "FR"), "Salut\ntoi");
    EXPECT_EQ(Text(added, "bold", "FR"), "");

    ASSERT_TRUE(routines.AddLanguage(kDocument, "hello\tGrüß dich", "DE", false, 0, 1));
    EXPECT_EQ(Text(Output("Localization_DE.xml"), "hello", "DE"), "Grüß dich");
    EXPECT_EQ(Text(Output("Localization_DE.xml"), "bye", "DE"), "<none>");

    std::string changed = kDocument;
    changed.replace(changed.find("Fett"), 4, "Kräftig");
    // Writes the same file name as the DE call above but starts from kDocument again, so hello is
    // back to Hallo and only bold differs.
    ASSERT_TRUE(routines.UpdateKeys(kDocument, changed, "DE"));
    EXPECT_EQ(Text(Output("Localization_DE.xml"), "bold", "DE"), "Kräftig");
    EXPECT_EQ(Text(Output("Localization_DE.xml"), "hello", "DE"), "Hallo");
}

TEST_F(LocalizationTextMaintenanceTest, ASecondEnglishTextStopsTheExport) {
    EXPECT_TRUE(LocalizationTextMaintenance::OutputKeysToDic(kDocument));
    EXPECT_FALSE(LocalizationTextMaintenance::OutputKeysToDic(
        "<Localization><Section><TextKey name=\"k\"><EN>a</EN><EN>b</EN></TextKey></Section>"
        "</Localization>"));
}

}  // namespace
}  // namespace zorvane
