// Writes the break table of English words: one line per word, the word, a tab, and the word
// with ";" between its syllables, as Liang's algorithm finds them with the given patterns.
// Usage: hyphengen PATTERNS OUT WORD-TABLE...  The words are the runs of ASCII letters after
// the first tab of each line of the word tables (kanji and component meanings).

#include "engine/store/AtomicFile.h"
#include "src/language/HyphenPatterns.h"

#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace {

std::optional<std::string> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void CollectWords(const std::string& table, std::set<std::string>& words) {
    std::string word;
    bool inText = false;
    for (char ch : table) {
        if (ch == '\n') {
            inText = false;
        } else if (ch == '\t') {
            inText = true;
        }
        if (inText && std::isalpha(static_cast<unsigned char>(ch))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            continue;
        }
        if (word.size() >= 2) {
            words.insert(word);
        }
        word.clear();
    }
    if (word.size() >= 2) {
        words.insert(word);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: hyphengen PATTERNS OUT WORD-TABLE...\n";
        return 2;
    }
    const auto dic = ReadFile(argv[1]);
    const auto patterns = dic ? zorvane::HyphenPatterns::Parse(*dic) : std::nullopt;
    if (!patterns) {
        std::cerr << "hyphengen: no patterns in " << argv[1] << "\n";
        return 1;
    }
    std::set<std::string> words;
    for (int i = 3; i < argc; ++i) {
        const auto table = ReadFile(argv[i]);
        if (!table) {
            std::cerr << "hyphengen: cannot read " << argv[i] << "\n";
            return 1;
        }
        CollectWords(*table, words);
    }
    std::string out;
    for (const std::string& word : words) {
        out += (out.empty() ? "" : "\n") + word + "\t" + patterns->Syllabify(word);
    }
    if (words.empty() || !engine::AtomicFile::Write(argv[2], out)) {
        std::cerr << "hyphengen: no table written to " << argv[2] << "\n";
        return 1;
    }
    std::cout << "hyphengen: " << words.size() << " words, " << patterns->Count() << " patterns\n";
    return 0;
}
