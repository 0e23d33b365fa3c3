#include "src/language/BuiltInTable.h"

#include "engine/core/Log.h"
#include "engine/store/Assets.h"

#include <optional>

namespace zorvane {

bool BuiltInTable::FillIfEmpty(std::string& text, std::string_view name) {
    if (!text.empty()) {
        return false;
    }
    std::optional<std::string> builtIn = engine::Assets::LoadText(name);
    if (!builtIn) {
        LOG_ERROR(BuiltInTable, "the built-in table {} is missing", name);
    }
    text = std::move(builtIn).value_or("");
    return true;
}

}  // namespace zorvane
