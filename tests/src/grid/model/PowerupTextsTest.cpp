/*
 * Checks the texts shown and spoken for power-ups under different language settings. Each test
 * sets the language through LocalizationController and only then asks PowerupTexts, because the
 * text follows the language set at the time of the call. Texts are compared whole, line breaks
 * included, and a kind without a text must give an empty result.
 */
#include "src/grid/model/PowerupTexts.h"

#include "src/language/ArabicTextFixer.h"
#include "src/language/LocalizationController.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using Type = SpecialAttackAction::SpecialAttackType;

class PowerupTextsTest : public GridModelTest {};

TEST_F(PowerupTextsTest, CatalogueTextsFollowTheLanguageCode) {
    struct Case {
        const char* language;
        Type kind;
        std::string text;
    };
    const std::string explode =
        "¡POWERUP DE EXPLOSIÓN!\n¡Explota bloques dentro de un cierto radio!";
    const std::string component =
        "COMPONENT POWERUP!\nRemove blocks with this component as well as ones around the powerup!";
    // Codes count in either case, so SP and es both give the Spanish text, while KO and mn fall
    // back to the English one.
    const Case cases[] = {
        {"SP", Type::EXPLODE, explode},
        {"es", Type::EXPLODE, explode},
        {"KO", Type::REMOVE_COMPONENT, component},  // no row of its own
        {"mn", Type::SHAPE, "SHAPE POWERUP!\nSweep all blocks in a shape!"},
        {"DE", Type::DIRECTION, "RICHTUNGS-POWERUP!\nFegen Sie alle Blöcke in eine Richtung!"},
        {"AR", Type::EXPLODE,
         ArabicTextFixer::Fix("انفجار السلطة!\n تفجير كتل داخل دائرة نصف قطرها معينة!", true)},
    };
    for (const Case& c : cases) {
        LocalizationController::SetLanguage(c.language);
        EXPECT_EQ(PowerupTexts::CatalogueExplanation(c.kind), c.text) << c.language;
        // These kinds have no catalogue text in the languages tried, English included, so the
        // fallback does not fill them in.
        EXPECT_FALSE(PowerupTexts::CatalogueExplanation(Type::SWAP)) << c.language;
        EXPECT_FALSE(PowerupTexts::CatalogueExplanation(Type::MANUAL_REMOVE)) << c.language;
    }
}

TEST_F(PowerupTextsTest, StoredPowerupsHaveATitleOrCarryItInTheMessage) {
    LocalizationController::SetLanguage("FR");
    const auto bomb = PowerupTexts::StoredExplanation(STORE_POWERUP::BOMB);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->title, "BONUS DE LA BOMBE!");
    EXPECT_EQ(bomb->message, "Les blocs explosent et les bonus s'activent!");
    // ID has no title of its own here and falls back to English.
    LocalizationController::SetLanguage("ID");
    EXPECT_EQ(PowerupTexts::StoredExplanation(STORE_POWERUP::LUCKY)->title, "LUCKY POWERUP!");
    LocalizationController::SetLanguage("DE");
    const auto next = PowerupTexts::StoredExplanation(STORE_POWERUP::NEXT);
    // An explanation may be present with an empty title; its heading is then the first line of the
    // message. That differs from SWAP_3 below, which has no explanation at all.
    EXPECT_EQ(next->title, "");
    EXPECT_EQ(next->message,
              "'NÄCHSTE' MACHT!\nSehen Sie die nächsten 3 Blöcke anstelle von nur einem!");
    EXPECT_FALSE(PowerupTexts::StoredExplanation(STORE_POWERUP::SWAP_3));
}

TEST_F(PowerupTextsTest, TheFlyInSpeaksAPhraseRoundTheMeaning) {
    const Kanji fire("火");
    // The expected phrases are built round this same meaning, so the test pins the words about it
    // and not the dictionary's wording.
    const std::string meaning = fire.GetFirstMeaning(false, true);
    struct Case {
        const char* language;
        std::string phrase;
        const char* speech;
    };
    // The speech code can differ from the language set: mn is spoken as en, matching its English
    // phrase, and ZH_HANT becomes zh.
    const Case cases[] = {
        {"mn", meaning + " powerup", "en"},
        {"SP", "encendido de " + meaning, "es"},  // the speech service's code for Spanish
        {"ZH_HANT", meaning + "上電", "zh"},
    };
    for (const Case& c : cases) {
        LocalizationController::SetLanguage(c.language);
        const PowerupTexts::Speech speech = PowerupTexts::FlyInSpeech(fire);
        EXPECT_EQ(speech.phrase, c.phrase) << c.language;
        EXPECT_EQ(speech.language, c.speech) << c.language;
    }
}

}  // namespace
}  // namespace zorvane
