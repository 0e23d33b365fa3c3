/*
 * Folds text one code point at a time, through arithmetic for ASCII and a binary search of a
 * sorted table for the rest. The string overload goes through AppendFolded, which repairs invalid
 * input before decoding it.
 */
#include "engine/core/CaseFolding.h"

#include "engine/core/Utf.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

struct FoldRow {
    char32_t from;
    char32_t to;
};

constexpr FoldRow folds[] = {
#include "CaseFoldingTable.inc"
};

// The binary search in Fold needs ascending keys; an unsorted table stops the build.
static_assert(std::is_sorted(std::begin(folds), std::end(folds),
                             [](FoldRow a, FoldRow b) { return a.from < b.from; }));

}  // namespace

char32_t CaseFolding::Fold(char32_t codePoint) {
    if (codePoint < 0x80) {
        return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + 0x20 : codePoint;
    }
    const auto* row = std::lower_bound(std::begin(folds), std::end(folds), codePoint,
                                       [](FoldRow r, char32_t c) { return r.from < c; });
    // lower_bound gives the first key not below the code point, so a missing one lands on a
    // neighbour or the end and is returned unchanged.
    return row != std::end(folds) && row->from == codePoint ? row->to : codePoint;
}

void CaseFolding::AppendFolded(std::string_view utf8, std::string& out) {
    std::string storage;
    // The unchecked decoder below does not validate, so malformed bytes must be replaced first.
    // `storage` owns the repaired text that the view then points to.
    if (!Utf::IsValid(utf8)) {
        storage = Utf::Sanitize(utf8);
        utf8 = storage;
    }
    auto it = utf8.begin();
    while (it != utf8.end()) {
        const auto byte = static_cast<unsigned char>(*it);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(Fold(byte)));
            ++it;
            continue;
        }
        const auto codePoint = static_cast<char32_t>(utf8::unchecked::next(it));
        utf8::unchecked::append(Fold(codePoint), std::back_inserter(out));
    }
}

std::string CaseFolding::Fold(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendFolded(utf8, out);
    return out;
}

}  // namespace engine
