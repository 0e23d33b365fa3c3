/*
 * Checks a hand-kept list of power-ups entry by entry and turns it into the table the game reads.
 * Build skips empty and comment lines and hands the columns of the others to Add, which resolves
 * the key through indexOf and compares the stated number and meaning with the tables. Problems are
 * gathered as texts instead of stopping, so one pass covers the whole list; the caller has to look
 * at Errors before using Table.
 */
#include "tools/tablegen/PowerupCatalogue.h"

#include "src/devtools/DataText.h"
#include "src/grid/model/SpecialAttackAction.h"
#include "src/grid/model/SpecialAttackShapes.h"
#include "src/language/AsciiCase.h"
#include "src/language/Format.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvane {

namespace {

using Type = SpecialAttackAction::SpecialAttackType;

// The argument a kind takes: a shape's name, a direction, a strength from 1, or none.
bool IsArgumentOf(Type type, std::string_view argument) {
    if (type == Type::SHAPE) {
        return SpecialAttackShapes::Named(argument).has_value();
    }
    if (type == Type::DIRECTION) {
        return SpecialAttackAction::DirectionNamed(argument).has_value();
    }
    // A strength has to parse as a number above 0, so "0" and "x" both fail; a kind without a
    // strength accepts an empty argument alone.
    return SpecialAttackAction::HasStrength(type) ? Format::ParseInt(argument).value_or(0) > 0
                                                  : argument.empty();
}

}  // namespace

PowerupCatalogue PowerupCatalogue::Build(std::string_view list,
                                         const std::function<int(std::string_view)>& indexOf,
                                         const std::function<std::string(int)>& meaningsOf) {
    PowerupCatalogue catalogue;
    for (const std::string& line : DataText::Split(list, "\n")) {
        if (!line.empty() && line[0] != '#') {
            const std::vector<std::string> parts = DataText::Split(line, "\t");
            // The views given to Add point into `parts`, which outlives the call.
            catalogue.Add({parts.begin(), parts.end()}, indexOf, meaningsOf);
        }
    }
    return catalogue;
}

void PowerupCatalogue::Add(const std::vector<std::string_view>& columns,
                           const std::function<int(std::string_view)>& indexOf,
                           const std::function<std::string(int)>& meaningsOf) {
    // Counted before the checks, so the number in an error is the entry's place in the list, and
    // Size includes rejected entries.
    ++size;
    const std::string entry = fmt::format("power-up {}", size);
    if (columns.size() != 3 && columns.size() != 5) {
        errors.push_back(entry + " is not kind, argument, key (and number and meaning)");
        return;
    }
    const std::string_view key = columns[2];
    const std::optional<Type> type = SpecialAttackAction::TypeNamed(columns[0]);
    if (!type || !IsArgumentOf(*type, columns[1])) {
        errors.push_back(fmt::format("{} ({}): {} {} is no kind and argument", entry, key,
                                     columns[0], columns[1]));
        return;
    }
    const int index = indexOf(key);
    if (index == 0) {
        errors.push_back(fmt::format("{}: the key {} names no kanji or component", entry, key));
        return;
    }
    // Components have negative indices and pass here with three columns.
    if (index > 0 && columns.size() != 5) {
        errors.push_back(
            fmt::format("{}: the kanji {} comes without its number {}", entry, key, index));
        return;
    }
    if (columns.size() == 5) {
        // Both sides are lowered, and the stated word need only occur somewhere in the meanings:
        // "Day" is found in "sun; day".
        const std::string meanings = AsciiCase::ToLower(meaningsOf(index));
        // Text that is no number parses to an empty optional, which differs from any index and so
        // counts as a mismatch.
        if (Format::ParseInt(columns[3]) != index) {
            errors.push_back(fmt::format("{}: the key {} is {} in the tables, the list says {}",
                                         entry, key, index, columns[3]));
        } else if (meanings.find(AsciiCase::ToLower(columns[4])) == std::string::npos) {
            errors.push_back(fmt::format("{}: kanji {} {} does not mean {} ({})", entry, index, key,
                                         columns[4], meanings));
        }
    }
    // This error and the two above do not drop the entry; its row is still added, and the error
    // list alone marks the table as faulty.
    if (std::find(indices.begin(), indices.end(), index) != indices.end()) {
        errors.push_back(fmt::format("{}: the key {} ({}) comes twice", entry, key, index));
    }
    indices.push_back(index);
    table += fmt::format("{}{}\t{}\t{}", table.empty() ? "" : "\n", index, columns[0], columns[1]);
}

}  // namespace zorvane
