// Loads the language model once and exits, so that /usr/bin/time -v reads the peak memory of
// the loaded tables; with "none" it exits before loading them.
#include "tests/support/LanguageModelScene.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "none") {
        return 0;
    }
    const zorvane::LanguageModelScene setup(zorvane::LanguageModelScene::Words::Loaded);
    std::printf("%zu words, %zu kanji rows\n", zorvane::JapaneseWordControl::wordDic.Count(),
                zorvane::KanjiControl::literalDataDic.Count());
    return 0;
}
