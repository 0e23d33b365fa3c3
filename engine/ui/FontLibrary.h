#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/FontBackend.h"
#include "engine/ui/FontFace.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The faces and fonts every text draws with, and the cached answers layout asks of them:
// which face of a font's chain draws a character, how wide a run is, a face's line metrics.
class FontLibrary {
  public:
    FontLibrary();
    // The process-wide library the text components use.
    static FontLibrary& Shared();
    // The shared library back to a fresh install: no faces, the fixed-advance backend.
    static void ResetClassState();

    // The rasteriser that answers metric questions; null restores the fixed-advance metrics.
    void SetBackend(std::shared_ptr<FontBackend> backend);
    FontBackend& Backend() { return *backend; }

    FaceId AddFace(FontFace face);
    // The face; an empty one for an id the library does not hold (a layout older than Clear).
    const FontFace& Face(FaceId id) const;
    int FaceCount() const { return static_cast<int>(faces.size()); }

    Font AddFont(std::string name, std::vector<FaceId> chain);
    std::optional<Font> Find(std::string_view name) const;
    const std::string& Name(Font font) const { return fonts.at(Index(font)).name; }

    // The standard fonts; a role never set is the first font added.
    Font Role(FontRole role) const;
    void SetRole(FontRole role, Font font);
    // Labels in a language draw with that language's font ("ko", "zh-Hans", "ar"; case and
    // "-" or "_" do not matter); a language without its own font uses the Ui role.
    Font LabelFont(std::string_view languageCode) const;
    void SetLabelFont(std::string_view languageCode, Font font);

    // Characters a font draws as other characters: the all-literal font's private-use stand-ins
    // of components map back to the real characters here.
    void SetSubstitutions(Font font, std::unordered_map<char32_t, std::u32string> map);
    const std::u32string* Substitute(Font font, char32_t c) const;

    // The first face of the font's chain that has the character, else any face of the library
    // that has it; nothing when no face does (the character is then left out, not drawn as a box).
    std::optional<FaceId> FaceFor(Font font, char32_t c);
    // The same among colour (emoji) faces only: a character asked for in emoji style.
    std::optional<FaceId> ColourFaceFor(Font font, char32_t c);
    bool HasGlyph(FaceId face, char32_t c);
    // The same face shaped left to right (for right-to-left text already in visual order).
    FaceId LeftToRightFace(FaceId face);
    float Width(FaceId face, float size, FontStyle style, std::string_view utf8);
    FaceMetrics Metrics(FaceId face, float size);

    // The Noto faces of the Debian font packages, chained into the standard and label fonts.
    // Missing files are logged and left out of the chains.
    void InstallSystemFonts();
    // Forgets every face, font and cached answer (tests start from an empty library).
    void Clear();

  private:
    struct FontEntry {
        std::string name;
        std::vector<FaceId> chain;
        std::unordered_map<char32_t, std::u32string> substitutions;
    };
    size_t Index(Font font) const;
    std::optional<FaceId> FirstFaceWith(Font font, char32_t c, bool colourOnly);
    static std::string LanguageKey(std::string_view code);
    void ClearCaches();

    std::shared_ptr<FontBackend> backend;
    std::vector<FontFace> faces;
    std::vector<FontEntry> fonts;
    std::map<FontRole, Font> roles;
    std::unordered_map<std::string, Font> labelFonts;
    std::unordered_map<uint64_t, bool> glyphCache;
    std::unordered_map<std::string, float> widthCache;
    std::unordered_map<uint64_t, FaceMetrics> metricsCache;
    std::unordered_map<FaceId, FaceId> leftToRightFaces;
};

}  // namespace engine
