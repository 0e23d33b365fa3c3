/*
 * Keeps a JSON tree as light handles onto shared nodes, so a change made through one copy of a
 * handle shows in the others. Scalars are held as text and converted when read. Looking up an
 * absent member gives a handle that remembers its parent and key, and the first write through it,
 * or a typed read, creates the member. Trees are written and read in two forms, tagged binary and
 * JSON text; both readers build their result through Add and report failure in the returned value.
 */
#include "src/language/JSONNode.h"

#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/sys/Base64.h"
#include "src/language/AsciiCase.h"
#include "src/language/Format.h"
#include "src/language/WhiteSpace.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace zorvane {

// The content of one node. kind tells which of text, members and items counts; SetValue clears the
// other two when it turns a node into a value.
struct JSONNode::Data {
    Kind kind = Kind::Value;
    std::string text;
    OrderedMap<std::string, JSONNode> members;
    std::vector<JSONNode> items;

    explicit Data(Kind kind, std::string text = {}) : kind(kind), text(std::move(text)) {}
};

// What a failed lookup leaves behind, so that Materialise can later create the member in the right
// place. Holding the parent as a handle also keeps its node alive.
struct JSONNode::Missing {
    std::optional<JSONNode> parent;  // none: an inert node that belongs to no tree
    std::string key;
};

namespace {

// Trees nest no deeper than this when read, so a hostile input cannot exhaust the stack.
constexpr size_t kMaxDepth = 512;

// These numbers are written into the binary form, so renumbering them would make data saved
// earlier unreadable.
enum Tag : uint8_t { kArray = 1, kObject, kText, kInt, kDouble, kBool, kFloat };

// Makes a random key in UUID form, which Add uses for an object member given no key, so that
// nameless members do not collide.
std::string NewIdentifier() {
    uint32_t words[4];
    for (uint32_t& word : words) {
        word = engine::Random::NextUInt();
    }
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16,
                       words[1] & 0xFFFF, words[2] >> 16, words[2] & 0xFFFF, words[3]);
}

class BinaryWriter {
  public:
    std::vector<uint8_t> bytes;

    void Byte(uint8_t value) { bytes.push_back(value); }
    // Writes the lowest byte first on any machine, since it shifts the value instead of copying
    // memory: 258 becomes 02 01 00 00. T must be 4 or 8 bytes wide for the bit_cast.
    template <typename T>
    void Little(T value) {
        using U = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
        const U bits = std::bit_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        }
    }
    void String(std::string_view text) {
        // The reader replaces invalid sequences, so such text would not come back unchanged; the
        // exception makes SaveToBinary return none.
        if (!engine::Utf::IsValid(text)) {
            throw std::invalid_argument("text is not valid UTF-8");
        }
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow: 300 becomes AC 02. A length of 0 still writes one byte.
        for (uint32_t length = static_cast<uint32_t>(text.size());; length >>= 7) {
            Byte(static_cast<uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            if (length <= 0x7F) {
                break;
            }
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    // The narrowest kind whose text conversion gives the text back exactly. Number texts begin
    // with a digit, "-", "N" (NaN) or "I" (Infinity); no other text can be one.
    void Value(const std::string& text) {
        // Each numeric kind is tried by converting there and back. "1.5" fits a float,
        // "0.12345678" needs a double, and "007" would come back as "7", so it stays text. A text
        // that fails to parse converts to 0, and "0" does not match it.
        const bool numeric = !text.empty() && ((text[0] >= '0' && text[0] <= '9') ||
                                               text[0] == '-' || text[0] == 'N' || text[0] == 'I');
        if (!numeric) {
            Text(text);
        } else if (std::to_string(JSONNode::TextToInt(text)) == text) {
            Byte(kInt), Little(JSONNode::TextToInt(text));
        } else if (const float f = JSONNode::TextToFloat(text); Format::General(f, 7) == text) {
            Byte(kFloat), Little(f);
        } else if (const double d = JSONNode::TextToDouble(text); Format::General(d, 15) == text) {
            Byte(kDouble), Little(d);
        } else {
            Text(text);
        }
    }
    void Text(const std::string& text) {
        // Just the exact lower-case words become a bool; "True" stays text and keeps its spelling.
        if (text == "true" || text == "false") {
            Byte(kBool), Byte(text == "true" ? 1 : 0);
        } else {
            Byte(kText), String(text);
        }
    }
};

// Reads from bytes it does not own, which must outlive it. Running past the end throws, and
// LoadFromBinary turns that into an error result.
class BinaryReader {
  public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint8_t Byte() {
        if (position >= bytes.size()) {
            throw std::out_of_range("Unable to read beyond the end of the stream.");
        }
        return bytes[position++];
    }
    template <typename T>
    T Little() {
        using U = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
        U bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            bits |= static_cast<U>(Byte()) << (8 * i);
        }
        return std::bit_cast<T>(bits);
    }
    std::string String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five length bytes use the shifts 0 to 28; a sixth would shift beyond the 32 bits of
            // length.
            if (shift > 28) {
                throw std::out_of_range(
                    "Too many bytes in what should have been a 7 bit encoded Int32.");
            }
            const uint8_t byte = Byte();
            length |= static_cast<uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) {
                break;
            }
        }
        // Compared with what remains instead of adding to position, so a huge length cannot
        // overflow the test; position does not pass the size, so the subtraction cannot wrap.
        if (length > bytes.size() - position) {
            throw std::out_of_range("Unable to read beyond the end of the stream.");
        }
        const std::string_view raw(reinterpret_cast<const char*>(bytes.data() + position), length);
        position += length;
        return engine::Utf::Sanitize(raw);  // invalid sequences become U+FFFD
    }

  private:
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// Parse turns each of these escapes back; other bytes, those of UTF-8 sequences included, go out
// as they are.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char ch : text) {
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += ch;
        }
    }
}

