/*
 * Keeps the recorded items in a queue in memory and mirrors them to one text in the preferences.
 * Add writes the whole queue out after each record, while ToArray and ToLexigramArray parse the
 * stored text and never look at the queue. Init has to run before the first Add, or that Add would
 * replace the stored history with a queue holding just the new record.
 */
#include "src/study/model/History.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

namespace zorvane {

namespace {

constexpr const char* saveKey = "history";

}  // namespace

std::string History::StoredText() {
    return engine::Prefs::GetString(saveKey);
}

void History::FillHistoryFromString(std::string_view tabDelimitedString) {
    history = FixedSizedQueue<std::string>(MAX_HISTORY_SIZE);
    std::vector<std::string_view> pieces;
    TextSplit::Into(tabDelimitedString, '\t', pieces);
    // The text has the newest record first but the queue takes the oldest first, hence the
    // backward walk. "A\t\nB\t\n" splits at the tabs into "A", "\nB" and "\n"; trimming leaves A,
    // B and an empty piece, which is skipped.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const std::string_view record = WhiteSpace::Trim(*piece);
        if (!record.empty()) {
            history.Enqueue(std::string(record));
        }
    }
}

void History::Add(const JapaneseLexigram& lexigram) {
    std::string record = lexigram.ToSaveString();
    if (record.empty()) {
        return;
    }
    if (IS_DEBUG) {
        LOG(History, "adding {}", record);
    }
    history.Enqueue(std::move(record));
    engine::Prefs::SetString(saveKey, history.ToString());
}

std::vector<std::string> History::ToArray() {
    const std::string stored = StoredText();
    const std::string_view text = WhiteSpace::Trim(stored);
    if (text.empty()) {
        return {};
    }
    std::vector<std::string> records;
    TextSplit::ForEach(text, '\n', [&](std::string_view record) { records.emplace_back(record); });
    return records;
}

std::vector<JapaneseLexigram> History::ToLexigramArray() {
    std::vector<JapaneseLexigram> lexigrams;
    for (const std::string& record : ToArray()) {
        lexigrams.push_back(JapaneseLexigram::FromSaveString(record));
    }
    return lexigrams;
}

void History::ResetClassState() {
    IS_DEBUG = false;
    MAX_HISTORY_SIZE = 1000;
    // The size is restored before this line because the new queue is built with it.
    history = FixedSizedQueue<std::string>(MAX_HISTORY_SIZE);
}

const bool resetRegistered = engine::ClassState::Register("History", &History::ResetClassState);

}  // namespace zorvane
