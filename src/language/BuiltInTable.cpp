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

bool BuiltInTable::FillIfEmpty(SharedText& text, std::string_view name) {
    if (text && !text->empty()) {
        return false;
    }
    std::string filled;
    FillIfEmpty(filled, name);
    text = std::make_shared<const std::string>(std::move(filled));
    return true;
}

}  // namespace zorvane