// Digits with at most one "." (the empty text included) are written without quotes.
bool IsBareNumber(std::string_view text) {
    // "12" and "1.5" pass; "-5", "1E+20" and "1.2.3" do not and are quoted. Parse yields the same
    // value text with or without quotes.
    const size_t dot = text.find('.');
    auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dot == std::string_view::npos
               ? digits(text)
               : digits(text.substr(0, dot)) && digits(text.substr(dot + 1));
}

}  // namespace

JSONNode JSONNode::NewObject() {
    return JSONNode(std::make_shared<Data>(Kind::Object));
}
JSONNode JSONNode::NewArray() {
    return JSONNode(std::make_shared<Data>(Kind::Array));
}
JSONNode JSONNode::NewValue(std::string text) {
    return JSONNode(std::make_shared<Data>(Kind::Value, std::move(text)));
}
JSONNode JSONNode::FromInt(int32_t value) {
    return NewValue(std::to_string(value));
}
// Seven significant digits here and fifteen in FromDouble match the tests in BinaryWriter::Value,
// so a number read from binary gets back the text it was written from.
JSONNode JSONNode::FromFloat(float value) {
    return NewValue(Format::General(value, 7));
}
JSONNode JSONNode::FromDouble(double value) {
    return NewValue(Format::General(value, 15));
}
JSONNode JSONNode::FromBool(bool value) {
    return NewValue(value ? "true" : "false");
}

bool JSONNode::IsMissing() const {
    return !data;
}
bool JSONNode::Is(Kind kind) const {
    return data && data->kind == kind;
}
// Compares identity, not content: two nodes with equal text differ, and a missing node is not the
// same as any other, itself included.
bool JSONNode::SameNode(const JSONNode& other) const {
    return data && data == other.data;
}

