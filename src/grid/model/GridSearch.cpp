/*
 * Walks the groups one at a time: a factory fixes the kind and the groups, then repeated Step
 * calls advance a shared cursor until a group yields a result or none is left.
 */
#include "src/grid/model/GridSearch.h"

#include "src/grid/model/BlockGridModel.h"

namespace zorvane {

GridSearch::GridSearch(Kind kind, std::vector<KanjiBlockList> groups,
                       std::vector<std::string> preferred)
    : kind(kind), groups(std::move(groups)), preferred(std::move(preferred)) {}

GridSearch GridSearch::Kanji(std::vector<KanjiBlockList> groups) {
    return GridSearch(Kind::KANJI, std::move(groups), {});
}

GridSearch GridSearch::Words(std::vector<KanjiBlockList> groups,
                             std::vector<std::string> preferred) {
    return GridSearch(Kind::WORDS, std::move(groups), std::move(preferred));
}

bool GridSearch::Step() {
    if (!IsRunning()) {
        return true;
    }
    // Two groups without a result take two steps; the third lands here and ends the search.
    if (next == groups.size()) {
        ended = true;
        return true;
    }
    const KanjiBlockList& group = groups[next++];
    if (kind == Kind::KANJI) {
        kanji = BlockGridModel::FindKanjiInGroup(group);
    } else {
        word = BlockGridModel::FindWordInGroup(group, preferred);
    }
    ended = kanji || word;
    return ended;
}

}  // namespace zorvane
