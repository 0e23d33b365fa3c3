/*
 * Loads shipped tables into texts that are still empty and leaves filled ones alone. The string
 * overload does the loading; the shared and the checked variant both fill a local string through
 * it and hand over the result afterwards.
 */
#include "src/language/BuiltInTable.h"

#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "src/language/TableManifest.h"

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
    // The shared text is replaced, not edited, so others holding the former one keep it.
    // Afterwards the pointer is set even if the asset was missing.
    text = std::make_shared<const std::string>(std::move(filled));
    return true;
}

void BuiltInTable::FillIfChecked(std::string& text, std::string_view table) {
    if (!text.empty()) {
        return;
    }
    // Loaded into a local first, so the caller's text is only touched once the manifest check has
    // passed.
    std::string builtIn;
    FillIfEmpty(builtIn, "tables/" + std::string(table));
    const std::string mismatch =
        TableManifest::Parse(engine::Assets::LoadText(TableManifest::assetName).value_or(""))
            .Mismatch(std::string(table), builtIn);
    if (!mismatch.empty()) {
        LOG_ERROR(BuiltInTable, "the built-in table {} does not match its manifest: {}", table,
                  mismatch);
        return;
    }
    text = std::move(builtIn);
}

}  // namespace zorvane
