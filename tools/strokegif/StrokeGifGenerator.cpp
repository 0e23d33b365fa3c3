/*
 * Turns a table of characters and a stroke data file into a folder of GIFs, using several threads.
 * The run loads the shared inputs once, then starts workers that take indices from one atomic
 * counter; each worker opens its own fonts and animator and shares the rest read-only. An
 * animation is encoded and decoded again before its file is written to a ".partial" folder. The
 * workers' reports are added up after they finish, and the partial folder takes the place of the
 * output only when no failure was recorded.
 */
#include "tools/strokegif/StrokeGifGenerator.h"

#include "engine/core/Utf.h"
#include "engine/media/GifDecoder.h"
#include "engine/store/AtomicFile.h"
#include "src/language/AsciiCase.h"
#include "tools/strokegif/StrokeAnimator.h"
#include "tools/strokegif/StrokeMatcher.h"
#include "tools/strokegif/StrokeOrderData.h"
#include "tools/strokegif/StrokePalette.h"

#include <fstream>
#include <future>
#include <optional>
#include <thread>

namespace zorvane::strokegif {

// Outcome of one character. An empty `failure` means that `bytes` holds a complete GIF; otherwise
// only the failure text counts.
struct StrokeGifGenerator::Made {
    std::string bytes;
    bool alongOutlines = false;
    std::string failure;
};

namespace {

// The game's own decoder must read every frame the animation is meant to have.
bool DecodesWhole(const std::string& bytes, int frames) {
    std::optional<engine::GifDecoder> decoder = engine::GifDecoder::Open(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!decoder || decoder->FrameCount() != frames) {
        return false;
    }
    // A matching count is not enough: the frames are stepped through as well, and a decoder that
    // stopped on an error is refused even if the number fits.
    int decoded = 0;
    while (decoder->Next()) {
        ++decoded;
    }
    return decoded == frames && !decoder->Failed();
}

}  // namespace

std::string StrokeGifGenerator::FileName(std::string_view literal) {
    // A literal whose first unit is 4E00 becomes "04e00_anim.gif".
    return "0" + AsciiCase::ToLower(engine::Utf::HexCode(engine::Utf::FirstUnit(literal))) +
           "_anim.gif";
}

std::vector<std::string> StrokeGifGenerator::StandaloneLiterals(std::string_view table) {
    std::vector<std::string> literals;
    for (size_t start = 0; start < table.size();) {
        // Without a newline after the last line, find returns npos; the minimum turns that into
        // the table's size, so `start` ends one past it and the loop stops.
        const size_t end = std::min(table.find('\n', start), table.size());
        const std::string_view line = table.substr(start, end - start);
        const size_t tab = line.find('\t');
        // Only the first character of the index is tested: "12<tab>X" yields X, while "-3<tab>X",
        // "0<tab>X", a line without a tab and one that begins with a tab are passed over.
        if (tab != std::string_view::npos && tab > 0 && line[0] != '-' && line[0] != '0') {
            std::string_view literal = line.substr(tab + 1);
            // Lines are split at '\n' alone, so a table with CRLF endings leaves a '\r' that would
            // otherwise become part of the literal and spoil the lookup by character.
            if (!literal.empty() && literal.back() == '\r') {
                literal.remove_suffix(1);
            }
            literals.emplace_back(literal);
        }
        start = end + 1;
    }
    return literals;
}

StrokeGifGenerator::Made StrokeGifGenerator::Animate(const std::string& literal,
                                                     const StrokeOrderData& order,
                                                     StrokeAnimator& animator) const {
    const std::vector<StrokeOrderData::Stroke>* strokes = order.Find(literal);
    if (!strokes || strokes->empty()) {
        return {{}, false, literal + ": no stroke order"};
    }
    const std::optional<StrokeOutlines> outlines = StrokeOutlines::Load(options.outlines, literal);
    // Outlines are optional: if they do not load or do not pair, the character falls back to
    // arrows rather than failing. A pairing exists only when outlines do, so the dereference below
    // needs no test of its own.
    const std::optional<std::vector<int>> pairing =
        outlines ? StrokeMatcher::Match(*strokes, *outlines) : std::nullopt;
    const std::vector<GifWriter::Frame> frames =
        pairing ? animator.FromOutlines(outlines->Reordered(*pairing))
                : animator.FromStrokeEnds(engine::Utf::CodePoints(literal).front(), *strokes);
    std::string error;
    const StrokePalette& palette = StrokePalette::Get();
    std::optional<std::string> bytes = GifWriter::Encode(animator.Size(), palette.Colours(),
                                                         StrokePalette::transparent, frames, error);
    if (!bytes) {
        return {{}, false, literal + ": " + error};
    }
    // The stroke count of the Japanese data fits both ways of drawing, because Match refuses
    // outlines with another count. Three strokes must give 6 * 3 + 1 = 19 frames.
    if (!DecodesWhole(*bytes, StrokeAnimator::FrameCount(int(strokes->size())))) {
        return {{}, false, literal + ": the decoder does not read it whole"};
    }
    return {std::move(*bytes), pairing.has_value(), {}};
}

StrokeGifGenerator::Report StrokeGifGenerator::Work(const std::vector<std::string>& literals,
                                                    const StrokeOrderData& order,
                                                    std::atomic<size_t>& next) const {
    Report report;
    std::string error;
    std::optional<GlyphPainter> ideographs =
        GlyphPainter::Open(options.ideographFont, options.ideographFace, error);
    // The second font is opened only after the first succeeded, so `error` keeps the first reason
    // and testing `digits` alone covers both.
    std::optional<GlyphPainter> digits =
        ideographs ? GlyphPainter::Open(options.digitFont, 0, error) : std::nullopt;
    if (!digits) {
        report.failures.push_back(error);
        return report;
    }
    StrokeAnimator animator(options.size, *ideographs, *digits);
    // The atomic increment hands an index to one worker only, so no two workers animate the same
    // entry. A slow character delays just its own worker while the others go on taking entries.
    for (size_t i = next++; i < literals.size(); i = next++) {
        Made made = Animate(literals[i], order, animator);
        if (!made.failure.empty()) {
            report.failures.push_back(std::move(made.failure));
            continue;
        }
        std::ofstream file(options.out.string() + ".partial/" + FileName(literals[i]),
                           std::ios::binary);
        file.write(made.bytes.data(), std::streamsize(made.bytes.size()));
        // A stream that failed to open or write stays failed, so this one test after the flush
        // covers all three steps.
        if (!file.flush()) {
            report.failures.push_back(literals[i] + ": cannot write its file");
            continue;
        }
        report.bytes += made.bytes.size();
        ++(made.alongOutlines ? report.alongOutlines : report.fromStrokeEnds);
    }
    return report;
}

StrokeGifGenerator::Report StrokeGifGenerator::Run() {
    Report total;
    std::string error;
    const std::optional<StrokeOrderData> order = StrokeOrderData::Load(options.strokeOrder, error);
    const std::optional<std::string> table = engine::AtomicFile::Read(options.literals);
    const std::vector<std::string> literals =
        table ? StandaloneLiterals(*table) : std::vector<std::string>{};
    // Missing stroke data is reported first; a table that cannot be read and one without usable
    // literals share the other message.
    if (!order || literals.empty()) {
        total.failures.push_back(order ? "no kanji in " + options.literals.string() : error);
        return total;
    }
    // Work builds this same path by itself, so both places must change together. Clearing the
    // folder first keeps files left by an interrupted run out of the result.
    const std::filesystem::path partial = options.out.string() + ".partial";
    std::filesystem::remove_all(partial);
    std::filesystem::create_directories(partial);
    // hardware_concurrency may return 0 when the number is unknown; the maximum keeps at least one
    // worker.
    const unsigned threads =
        options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    std::atomic<size_t> next = 0;
    std::vector<std::future<Report>> workers;
    for (unsigned i = 0; i < threads; ++i) {
        // The lambda refers to locals of this function. They outlive the workers, since a future
        // from std::async waits in its destructor even if an exception leaves the function early.
        workers.push_back(
            std::async(std::launch::async, [&] { return Work(literals, *order, next); }));
    }
    for (auto& worker : workers) {
        Report part = worker.get();
        total.alongOutlines += part.alongOutlines;
        total.fromStrokeEnds += part.fromStrokeEnds;
        total.bytes += part.bytes;
        total.failures.insert(total.failures.end(), part.failures.begin(), part.failures.end());
    }
    // One failed character discards the whole new set and leaves the existing output folder as it
    // was.
    if (!total.failures.empty()) {
        std::filesystem::remove_all(partial);
        return total;
    }
    // The old folder has to go first, because a rename does not replace a directory that still has
    // files in it.
    std::filesystem::remove_all(options.out);
    std::filesystem::rename(partial, options.out);
    return total;
}

}  // namespace zorvane::strokegif
