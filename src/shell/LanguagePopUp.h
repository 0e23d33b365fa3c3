#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "src/shell/LanguageFlag.h"

#include <array>
#include <string_view>

namespace zorvane {

// The language pop-up: one flag per interface language, in the order of `Languages()`.
class LanguagePopUp : public engine::Behaviour, public engine::Wiring {
  public:
    using Flag = engine::Wired<LanguageFlag> LanguagePopUp::*;
    // An interface language: its stored code, the name its choice and analytics event carry
    // ("Localization_Set" + name), its flag picture and its flag.
    struct Language {
        std::string_view code;
        std::string_view name;
        std::string_view emoji;
        Flag flag;
    };
    static const std::array<Language, 15>& Languages();
    // The flags greyed together: the first eleven (the four after them keep their colour).
    static constexpr size_t greyedFlags = 11;
    // The language whose flag shows a code: "SP" and "ES" the Spanish one, any unknown code
    // English; case does not matter.
    static const Language& Of(std::string_view code);

    engine::Wired<LanguageFlag> ukFlag{this, "ukFlag"};
    engine::Wired<LanguageFlag> japanFlag{this, "japanFlag"};
    engine::Wired<LanguageFlag> spainFlag{this, "spainFlag"};
    engine::Wired<LanguageFlag> franceFlag{this, "franceFlag"};
    engine::Wired<LanguageFlag> germanFlag{this, "germanFlag"};
    engine::Wired<LanguageFlag> portugueseFlag{this, "portugueseFlag"};
    engine::Wired<LanguageFlag> koreanFlag{this, "koreanFlag"};
    engine::Wired<LanguageFlag> russianFlag{this, "russianFlag"};
    engine::Wired<LanguageFlag> chineseSimpFlag{this, "chineseSimpFlag"};
    engine::Wired<LanguageFlag> chineseTradFlag{this, "chineseTradFlag"};
    engine::Wired<LanguageFlag> arFlag{this, "arFlag"};
    engine::Wired<LanguageFlag> idFlag{this, "idFlag"};
    engine::Wired<LanguageFlag> mnFlag{this, "mnFlag"};
    engine::Wired<LanguageFlag> thFlag{this, "thFlag"};
    engine::Wired<LanguageFlag> viFlag{this, "viFlag"};

    LanguageFlag& FlagOf(const Language& language) { return *(this->*language.flag); }
};

}  // namespace zorvane
