#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zvtest {

// How the journey's player sets the game up: the language tapped on the first start, the stored
// theme and the window's size. ZV_JOURNEY_LOOK="German dark 900x960" gives another than the
// default; its pictures go to a folder of their own. The account panel's window test reads it too.
struct Journey {
    std::string language = "English";
    bool dark = false;
    int width = 540;
    int height = 960;
    // After the name of a test's picture folder: none for the default.
    std::string suffix;

    static const Journey& Chosen() {
        static const Journey chosen = [] {
            Journey journey;
            const char* look = std::getenv("ZV_JOURNEY_LOOK");
            if (!look || !*look) {
                return journey;
            }
            char language[32] = {}, theme[16] = {};
            if (std::sscanf(look, "%31s %15s %dx%d", language, theme, &journey.width,
                            &journey.height) != 4) {
                throw std::invalid_argument("ZV_JOURNEY_LOOK is \"LANGUAGE light|dark WxH\"");
            }
            journey.language = language;
            journey.dark = std::string_view(theme) == "dark";
            journey.suffix =
                fmt::format("-{}-{}-{}x{}", language, theme, journey.width, journey.height);
            return journey;
        }();
        return chosen;
    }
};

}  // namespace zvtest
