/*
 * Builds the voice table on the first call and returns the same one afterwards; language code and
 * voice differ for Portuguese (pt, pt-br) and Chinese (zh, cmn).
 */
#include "engine/media/SpeechLocale.h"

namespace engine {

const std::vector<SpeechLocale>& SpeechLocale::Catalogue() {
    static const std::vector<SpeechLocale> catalogue = {
        {"English", "en", "en"}, {"Japanese", "ja", "ja"},   {"German", "de", "de"},
        {"French", "fr", "fr"},  {"Spanish", "es", "es"},    {"Portuguese (Brazil)", "pt", "pt-br"},
        {"Russian", "ru", "ru"}, {"Korean", "ko", "ko"},     {"Chinese (Mandarin)", "zh", "cmn"},
        {"Arabic", "ar", "ar"},  {"Indonesian", "id", "id"},
    };
    return catalogue;
}

}  // namespace engine
