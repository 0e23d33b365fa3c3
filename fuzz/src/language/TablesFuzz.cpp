// Every reader of the tab-separated language tables over the same outside text.
#include "src/language/TextDataLoader.h"

#include <cstdint>
#include <string_view>

using zorvane::TextDataLoader;

// No result is compared with anything, so an input fails only by crashing, hanging or tripping a
// sanitizer inside a reader. The view carries its length, as the bytes need not end in a NUL.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The two reverse tables below are built from these rows, so they see only what this reader
    // let through.
    const auto rows = TextDataLoader::ConvertTextToDictionary(text, false);
    (void)TextDataLoader::GetReverseDic(rows);
    (void)TextDataLoader::CreateReversePrimeDic(rows);
    (void)TextDataLoader::ConvertIndexes(text);
    (void)TextDataLoader::ConvertTextToSingletonDictionary(text, false);
    (void)TextDataLoader::CreateWordDictionary(text);
    (void)TextDataLoader::CreateWordDictionaryByHI(text);
    (void)TextDataLoader::CreateAllWordsDictionaryByHI(text);
    (void)TextDataLoader::ParseRTKLessonFile(text);
    (void)TextDataLoader::CreateWordDictionaryByIndex(text);
    (void)TextDataLoader::CreateAllWordsDictionaryByIndex(text);
    TextDataLoader::WordTable wordDic;
    TextDataLoader::WordTableByHI wordDicByHI;
    TextDataLoader::CreateWordDictionaries(text, wordDic, wordDicByHI);
    return 0;
}
