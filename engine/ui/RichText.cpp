/*
 * Turns marked-up text into a flat list of styled spans, and colour words or hex digits into
 * colours. The parser gathers characters in a running span and offers each stretch between "<" and
 * ">" to the tag splitter, then changes the running style by the result. Pending text is flushed
 * before a style changes, so it keeps the style it was written in. A tag that cannot be understood
 * is no error: its characters stay in the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The views point into the text being parsed (or at a literal), so a Tag must not outlive that
// text.
struct Tag {
    std::string_view name;
    std::string_view value;  // after "=", quotes removed
    bool closing = false;
};

// Strips one pair of matching quotes. The size check keeps a lone quote character from counting as
// both its opening and its closing one.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The cast matters: tolower is undefined for negative values, which the bytes of UTF-8
        // text can be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The value of `key` among the blank-separated attributes of a tag ("sprite=\"a b\" name=c"),
// its quotes removed; a quoted value ends at its closing quote, so it may hold blanks.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view key) {
    size_t at = attributes.find_first_not_of(' ');
    while (at != std::string_view::npos) {
        const size_t nameEnd = std::min(attributes.find_first_of("= ", at), attributes.size());
        const std::string_view name = attributes.substr(at, nameEnd - at);
        size_t start = nameEnd;
        // Start and end are equal here, so a word without "=" yields an empty value rather than
        // none.
        size_t end = nameEnd;  // a word without a value
        if (nameEnd < attributes.size() && attributes[nameEnd] == '=') {
            start = nameEnd + 1;
            const bool quoted = start < attributes.size() &&
                                (attributes[start] == '"' || attributes[start] == '\'');
            if (quoted) {
                end = attributes.find(attributes[start], start + 1);
                // A quote that never closes makes the whole lookup fail, even when the key asked
                // for is a different one.
                if (end == std::string_view::npos) {
                    return std::nullopt;
                }
                ++start;
            } else {
                end = std::min(attributes.find(' ', start), attributes.size());
            }
            if (name == key) {
                return attributes.substr(start, end - start);
            }
            // Steps over the closing quote, which would otherwise be read as the start of the next
            // name.
            end += quoted ? 1 : 0;
        }
        at = attributes.find_first_not_of(' ', end);
    }
    return std::nullopt;
}

// "<name=value>", "</name>", "<#hex>" → a tag; "<sprite name=value>" and "<sprite=asset
// name=value>" → the sprite tag with the sprite's name; anything else → none.
std::optional<Tag> SplitTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    // The "#" stays in the value, because ParseColor tells hex digits from colour words by it.
    if (!tag.closing && !body.empty() && body.front() == '#') {
        tag.name = "color";
        tag.value = body;
        return tag;
    }
    const size_t end = body.find_first_of("= ");
    tag.name = body.substr(0, end);
    if (end == std::string_view::npos) {
        return tag;
    }
    // A closing tag carries a bare name; with a blank or "=" in it, it is no tag.
    if (tag.closing) {
        return std::nullopt;
    }
    // The blank also catches ordinary prose: in "1 < 2 and 3 > 2" the body starts with a blank and
    // holds no name attribute, so it is rejected and stays as text.
    if (body[end] == ' ' || Lower(tag.name) == "sprite") {
        // The name attribute names the sprite; a value of the tag itself names its asset.
        auto name = Attribute(body, "name");
        if (!name) {
            return std::nullopt;
        }
        tag.value = *name;
        return tag;
    }
    tag.value = Unquote(body.substr(end + 1));
    return tag;
}

// Accepts a number only when it fills the whole view, so "12abc" gives none. from_chars takes no
// leading "+", hence the removal, but it does read "inf" and "nan", which the finite check
// rejects.
std::optional<float> ParseNumber(std::string_view s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    float v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Sizes as absolute, percent of the text's size, or a step from the current size.
std::optional<float> ParseSize(std::string_view v, float baseSize, float current) {
    if (v.ends_with("px")) {
        v.remove_suffix(2);
    }
    // Percent is tested before the sign and refers to the base size, not the current one. With
    // base 40 and current 30, "50%" gives 20, "+10" gives 40, "-10" gives 20 and "24" gives 24.
    bool percent = v.ends_with('%');
    bool relative = !v.empty() && (v.front() == '+' || v.front() == '-');
    auto n = ParseNumber(percent ? v.substr(0, v.size() - 1) : v);
    if (!n) {
        return std::nullopt;
    }
    if (percent) {
        return baseSize * *n / 100;
    }
    return relative ? current + *n : *n;
}

// Returns a fraction of the natural line advance: "120%" gives 1.2, and an absolute 30 at size 40
// gives 0.75. The size used is the one in force at the tag, so a later size tag does not change
// the fraction.
std::optional<float> ParseLineHeight(std::string_view v, float size) {
    bool percent = v.ends_with('%');
    auto n = ParseNumber(percent ? v.substr(0, v.size() - 1) : v);
    if (!n) {
        return std::nullopt;
    }
    return percent ? *n / 100 : *n / size;
}

// Holds the state of one parse. Run moves the spans out, so each text gets a parser of its own.
class Parser {
  public:
    explicit Parser(float baseSize) : baseSize(baseSize) { state.size = baseSize; }

    std::vector<RichSpan> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            // When the tag is refused, just the "<" is taken as text and the search resumes at the
            // next character. In "<<b>x" the first body is "<b", which is unknown, and the second
            // "<" then starts a real tag.
            size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
            if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            state.text += text[i++];
        }
        Flush();
        return std::move(spans);
    }

  private:
    // Ends the pending text as a span in the current style. Text whose style equals the last
    // span's is joined to it: "a<b></b>c" yields one span "ac". A sprite span is never joined,
    // since SameStyle refuses sprites.
    void Flush() {
        if (state.text.empty()) {
            return;
        }
        if (!spans.empty() && spans.back().SameStyle(state)) {
            spans.back().text += state.text;
        } else {
            spans.push_back(state);
        }
        state.text.clear();
    }

    // Restores the value saved by the matching opening tag. With nothing saved the field stays as
    // it is, so a stray closing tag has no effect on the style, yet is still removed from the
    // text.
    template <typename T>
    static void Pop(std::vector<T>& stack, T& field) {
        if (!stack.empty()) {
            field = stack.back();
            stack.pop_back();
        }
    }

    // Applies a tag to the running style; false when `body` is not a tag we know.
    bool Apply(std::string_view body) {
        auto tag = SplitTag(body);
        if (!tag) {
            return false;
        }
        // Tag names match in any letter case.
        std::string name = Lower(tag->name);
        if (tag->closing) {
            return Close(name);
        }
        // Bold and italic are counted, not stacked, so in "<b>x<b>y</b>z</b>" the z is still bold.
        if (name == "b" || name == "i") {
            if (!tag->value.empty()) {
                return false;
            }
            Flush();
            (name == "b" ? bold : italic)++;
            UpdateStyle();
            return true;
        }
        if (name == "color") {
            auto color = RichText::ParseColor(tag->value);
            if (!color) {
                return false;
            }
            Flush();
            // The saved colour may be none, the text's own colour, and closing the tag brings that
            // back. Colours, sizes and line heights have separate stacks, so tags of different
            // kinds may overlap without nesting properly.
            colors.push_back(state.color);
            state.color = color;
            return true;
        }
        if (name == "size") {
            auto size = ParseSize(tag->value, baseSize, state.size);
            // Checked before the flush and the push, so a refused tag leaves the style and the
            // stacks untouched.
            if (!size || *size <= 0) {
                return false;
            }
            Flush();
            sizes.push_back(state.size);
            state.size = *size;
            return true;
        }
        if (name == "line-height") {
            auto height = ParseLineHeight(tag->value, state.size);
            if (!height) {
                return false;
            }
            Flush();
            lineHeights.push_back(state.lineHeight);
            state.lineHeight = *height;
            return true;
        }
        if (name == "sprite" && !tag->value.empty()) {
            Flush();
            // The flush has just emptied the pending text, so this copy carries the current size,
            // colour and style but no text. The running state itself never gets a sprite name.
            RichSpan sprite = state;
            sprite.sprite = std::string(tag->value);
            spans.push_back(std::move(sprite));
            return true;
        }
        return false;
    }

    bool Close(const std::string& name) {
        if (name == "b" || name == "i") {
            Flush();
            int& count = name == "b" ? bold : italic;
            // Stops at zero, so a stray closing tag cannot cancel a later opening one.
            count = count > 0 ? count - 1 : 0;
            UpdateStyle();
        } else if (name == "color") {
            Flush();
            Pop(colors, state.color);
        } else if (name == "size") {
            Flush();
            Pop(sizes, state.size);
        } else if (name == "line-height") {
            Flush();
            Pop(lineHeights, state.lineHeight);
        } else {
            return false;
        }
        return true;
    }

    void UpdateStyle() {
        state.style = (bold > 0 ? FontStyle::Bold : FontStyle::Normal) |
                      (italic > 0 ? FontStyle::Italic : FontStyle::Normal);
    }

    float baseSize;
    RichSpan state;
    int bold = 0;
    int italic = 0;
    std::vector<std::optional<Color>> colors;
    std::vector<float> sizes;
    std::vector<float> lineHeights;
    std::vector<RichSpan> spans;
};

// Returns 0 to 15, or -1 for a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    static const std::pair<std::string_view, Color> named[] = {
        {"red", {1, 0, 0}},       {"green", {0, 1, 0}},
        {"blue", {0, 0, 1}},      {"white", {1, 1, 1}},
        {"black", {0, 0, 0}},     {"yellow", {1, 1, 0}},
        {"orange", {1, 0.5f, 0}}, {"purple", {0.63f, 0.13f, 0.94f}}};
    // Without "#" the value has to be one of the words in the table, in any letter case.
    if (value.empty() || value.front() != '#') {
        std::string lower = Lower(value);
        for (const auto& [name, color] : named) {
            if (lower == name) {
                return color;
            }
        }
        return std::nullopt;
    }
    std::string_view hex = value.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Three or four digits are one per channel, each doubled: "#f80" reads as ff, 88, 00, which is
    // 255, 136, 0. Six or eight digits are two per channel. Alpha keeps its preset 255 when no
    // digits are given for it.
    bool shortForm = hex.size() <= 4;
    int channels[4] = {255, 255, 255, 255};
    for (size_t c = 0; c < (shortForm ? hex.size() : hex.size() / 2); ++c) {
        int hi = HexDigit(hex[shortForm ? c : 2 * c]);
        int lo = HexDigit(hex[shortForm ? c : 2 * c + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[c] = hi * 16 + lo;
    }
    return Color::FromBytes(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                            static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}

std::vector<RichSpan> RichText::Parse(std::string_view text, float baseSize) {
    return Parser(baseSize).Run(text);
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // Sprite spans have empty text, so they add nothing to the result.
    for (const RichSpan& span : Parse(text, 1)) {
        out += span.text;
    }
    return out;
}

}  // namespace engine