// Gives the handle a node to write to, creating absent parents first. For root["a"]["b"].SetInt(5)
// on an empty object, the call for "b" first calls itself for "a", which adds an object to root,
// and then adds "b" to it. kind applies to a newly made node; an existing one keeps its own.
JSONNode::Data& JSONNode::Materialise(Kind kind) const {
    if (data) {
        return *data;
    }
    if (missing && missing->parent) {
        Data& parent = missing->parent->Materialise(Kind::Object);
        // The parent may have become a value or an array since the lookup; the write then goes to
        // a node outside the tree.
        if (parent.kind == Kind::Object) {
            // Another handle for the same key may have created the member meanwhile. Sharing its
            // data keeps both handles on one node.
            if (const JSONNode* existing = parent.members.Find(missing->key)) {
                data = existing->data;
            } else {
                data = std::make_shared<Data>(kind);
                parent.members.Set(missing->key, JSONNode(data));
            }
            return *data;
        }
    }
    data = std::make_shared<Data>(kind);  // inert: belongs to no tree
    return *data;
}

JSONNode JSONNode::operator[](std::string_view key) const {
    if (data && data->kind == Kind::Object) {
        if (const JSONNode* member = data->members.Find(key)) {
            return *member;
        }
    }
    JSONNode node;
    node.missing = std::make_shared<Missing>();
    // A value or an array cannot take a named member, so its handle gets no parent and writes
    // through it do not reach the tree. A missing node may still become an object, which is what
    // lets lookups be chained.
    if (!data || data->kind == Kind::Object) {
        node.missing->parent = *this;
        node.missing->key = key;
    }
    return node;
}

JSONNode JSONNode::operator[](int index) const {
    if (Is(Kind::Array) && index >= 0 && static_cast<size_t>(index) < data->items.size()) {
        return data->items[index];
    }
    // An index out of range gives a handle without a parent, so writing through it does not extend
    // the array; Add does.
    JSONNode node;
    node.missing = std::make_shared<Missing>();
    return node;
}

int JSONNode::Count() const {
    if (!data) {
        return 0;
    }
    return static_cast<int>(data->kind == Kind::Object  ? data->members.Count()
                            : data->kind == Kind::Array ? data->items.size()
                                                        : 0);
}

// Returns a copy in member order, so a caller can add or remove members while going through it.
// Empty for anything but an object.
std::vector<std::string> JSONNode::Keys() const {
    std::vector<std::string> keys;
    if (Is(Kind::Object)) {
        for (const auto& [key, node] : data->members) {
            keys.push_back(key);
        }
    }
    return keys;
}

void JSONNode::Add(std::string_view key, const JSONNode& node) const {
    // Members and items thus have data of their own, which Materialise relies on when it takes
    // over the data of an existing member.
    const JSONNode stored = node.IsMissing() ? NewValue("") : node;
    // Adding to a missing member turns it into an object first. On a value node the call does
    // nothing, and an array ignores the key.
    if (!data && missing) {
        Materialise(Kind::Object);
    }
    if (Is(Kind::Object)) {
        data->members.Set(key.empty() ? NewIdentifier() : std::string(key), stored);
    } else if (Is(Kind::Array)) {
        data->items.push_back(stored);
    }
}

void JSONNode::Add(const JSONNode& node) const {
    Add("", node);
}

bool JSONNode::Remove(std::string_view key) const {
    return Is(Kind::Object) && data->members.Erase(std::string(key));
}

// None means that the node is missing; an object or array gives an empty text instead.
std::optional<std::string> JSONNode::Value() const {
    if (!data) {
        return std::nullopt;
    }
    return data->kind == Kind::Value ? data->text : std::string();
}

int32_t JSONNode::AsInt() const {
    // Reading a missing member also creates it with the default, here "0", and so changes the
    // tree; the other typed reads do the same. Test IsMissing first to look without adding
    // anything.
    if (!data) {
        SetInt(0);
    }
    return IsValue() ? TextToInt(data->text) : 0;
}

float JSONNode::AsFloat() const {
    if (!data) {
        SetFloat(0);
    }
    return IsValue() ? TextToFloat(data->text) : 0;
}

double JSONNode::AsDouble() const {
    if (!data) {
        SetDouble(0);
    }
    return IsValue() ? TextToDouble(data->text) : 0;
}

