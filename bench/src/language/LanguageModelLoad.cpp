// One start-up as a whole process: loads the language model once and exits, so that
// /usr/bin/time -v reads the peak memory of the loaded tables. With "read" it only reads and
// splits the same files (the floor of the load), with "none" it sets up the same process
// without either.
#include "tests/support/LanguageModelScene.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    zorvane::LanguageModelScene setup(zorvane::LanguageModelScene::Words::Unloaded);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "none") {
        return 0;
    }
    if (mode == "read") {
        std::printf("%zu lines\n", zorvane::LanguageModelScene::ReadAndSplitFiles());
        return 0;
    }
    setup.Load(zorvane::LanguageModelScene::Words::Loaded);
    std::printf("%zu words, %zu kanji rows\n", zorvane::JapaneseWordControl::wordDic.Count(),
                zorvane::KanjiControl::literalDataDic.Count());
    return 0;
}
