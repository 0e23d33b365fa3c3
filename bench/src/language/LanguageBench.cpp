// Hot paths of the language foundations: reading the word files, romaji and the JSON tree's
// binary form.
#include "engine/core/Log.h"
#include "src/language/JSONNode.h"
#include "src/language/JapaneseString.h"
#include "src/language/TextDataLoader.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using zorvane::TextDataLoader;

// 200,000 word lines like the delivered files: mostly four columns, every fifth in the long form.
const std::string& WordFile() {
    // Built on the first call and kept for the process. The benchmarks take the reference before
    // their timed loops, so building the text is not measured.
    static const std::string text = [] {
        static const char* kana[] = {"にほん", "がっこう", "コーヒー", "たべもの", "きょう"};
        std::string out;
        for (int i = 0; i < 200000; ++i) {
            // 7919 shares no factor with 2200, so the indexes run through all of 1 to 2200 before
            // repeating: i = 0 gives 1, i = 1 gives 1320. The largest product, about 1.58 billion,
            // still fits an int.
            const int index = 1 + (i * 7919) % 2200;
            // Literals repeat after 60,000 lines, so each occurs three or four times and the
            // readers meet duplicate keys.
            const std::string literal = fmt::format("語{}", i % 60000);
            // The long form has five columns, the second a pair such as 660,1320. The same
            // remainder picks the kana, so these lines all carry きょう.
            if (i % 5 == 4) {
                out += fmt::format("{}\t{},{}\t{}\t{}\tsense {} of a longer word[en]\n", literal,
                                   index / 2, index, index, kana[i % 5], i);
            } else {
                out += fmt::format("{}\t{}\t{}\tthe meaning of word number {}\n", literal, index,
                                   kana[i % 5], i);
            }
        }
        // Without the last newline the text ends in a word line, and a split gives exactly 200,000
        // lines with no empty one.
        out.pop_back();
        return out;
    }();
    return text;
}

// Call it after the timed loop, when iterations() holds the number of passes made.
void SetBytes(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The reference: splitting the same bytes into one string per line.
void BM_SplitLines(benchmark::State& state) {
    const std::string& text = WordFile();
    for (auto _ : state) {
        std::vector<std::string> lines;
        for (size_t start = 0;;) {
            const size_t end = text.find('\n', start);
            // On the last line end is npos, and substr cuts the oversized length at the end of the
            // text.
            lines.emplace_back(text.substr(start, end - start));
            // This must come before the step below, since npos + 1 wraps to 0 and the split would
            // start over.
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

// It reads the same bytes as BM_SplitLines, so their byte rates compare directly.
void BM_CreateWordDictionary(benchmark::State& state) {
    const std::string& text = WordFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextDataLoader::CreateWordDictionary(text));
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_CreateWordDictionary)->Unit(benchmark::kMillisecond);

void BM_CreateWordDictionaryByHI(benchmark::State& state) {
    const std::string& text = WordFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextDataLoader::CreateWordDictionaryByHI(text));
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_CreateWordDictionaryByHI)->Unit(benchmark::kMillisecond);

void BM_ToRomaji(benchmark::State& state) {
    const std::string_view words[] = {"がっこう", "コーヒー",   "しゅくだい",
                                      "まっちゃ", "トーキョー", "きゃく"};
    size_t i = 0;
    for (auto _ : state) {
        // The figure is a mean over the six words; the 6 must match the array's length.
        benchmark::DoNotOptimize(zorvane::JapaneseString::toRomaji(words[i++ % 6]));
    }
}
BENCHMARK(BM_ToRomaji);

// About 10 KB in the binary form: a saved round's shape of nested objects and arrays.
zorvane::JSONNode TenKilobyteTree() {
    const zorvane::JSONNode root = zorvane::JSONNode::NewObject();
    root["version"].SetInt(3);
    for (int row = 0; row < 40; ++row) {
        const zorvane::JSONNode cells = zorvane::JSONNode::NewArray();
        for (int col = 0; col < 8; ++col) {
            const zorvane::JSONNode cell = zorvane::JSONNode::NewObject();
            // Values run from 0 to 319, a different one in each cell.
            cell["kanji"].SetInt(row * 8 + col);
            cell["speed"].SetFloat(0.25f * static_cast<float>(col));
            cell["word"].SetValue(col % 2 ? "日本" : "text");
            cells.Add(cell);
        }
        root["row" + std::to_string(row)].SetValue("");
        root.Add("grid" + std::to_string(row), cells);
    }
    return root;
}

void BM_BinaryJSONWriteRead(benchmark::State& state) {
    const zorvane::JSONNode tree = TenKilobyteTree();
    // The byte rate counts this binary size once per pass, not the longer Base64 text, though a
    // pass both writes and reads the tree.
    const size_t size = tree.SaveToBinary()->size();
    for (auto _ : state) {
        const std::string base64 = *tree.SaveToBase64();
        benchmark::DoNotOptimize(zorvane::JSONNode::LoadFromBase64(base64));
    }
    state.counters["binary_bytes"] = static_cast<double>(size);
    SetBytes(state, size);
}
BENCHMARK(BM_BinaryJSONWriteRead)->Unit(benchmark::kMicrosecond);

}  // namespace