bool JSONNode::AsBool() const {
    if (!data) {
        SetBool(false);
    }
    return IsValue() && TextToBool(data->text);
}

void JSONNode::SetValue(std::string text) const {
    // Changes the node in place, so its parent and other handles see the new value. Materialise
    // leaves an existing kind alone, hence the explicit kind; the children of a former object or
    // array are dropped.
    Data& node = Materialise(Kind::Value);
    node.kind = Kind::Value;
    node.members.Clear();
    node.items.clear();
    node.text = std::move(text);
}

void JSONNode::SetInt(int32_t value) const {
    SetValue(std::to_string(value));
}
void JSONNode::SetFloat(float value) const {
    SetValue(Format::General(value, 7));
}
void JSONNode::SetDouble(double value) const {
    SetValue(Format::General(value, 15));
}
void JSONNode::SetBool(bool value) const {
    SetValue(value ? "true" : "false");
}

// Text that is no 32-bit integer reads as 0, and that includes fractions: "1.5" gives 0, not 1.
int32_t JSONNode::TextToInt(std::string_view text) {
    return Format::ParseInt(text).value_or(0);
}
float JSONNode::TextToFloat(std::string_view text) {
    return Format::ParseFloat(text).value_or(0);
}
double JSONNode::TextToDouble(std::string_view text) {
    return Format::ParseDouble(text).value_or(0);
}
bool JSONNode::TextToBool(std::string_view text) {
    const std::string_view trimmed = WhiteSpace::Trim(text);
    if (AsciiCase::EqualsIgnoreCase(trimmed, "true") ||
        AsciiCase::EqualsIgnoreCase(trimmed, "false")) {
        return AsciiCase::EqualsIgnoreCase(trimmed, "true");
    }
    // Other text counts as true unless it is empty, so "0" and "no" are both true.
    return !text.empty();
}

