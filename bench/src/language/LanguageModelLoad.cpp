// Loads the language model once and exits, so that /usr/bin/time -v reads the peak memory of
// the loaded tables; with "none" it sets up the same process without loading them.
#include "bench/src/language/LanguageModelSetup.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    zorvane::LanguageModelSetup setup;
    if (argc > 1 && std::string_view(argv[1]) == "none") {
        return 0;
    }
    setup.LoadAll();
    std::printf("%zu words, %zu kanji rows\n", zorvane::JapaneseWordControl::wordDic.Count(),
                zorvane::KanjiControl::literalDataDic.Count());
    return 0;
}
