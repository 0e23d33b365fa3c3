/*
 * Keeps font faces, fonts (named fallback chains of faces) and the backend that measures them, and
 * answers layout queries through caches filled on first use. Ids are positions in the lists, so
 * they hold as more is added, until Clear. FirstFaceWith finds the face for a character; Width and
 * Metrics then measure that face at a whole pixel size and scale the result to the size asked for.
 * Cached values belong to one backend and one set of ids, so replacing either empties the caches.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/ui/FixedAdvanceFontBackend.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

// Enough for every distinct word of a busy screen; dropped whole when full (cheap and rare).
constexpr size_t MAX_CACHED_WIDTHS = 200000;

// The size a text is measured at. World texts can be a fraction of a unit tall: those are
// measured at a readable size and scaled, so rounding to whole pixels does not distort them.
// Huge sizes (a stray <size=1e9>) are measured at a sane size and scaled the same way.
constexpr float SMALL_SIZE = 4;
constexpr int SMALL_SIZE_PIXELS = 64;
constexpr float LARGE_SIZE = 1024;

// A size of 0.5 is measured at 64 pixels, 15.6 at 16 and 1e9 at 1024. Callers multiply by size /
// pixels to undo the difference.
int PixelSize(float size) {
    // Written as a negation so that NaN, which fails every comparison, also takes this branch and
    // never reaches lround.
    if (!(size >= SMALL_SIZE)) {
        return SMALL_SIZE_PIXELS;
    }
    return static_cast<int>(std::lround(std::min(size, LARGE_SIZE)));
}

}  // namespace

FontLibrary::FontLibrary() : backend(std::make_shared<FixedAdvanceFontBackend>()) {}

FontLibrary& FontLibrary::Shared() {
    // Built on the first call, so static initialisers in other source files can already use it.
    static FontLibrary library;
    return library;
}

void FontLibrary::SetBackend(std::shared_ptr<FontBackend> newBackend) {
    // Null brings back the fixed-advance backend, so the queries below can use `backend` without a
    // check.
    backend = newBackend ? std::move(newBackend) : std::make_shared<FixedAdvanceFontBackend>();
    ClearCaches();
}

FaceId FontLibrary::AddFace(FontFace face) {
    faces.push_back(std::move(face));
    return static_cast<FaceId>(faces.size() - 1);
}

// An id outside the list, such as -1, gives a default face with an empty path.
const FontFace& FontLibrary::Face(FaceId id) const {
    static const FontFace none;
    return id >= 0 && static_cast<size_t>(id) < faces.size() ? faces[static_cast<size_t>(id)]
                                                             : none;
}

Font FontLibrary::AddFont(std::string name, std::vector<FaceId> chain) {
    fonts.push_back({std::move(name), std::move(chain), {}});
    return Font{static_cast<int>(fonts.size() - 1)};
}

// Names must match exactly, and of two fonts with the same name the one added first is found.
std::optional<Font> FontLibrary::Find(std::string_view name) const {
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i].name == name) {
            return Font{static_cast<int>(i)};
        }
    }
    return std::nullopt;
}

// With three fonts, id -1 becomes 0 and id 7 becomes 2. With no fonts the result is 0, which is
// not a valid position, so callers test fonts.empty() first.
size_t FontLibrary::Index(Font font) const {
    return std::clamp<size_t>(static_cast<size_t>(std::max(font.id, 0)), 0,
                              fonts.empty() ? 0 : fonts.size() - 1);
}

Font FontLibrary::Role(FontRole role) const {
    auto it = roles.find(role);
    // A role that was not set gives id 0, which is the first font added.
    return it == roles.end() ? Font{} : it->second;
}

void FontLibrary::SetRole(FontRole role, Font font) {
    roles[role] = font;
}

// "zh_Hans" and "ZH-hans" both become "zh-hans", so setting and looking up a label font agree on
// the spelling.
std::string FontLibrary::LanguageKey(std::string_view code) {
    std::string key;
    for (char c : code) {
        // tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        key += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// The whole key has to match: with a font set for "zh-hans" alone, "zh-Hans-CN" still gets the Ui
// font.
Font FontLibrary::LabelFont(std::string_view languageCode) const {
    auto it = labelFonts.find(LanguageKey(languageCode));
    return it == labelFonts.end() ? Role(FontRole::Ui) : it->second;
}

void FontLibrary::SetLabelFont(std::string_view languageCode, Font font) {
    labelFonts[LanguageKey(languageCode)] = font;
}

void FontLibrary::SetSubstitutions(Font font, std::unordered_map<char32_t, std::u32string> map) {
    if (!fonts.empty()) {
        fonts[Index(font)].substitutions = std::move(map);
    }
}

// The pointer leads into the font's stored map, so do not keep it past SetSubstitutions or Clear.
const std::u32string* FontLibrary::Substitute(Font font, char32_t c) const {
    if (fonts.empty()) {
        return nullptr;
    }
    const auto& map = fonts[Index(font)].substitutions;
    auto it = map.find(c);
    return it == map.end() ? nullptr : &it->second;
}

bool FontLibrary::HasGlyph(FaceId face, char32_t c) {
    // The face takes the upper 32 bits and the character the lower: face 2 with 'A' (0x41) gives
    // 0x200000041.
    uint64_t key = (static_cast<uint64_t>(face) << 32) | c;
    auto it = glyphCache.find(key);
    if (it == glyphCache.end()) {
        // A missing glyph is cached as well, so the backend is asked once per face and character
        // until the caches are emptied.
        it = glyphCache.emplace(key, backend->HasGlyph(Face(face), c)).first;
    }
    return it->second;
}

std::optional<FaceId> FontLibrary::FaceFor(Font font, char32_t c) {
    return FirstFaceWith(font, c, false);
}

std::optional<FaceId> FontLibrary::ColourFaceFor(Font font, char32_t c) {
    return FirstFaceWith(font, c, true);
}

std::optional<FaceId> FontLibrary::FirstFaceWith(Font font, char32_t c, bool colourOnly) {
    if (fonts.empty()) {
        return std::nullopt;
    }
    auto fits = [&](FaceId face) {
        return (!colourOnly || Face(face).colourGlyphs) && HasGlyph(face, c);
    };
    // Chain order is priority: the first face that fits wins, even if a later one has the glyph
    // too.
    for (FaceId face : fonts[Index(font)].chain) {
        if (fits(face)) {
            return face;
        }
    }
    // Last resort: the library's faces in the order they were added, including those outside this
    // font's chain. Chain faces are tried again, but their glyph answers are already cached.
    for (FaceId face = 0; face < FaceCount(); ++face) {
        if (fits(face)) {
            return face;
        }
    }
    return std::nullopt;
}

float FontLibrary::Width(FaceId face, float size, FontStyle style, std::string_view utf8) {
    int px = PixelSize(size);
    std::string key;
    key.reserve(utf8.size() + 12);
    key.append(std::to_string(face)).append(1, ':').append(std::to_string(px));
    key.append(1, static_cast<char>('0' + static_cast<int>(style))).append(utf8);
    auto it = widthCache.find(key);
    if (it == widthCache.end()) {
        if (widthCache.size() >= MAX_CACHED_WIDTHS) {
            widthCache.clear();
        }
        it = widthCache.emplace(std::move(key), backend->MeasureWidth(Face(face), px, style, utf8))
                 .first;
    }
    // A text of size 0.5 that measures 640 at 64 pixels is 640 * 0.5 / 64 = 5 wide.
    return it->second * size / static_cast<float>(px);
}

FaceMetrics FontLibrary::Metrics(FaceId face, float size) {
    int px = PixelSize(size);
    uint64_t key = (static_cast<uint64_t>(face) << 32) | static_cast<uint32_t>(px);
    auto it = metricsCache.find(key);
    if (it == metricsCache.end()) {
        it = metricsCache.emplace(key, backend->Metrics(Face(face), px)).first;
    }
    // Size 2048 is measured at 1024 pixels, so k is 2 and each metric doubles.
    float k = size / static_cast<float>(px);
    return {it->second.ascent * k, it->second.descent * k, it->second.lineSkip * k};
}

// Direction and script belong to the face, so left-to-right shaping needs a second face on the
// same file. It is made on first request and remembered, or each call would add another. Its own
// id keeps its cached widths apart from those of the right-to-left face.
FaceId FontLibrary::LeftToRightFace(FaceId face) {
    if (!Face(face).rightToLeft) {
        return face;
    }
    auto it = leftToRightFaces.find(face);
    if (it == leftToRightFaces.end()) {
        FontFace copy = Face(face);
        copy.rightToLeft = false;
        // An empty script leaves the choice to the shaper instead of forcing the original face's
        // script.
        copy.script.clear();
        it = leftToRightFaces.emplace(face, AddFace(std::move(copy))).first;
    }
    return it->second;
}

// leftToRightFaces is left alone, because its entries are faces of the library and not answers
// from the backend.
void FontLibrary::ClearCaches() {
    glyphCache.clear();
    widthCache.clear();
    metricsCache.clear();
}

void FontLibrary::Clear() {
    faces.clear();
    fonts.clear();
    roles.clear();
    labelFonts.clear();
    // Ids start again from 0 after this, so an old entry here or in the caches would be taken for
    // a new face with the same id. The backend stays as it is.
    leftToRightFaces.clear();
    ClearCaches();
}

void FontLibrary::InstallSystemFonts() {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    // A file that is not there is logged and yields no id, so ids depend on which files exist and
    // must not be assumed.
    auto add = [&](FontFace face) -> std::optional<FaceId> {
        if (!std::filesystem::exists(face.path)) {
            LOG_WARNING(FontLibrary, "font file {} is missing", face.path);
            return std::nullopt;
        }
        return AddFace(std::move(face));
    };
    auto file = [](std::string path, int index = 0) {
        FontFace face;
        face.path = std::move(path);
        face.index = index;
        return face;
    };
    FontFace arabicFace = file(noto + "NotoSansArabic-Regular.ttf");
    arabicFace.rightToLeft = true;
    arabicFace.script = "Arab";
    FontFace emojiFace = file(noto + "NotoColorEmoji.ttf");
    emojiFace.fixedSize = 109;  // the one bitmap strike of the colour emoji font
    emojiFace.colourGlyphs = true;
    auto latin = add(file(noto + "NotoSans-Regular.ttf"));
    // The four CJK faces come from one collection file and differ just in their index.
    auto japanese = add(file(cjk, 0));
    auto korean = add(file(cjk, 1));
    auto simplified = add(file(cjk, 2));
    auto traditional = add(file(cjk, 3));
    auto arabic = add(arabicFace);
    auto emoji = add(emojiFace);
    // Components outside the BMP (extension B and later) that the Noto faces do not have.
    auto rare = add(file("/usr/share/fonts/truetype/hanazono/HanaMinB.ttf"));
    // Arrows, dingbats and other signs none of the faces above has (➜ U+279C).
    auto symbols = add(file(noto + "NotoSansSymbols2-Regular.ttf"));
    // Drops the faces that were not found and keeps the order of the rest, so a chain gets shorter
    // but its priorities stay.
    auto chain = [](std::initializer_list<std::optional<FaceId>> list) {
        std::vector<FaceId> ids;
        for (auto id : list) {
            if (id) {
                ids.push_back(*id);
            }
        }
        return ids;
    };
    // Added first, so in an empty library it gets id 0, the font a default Font{} names.
    SetRole(FontRole::Ui, AddFont("ui", chain({latin, japanese, arabic, emoji, symbols})));
    // The Japanese face precedes the Latin one, so characters that both contain are drawn from it.
    SetRole(FontRole::Kanji, AddFont("kanji", chain({japanese, latin, emoji, symbols})));
    SetRole(FontRole::AllLiteral,
            AddFont("allLiteral", chain({japanese, rare, latin, emoji, symbols})));
    SetRole(FontRole::Emoji, AddFont("emoji", chain({emoji, latin, japanese, symbols})));
    SetLabelFont("ko", AddFont("label-ko", chain({latin, korean, emoji, symbols})));
    SetLabelFont("zh-hans", AddFont("label-zh-Hans", chain({latin, simplified, emoji, symbols})));
    SetLabelFont("zh-hant", AddFont("label-zh-Hant", chain({latin, traditional, emoji, symbols})));
    // Arabic leads here, while in the ui chain it follows Latin and Japanese, so characters these
    // faces share come from the Arabic one in Arabic labels.
    SetLabelFont("ar", AddFont("label-ar", chain({arabic, latin, japanese, emoji, symbols})));
}

void FontLibrary::ResetClassState() {
    Shared().Clear();
    // Clear keeps the backend, so it takes this call to go back to the fixed-advance one.
    Shared().SetBackend(nullptr);
}

const bool resetRegistered = ClassState::Register("FontLibrary", &FontLibrary::ResetClassState);

}  // namespace engine
