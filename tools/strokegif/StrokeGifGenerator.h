#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::strokegif {

// Makes the stroke-order animation of every standalone kanji of the built-in tables: along the
// hanzi-writer-data outlines where the package has the character and its strokes pair with the
// Japanese order, else as arrows between the kanjidraw start and end points. Each file is
// decoded again by the game's GIF decoder and must show 6 frames per stroke and the held one.
// The folder is replaced whole, and only when every kanji has its animation.
class StrokeGifGenerator {
  public:
    struct Options {
        std::filesystem::path strokeOrder;  // kanjidraw's data.json
        std::filesystem::path outlines;     // the hanzi-writer-data package folder
        std::filesystem::path literals;     // tables/literals.txt
        std::filesystem::path ideographFont;
        int ideographFace = 0;
        std::filesystem::path digitFont;
        std::filesystem::path out;
        int size = 160;
        unsigned threads = 0;  // 0: one per core
    };
    struct Report {
        size_t alongOutlines = 0;
        size_t fromStrokeEnds = 0;
        size_t bytes = 0;
        std::vector<std::string> failures;
    };

    // "0" + the lower-case hexadecimal code of the literal's first UTF-16 unit + "_anim.gif".
    static std::string FileName(std::string_view literal);
    // The literals of the standalone kanji (positive indices) of a literals table.
    static std::vector<std::string> StandaloneLiterals(std::string_view table);

    explicit StrokeGifGenerator(Options options) : options(std::move(options)) {}
    Report Run();

  private:
    struct Made;
    Made Animate(const std::string& literal, const class StrokeOrderData& order,
                 class StrokeAnimator& animator) const;
    // Animates literals[next++] until none is left, on one thread.
    Report Work(const std::vector<std::string>& literals, const StrokeOrderData& order,
                std::atomic<size_t>& next) const;

    Options options;
};

}  // namespace zorvane::strokegif
