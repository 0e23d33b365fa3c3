#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes as a rich text: parsed, then laid out narrow enough to wrap on every line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::FontLibrary fonts = [] {
        engine::FontLibrary library;
        engine::FontFace face;
        face.path = "fixed";
        library.SetRole(engine::FontRole::Ui, library.AddFont("ui", {library.AddFace(face)}));
        return library;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::RichText::StripTags(text);
    engine::TextSettings settings;
    settings.size = 10;
    engine::TextLayout::Create(text, settings, {35, 100}, fonts);
    return 0;
}
