#pragma once

#include "src/language/FixedSizedQueue.h"
#include "src/language/JapaneseLexigram.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The last MAX_HISTORY_SIZE kanji and words the message card showed, for the whole run, stored
// under "history" (newest first, each followed by a tab and a line feed) after every addition.
// Main thread only.
class History {
  public:
    static inline bool IS_DEBUG = false;
    static inline int MAX_HISTORY_SIZE = 1000;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    static void Init() { FillHistoryFromString(StoredText()); }
    // A new queue from the stored form: the records between tabs, trimmed, oldest entering first.
    static void FillHistoryFromString(std::string_view tabDelimitedString);

    // Records the item (an empty lexigram records nothing) and stores the queue.
    static void Add(const JapaneseLexigram& lexigram);
    // The stored records newest first, each maybe ending in a tab; empty for a blank text.
    static std::vector<std::string> ToArray();
    static std::vector<JapaneseLexigram> ToLexigramArray();
    // How many records ToArray gives while the store holds what Add wrote, without reading it:
    // the glossary button asks every frame.
    static int Count() { return static_cast<int>(history.queue.size()); }

  private:
    static std::string StoredText();

    static inline FixedSizedQueue<std::string> history{1000};
};

}  // namespace zorvane
