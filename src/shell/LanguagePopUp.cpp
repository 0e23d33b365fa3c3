/*
 * Builds the language pop-up from one constant table and looks languages up in it. Each row holds
 * a pointer to the LanguagePopUp member for its flag, so one loop can build and store the flags
 * and FlagOf can find them again. The template is registered under "localizationPopUp" during
 * static initialisation.
 */
#include "src/shell/LanguagePopUp.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/AsciiCase.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"

#include <algorithm>

namespace zorvane {

using namespace engine;

namespace {

using L = LanguagePopUp;
// The order carries meaning: the first row is the fallback for unknown codes, and the first
// eleven, EN to AR, are greyed together, while ID, MN, TH and VI are not. A new language needs its
// own Wired member and a larger array size, here and in the declaration of Languages().
const std::array<L::Language, 15> kLanguages = {{
    {"EN", "English", "🇬🇧", &L::ukFlag},
    {"JP", "Japanese", "🇯🇵", &L::japanFlag},
    {"SP", "Spanish", "🇪🇸", &L::spainFlag},
    {"FR", "French", "🇫🇷", &L::franceFlag},
    {"DE", "German", "🇩🇪", &L::germanFlag},
    {"PT", "Portuguese", "🇵🇹", &L::portugueseFlag},
    {"KO", "Korean", "🇰🇷", &L::koreanFlag},
    {"RU", "Russian", "🇷🇺", &L::russianFlag},
    {"ZH_HANS", "ChineseSimp", "🇨🇳", &L::chineseSimpFlag},
    {"ZH_HANT", "ChineseTrad", "🇹🇼", &L::chineseTradFlag},
    {"AR", "Arabic", "🇸🇦", &L::arFlag},
    {"ID", "Indonesian", "🇮🇩", &L::idFlag},
    {"MN", "Mongolian", "🇲🇳", &L::mnFlag},
    {"TH", "Thai", "🇹🇭", &L::thFlag},
    {"VI", "Vietnamese", "🇻🇳", &L::viFlag},
}};

constexpr Vector2 kCardSize{940, 1100};
constexpr Vector2 kFlagSize{150, 150};

LanguageFlag& BuildFlag(UiBuilder& ui, Node& grid, const L::Language& language) {
    const ShellLooks& looks = ShellLooks::Get();
    auto button =
        ui.Button(grid, std::string(language.name) + "Flag", UiText::Verbatim(""), looks.icon)
            .Size(kFlagSize);
    LanguageFlag& flag = button.Add<LanguageFlag>();
    flag.button = *button;
    auto picture =
        ui.Label(button, "Picture", UiText::Verbatim(std::string(language.emoji)), looks.icon.label)
            .Stretch();
    // Neither the picture nor the shade takes pointer hits, so clicks reach the button they cover.
    picture->raycastTarget = false;
    flag.picture = *picture;
    auto shade = ui.Panel(button, "Shade",
                          {Color{0, 0, 0, LanguageFlag::shadeAlpha}, looks.icon.face.radius})
                     .Stretch();
    shade->raycastTarget = false;
    // A flag starts in full colour; Grey() switches the shade on later.
    shade.node().SetActive(false);
    flag.shade = *shade;
    return flag;
}

}  // namespace

const std::array<L::Language, 15>& LanguagePopUp::Languages() {
    return kLanguages;
}

// For example, "es" becomes "ES" and then "SP", which finds the Spanish row, while "xx" matches no
// row and gives the English one. The returned reference stays valid because the table is static.
const L::Language& LanguagePopUp::Of(std::string_view code) {
    std::string upper = AsciiCase::ToUpper(code);
    if (upper == "ES") {
        upper = "SP";
    }
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end(),
                                    [&](const Language& l) { return l.code == upper; });
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

namespace {

const Template<LanguagePopUp> LanguagePopUpTemplate = [](Node& parent) -> LanguagePopUp& {
    UiBuilder ui;
    auto card =
        BuildPopUpCard(ui, parent, "LocalizationPopUp", {"language", "Language"}, kCardSize);
    LanguagePopUp& popUp = card.Add<LanguagePopUp>();
    ui.Label(card, {"chooselanguage", "Choose your language"}, ShellLooks::Get().label)
        .At({0, kCardSize.y / 2 - 180}, {kCardSize.x - 100, 70});
    auto grid = ui.Grid(card, "Flags", kFlagSize, {24, 40}).At({0, -60}, {840, 3 * 190});
    for (const L::Language& language : kLanguages) {
        // The row's member pointer picks the field that receives the new flag, so table and fields
        // cannot get out of step.
        popUp.*language.flag = BuildFlag(ui, grid, language);
    }
    return popUp;
};

const bool registered =
    PopUps::Register("localizationPopUp", LanguagePopUpTemplate, {"LocalizationPopupOpened"});

}  // namespace

}  // namespace zorvane