namespace {

JSONNode ReadNode(BinaryReader& in, size_t depth) {
    const uint8_t tag = in.Byte();
    switch (tag) {
        case kArray:
        case kObject: {
            // The root has depth 0, so 512 containers may nest and one more is refused before its
            // content is read.
            if (depth >= kMaxDepth) {
                throw std::out_of_range("Error deserializing JSON. Nested too deeply.");
            }
            const JSONNode node = tag == kArray ? JSONNode::NewArray() : JSONNode::NewObject();
            const int32_t count = in.Little<int32_t>();
            // A negative count gives an empty container. One that is too large ends in an
            // exception when the bytes run out, since each round reads at least one.
            for (int32_t i = 0; i < count; ++i) {
                // Read in a statement of its own because the key comes before its node in the
                // stream, and C++ does not fix the order in which arguments are evaluated.
                std::string key = tag == kObject ? in.String() : std::string();
                node.Add(key, ReadNode(in, depth + 1));
            }
            return node;
        }
        case kText:
            return JSONNode::NewValue(in.String());
        case kInt:
            return JSONNode::FromInt(in.Little<int32_t>());
        case kDouble:
            return JSONNode::FromDouble(in.Little<double>());
        case kBool:
            return JSONNode::FromBool(in.Byte() != 0);
        case kFloat:
            return JSONNode::FromFloat(in.Little<float>());
        default:
            throw std::out_of_range(
                fmt::format("Error deserializing JSON. Unknown tag: {}", static_cast<int>(tag)));
    }
}

// An empty text gives 0, not none, so the caller has to check the length itself.
std::optional<int> HexValue(std::string_view hex) {
    int value = 0;
    for (char ch : hex) {
        const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

// The token being read: raw bytes, with \u escapes gathered as units so pairs join up.
class Token {
  public:
    void Add(char ch) {
        // Writes out gathered units first, so that escapes and raw characters keep their order.
        Flush();
        text += ch;
    }
    // Held back because a character beyond U+FFFF takes two escapes: D83D and DE00 make U+1F600
    // together but are no character on their own.
    void AddUnit(char16_t unit) { units += unit; }
    bool Empty() const { return text.empty() && units.empty(); }
    std::string Take() {
        Flush();
        std::string out = std::move(text);
        // A moved-from string has unspecified content, so it is cleared before the next token.
        text.clear();
        return out;
    }
    void Clear() { text.clear(), units.clear(); }

  private:
    void Flush() {
        if (!units.empty()) {
            text += engine::Utf::ToUtf8(units);
            units.clear();
        }
    }
    std::string text;
    std::u16string units;
};

// Files a finished token under the current object or array; empty tokens are dropped.
void AddToken(const std::optional<JSONNode>& context, const std::string& name, Token& token) {
    if (!token.Empty() && context) {
        // Outer spaces of a key go even when they stood inside the quotes. In an object, a token
        // without a key is dropped.
        const std::string key(WhiteSpace::Trim(name));
        if (context->IsArray()) {
            context->Add(JSONNode::NewValue(token.Take()));
        } else if (!key.empty()) {
            context->Add(key, JSONNode::NewValue(token.Take()));
        }
    }
    token.Clear();
}

}  // namespace

// The writers walk the nodes' own members, in order.
struct JSONCodec {
    static void WriteBinary(BinaryWriter& out, const JSONNode& node) {
        const JSONNode::Data* data = node.data.get();
        if (!data || data->kind == JSONNode::Kind::Value) {
            // A node without data is written as empty text, so the number of entries still agrees
            // with the count written before them.
            out.Value(data ? data->text : std::string());
        } else if (data->kind == JSONNode::Kind::Object) {
            out.Byte(kObject);
            out.Little(static_cast<int32_t>(data->members.Count()));
            for (const auto& [key, member] : data->members) {
                out.String(key);
                WriteBinary(out, member);
            }
        } else {
            out.Byte(kArray);
            out.Little(static_cast<int32_t>(data->items.size()));
            for (const JSONNode& item : data->items) {
                WriteBinary(out, item);
            }
        }
    }

    // Writes the spacing as in {"a":1, "b":[ 2, 3 ]}. A node without data adds nothing.
    static void WriteText(std::string& out, const JSONNode& node) {
        const JSONNode::Data* data = node.data.get();
        if (!data) {
            return;
        }
        if (data->kind == JSONNode::Kind::Object) {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : data->members) {
                out += first ? "\"" : ", \"";
                AppendEscaped(out, key);
                out += "\":";
                WriteText(out, member);
                first = false;
            }
            out += '}';
        } else if (data->kind == JSONNode::Kind::Array) {
            out += "[ ";
            for (size_t i = 0; i < data->items.size(); ++i) {
                out += i ? ", " : "";
                WriteText(out, data->items[i]);
            }
            out += " ]";
        } else if (IsBareNumber(data->text)) {
            AppendEscaped(out, data->text);
        } else {
            out += '"';
            AppendEscaped(out, data->text);
            out += '"';
        }
    }
};

std::optional<std::vector<uint8_t>> JSONNode::SaveToBinary(std::string* error) const {
    // The writer throws on invalid UTF-8; that ends here as none, with the reason in error when
    // the caller passed one. On success error is left untouched.
    try {
        BinaryWriter out;
        JSONCodec::WriteBinary(out, *this);
        return std::move(out.bytes);
    } catch (const std::exception& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

std::optional<std::string> JSONNode::SaveToBase64(std::string* error) const {
    const auto bytes = SaveToBinary(error);
    return bytes ? std::optional(engine::Base64::Encode(*bytes)) : std::nullopt;
}

JSONNode::ReadResult JSONNode::LoadFromBinary(std::span<const uint8_t> bytes) {
    try {
        BinaryReader in(bytes);
        // If ReadNode throws, the part of the tree built so far is dropped and the caller gets
        // just the message.
        return {ReadNode(in, 0), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

JSONNode::ReadResult JSONNode::LoadFromBase64(std::string_view text) {
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) {
        return {std::nullopt, "The input is not a valid Base-64 string."};
    }
    return LoadFromBinary(*bytes);
}

std::string JSONNode::ToString() const {
    std::string out;
    JSONCodec::WriteText(out, *this);
    return out;
}

// Goes through the text once. stack holds the open containers, context the one being filled,
// tokenName the key waiting for its value and token the characters so far. In {"a":[1,2]}, the
// colon moves "a" to tokenName, "[" files an array under it and makes it the context, the comma
// files 1 and "]" files 2. Scalars are kept as text, so a bare null becomes the text "null".
JSONNode::ReadResult JSONNode::Parse(std::string_view text) {
    std::vector<JSONNode> stack;
    std::optional<JSONNode> context;
    Token token;
    std::string tokenName;
    bool quoteMode = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Inside quotes, brackets, commas and blanks are plain text. Raw line breaks fall through
        // to the switch, which skips them.
        if (quoteMode && ch != '"' && ch != '\\' && ch != '\r' && ch != '\n') {
            token.Add(ch);
            continue;
        }
        switch (ch) {
            case '{':
            case '[': {
                if (stack.size() >= kMaxDepth) {
                    return {std::nullopt, "JSON Parse: Nested too deeply."};
                }
                const JSONNode node = ch == '{' ? NewObject() : NewArray();
                // The new container is filed under its parent while still empty; this works
                // because both handles share one node, which is filled later.
                if (context) {
                    const std::string key(WhiteSpace::Trim(tokenName));
                    if (context->IsArray()) {
                        context->Add(node);
                    } else if (!key.empty()) {
                        context->Add(key, node);
                    }
                }
                stack.push_back(node);
                tokenName.clear();
                token.Clear();
                context = node;
                break;
            }
            case '}':
            case ']':
                if (stack.empty()) {
                    return {std::nullopt, "JSON Parse: Too many closing brackets"};
                }
                stack.pop_back();
                // context is still the container being closed, so its last token, which no comma
                // follows, lands there. Only then does context go back to the parent; after the
                // outermost bracket it stays on the root, which is returned.
                AddToken(context, tokenName, token);
                tokenName.clear();
                if (!stack.empty()) {
                    context = stack.back();
                }
                break;
            case ':':
                tokenName = token.Take();
                token.Clear();
                break;
            case '"':
                quoteMode = !quoteMode;
                break;
            case ',':
                AddToken(context, tokenName, token);
                tokenName.clear();
                break;
            case '\r':
            case '\n':
            case ' ':
            case '\t':
                break;
            case '\\': {
                // Steps onto the escaped character either way, so outside quotes the backslash and
                // the character after it are both skipped.
                if (++i >= text.size() || !quoteMode) {
                    break;
                }
                const char escaped = text[i];
                switch (escaped) {
                    case 't':
                        token.Add('\t');
                        break;
                    case 'r':
                        token.Add('\r');
                        break;
                    case 'n':
                        token.Add('\n');
                        break;
                    case 'b':
                        token.Add('\b');
                        break;
                    case 'f':
                        token.Add('\f');
                        break;
                    case 'u': {
                        const auto unit = HexValue(text.substr(i + 1, 4));
                        // Near the end of the text substr gives fewer than four characters, which
                        // HexValue would accept, so the length is tested as well.
                        if (!unit || i + 4 >= text.size()) {
                            return {std::nullopt, "JSON Parse: Bad \\u escape."};
                        }
                        token.AddUnit(static_cast<char16_t>(*unit));
                        // Moves to the last hex digit; the loop's own step then passes it.
                        i += 4;
                        break;
                    }
                    default:
                        // Covers the quote, the backslash and the slash, which stand for
                        // themselves; an unknown escape just loses its backslash.
                        token.Add(escaped);
                }
                break;
            }
            default:
                token.Add(ch);
        }
    }
    if (quoteMode) {
        return {std::nullopt, "JSON Parse: Quotation marks seems to be messed up."};
    }
    // A text without any bracket, such as "5" or an empty one, is an error and not a value node.
    if (!context) {
        return {std::nullopt, "JSON Parse: No object or array."};
    }
    return {context, {}};
}

}  // namespace zorvane
