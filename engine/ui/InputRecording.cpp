/*
 * Writes a recording as lines of text and reads it back. Saving goes through ToText, which appends
 * a block per frame with WriteFrame; loading checks the file size and hands the content to
 * FromText, which splits each line into words and lets ParseRecord fill the last frame added. The
 * name tables serve both directions, so the two sides agree on spelling. Reading stops at the
 * first bad line, and the partly built recording is dropped with it.
 */
#include "engine/ui/InputRecording.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace engine {
namespace {

constexpr std::string_view HEADER = "zorvane-input 1";
// A frame longer than this is no frame of a real session.
constexpr double MAX_STEP = 60;

// In the order of the enums.
constexpr std::array<std::string_view, 19> KEY_NAMES = {
    "Unknown", "Left",   "Right",  "Up",        "Down",   "A",   "D",    "P",   "C",    "V",
    "X",       "Escape", "Return", "Backspace", "Delete", "Tab", "Home", "End", "Space"};
// Writing indexes this by the enum value and reading casts the index back, so table and enum must
// change together.
constexpr std::array<std::string_view, 4> PHASE_NAMES = {"down", "move", "up", "cancel"};

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Hex keeps spaces and line breaks in typed text from splitting the record. The bytes are taken as
// unsigned because a negative char would format with a minus sign.
std::string Hex(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        out += fmt::format("{:02x}", c);
    }
    return out;
}

// The whole word as a number (finite, for floating point).
template <class T>
bool Number(std::string_view word, T& value) {
    // from_chars ignores the locale and stops at the first character it cannot use, so "12x"
    // parses as 12 and is refused by the end check below.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan", which would otherwise get in as a step or a
        // position.
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return ec == std::errc{} && end == word.data() + word.size();
}

bool Unhex(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        // A pair such as "4g" reads one digit without an error, so the end is checked too.
        if (ec != std::errc{} || end != hex.data() + i + 2) {
            return false;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

// The words are views into the line and hold only while its characters stay in place. Runs of
// spaces yield no empty words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t end = line.find(' ', at);
        end = end == std::string_view::npos ? line.size() : end;
        if (end > at) {
            words.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// A plain {} prints the shortest digits that read back as the same number, so steps and positions
// survive the round trip. Text, wheel and flags are left out at their defaults, which a fresh
// frame already holds on reading.
void WriteFrame(std::string& out, const InputRecording::Frame& frame) {
    const InputFrame& input = frame.input;
    out += fmt::format("frame {}\n", frame.step);
    for (const PointerRecord& p : input.pointers) {
        out +=
            fmt::format("pointer {} {} {} {} {}\n", p.id, PHASE_NAMES[static_cast<size_t>(p.phase)],
                        p.position.x, p.position.y, p.button);
    }
    for (const KeyRecord& k : input.keys) {
        out += fmt::format("key {} {}{}{}{}\n", KEY_NAMES[static_cast<size_t>(k.key)],
                           k.down ? "down" : "up", k.repeat ? " repeat" : "",
                           k.control ? " control" : "", k.shift ? " shift" : "");
    }
    if (!input.text.empty()) {
        out += fmt::format("text {}\n", Hex(input.text));
    }
    if (input.wheel != Vector2{}) {
        out += fmt::format("wheel {} {}\n", input.wheel.x, input.wheel.y);
    }
    out += input.quit ? "quit\n" : "";
    out += input.resized ? "resized\n" : "";
}

bool ParsePointer(const std::vector<std::string_view>& w, InputFrame& input) {
    PointerRecord p;
    // A wrong word count gives -1 too, and the test below looks at that first, so w is not indexed
    // past its end.
    const int phase = w.size() == 6 ? IndexOf(PHASE_NAMES, w[2]) : -1;
    if (phase < 0 || !Number(w[1], p.id) || !Number(w[3], p.position.x) ||
        !Number(w[4], p.position.y) || !Number(w[5], p.button)) {
        return false;
    }
    p.phase = static_cast<PointerPhase>(phase);
    input.pointers.push_back(p);
    return true;
}

bool ParseKey(const std::vector<std::string_view>& w, InputFrame& input) {
    const int key = w.size() >= 3 ? IndexOf(KEY_NAMES, w[1]) : -1;
    if (key < 0 || (w[2] != "down" && w[2] != "up")) {
        return false;
    }
    KeyRecord k{static_cast<Key>(key), w[2] == "down"};
    for (size_t i = 3; i < w.size(); ++i) {
        // An unknown word also binds to shift here, but it is refused below before the flag is
        // set.
        bool& flag = w[i] == "repeat" ? k.repeat : w[i] == "control" ? k.control : k.shift;
        if (w[i] != "repeat" && w[i] != "control" && w[i] != "shift") {
            return false;
        }
        flag = true;
    }
    input.keys.push_back(k);
    return true;
}

// One record into the current frame; false when the line is not one.
bool ParseRecord(const std::vector<std::string_view>& w, InputFrame& input) {
    // There is at least one word, since FromText skips blank lines. A repeated text record appends
    // to what the frame has, while a repeated wheel record replaces it.
    if (w[0] == "pointer") {
        return ParsePointer(w, input);
    }
    if (w[0] == "key") {
        return ParseKey(w, input);
    }
    if (w[0] == "text") {
        return w.size() == 2 && Unhex(w[1], input.text);
    }
    if (w[0] == "wheel") {
        return w.size() == 3 && Number(w[1], input.wheel.x) && Number(w[2], input.wheel.y);
    }
    if (w.size() == 1 && (w[0] == "quit" || w[0] == "resized")) {
        (w[0] == "quit" ? input.quit : input.resized) = true;
        return true;
    }
    return false;
}

}  // namespace

std::string InputRecording::ToText() const {
    std::string out = std::string(HEADER) + "\n";
    for (const Frame& frame : frames) {
        WriteFrame(out, frame);
    }
    return out;
}

std::optional<InputRecording> InputRecording::FromText(const std::string& text,
                                                       std::string& error) {
    InputRecording recording;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](std::string_view why) {
        error = fmt::format("line {}: {}", number, why);
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF ending, which would spoil the header
        // comparison and the last word.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (number == 1) {
            if (line != HEADER) {
                return fail("not an input recording");
            }
            continue;
        }
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) {
            continue;
        }
        if (w[0] == "frame") {
            double step = 0;
            if (w.size() != 2 || !Number(w[1], step) || step < 0 || step > MAX_STEP) {
                return fail("a frame needs a step of 0 to 60 seconds");
            }
            recording.frames.push_back({step, {}});
        } else if (recording.frames.empty()) {
            // Without this branch, back() below would run on an empty vector.
            return fail("a record before the first frame");
        } else if (!ParseRecord(w, recording.frames.back().input)) {
            return fail(fmt::format("cannot read \"{}\"", line.substr(0, 80)));
        }
    }
    if (number == 0) {
        return fail("empty file");
    }
    return recording;
}

bool InputRecording::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Flushing first brings out errors of buffered writes; a failed open also ends up here as
    // false.
    return static_cast<bool>(out.flush());
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file,
                                                   std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot open {}", file.string());
        return std::nullopt;
    }
    std::error_code sizeError;
    const uintmax_t size = std::filesystem::file_size(file, sizeError);
    if (!sizeError && size > maxFileBytes) {
        // Rounds up, so a file one byte over 16 MiB is reported as 17 and not as 16.
        error = fmt::format("the file has {} MiB; a recording may have {} MiB at most",
                            (size + (1 << 20) - 1) >> 20, maxFileBytes >> 20);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), error);
}

}  // namespace engine
