/*
 * Edits one UTF-8 string through a caret counted in bytes. Text set from code is rebuilt by
 * Commit, typed and pasted text goes in at the caret through Insert, and both filter each
 * character with Allows. After a change ShowText updates the label, the placeholder and the caret
 * mark, and then onValueChanged may fire. Activation remembers the text for Escape to restore;
 * Update feeds keys and typed text in while focused, and deactivation raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// The byte length of the UTF-8 sequence starting at `at`.
size_t SequenceLength(const std::string& s, size_t at) {
    // Starts past the lead byte and runs over continuation bytes (10xxxxxx), so "é" gives 2.
    size_t end = at + 1;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end - at;
}

// Steps back over continuation bytes to the lead byte, so the caret moves by whole characters; at
// 0 it stays.
size_t PreviousStart(const std::string& s, size_t at) {
    if (at == 0) {
        return 0;
    }
    size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
        --start;
    }
    return start;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    Commit(std::string(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Commit(std::string(text), false);
}

void InputField::SetCharacterLimit(int units) {
    // Zero or less means no limit. Setting the text again cuts a value that is now too long, and
    // notifies if it changed.
    limit = std::max(0, units);
    SetText(value);
}

void InputField::Commit(std::string next, bool notify) {
    // The rules apply to text set from code too: keep what could have been typed, in order.
    std::string kept;
    for (char32_t c : Utf::CodePoints(Utf::Sanitize(next))) {
        std::string one = Utf::FromCodePoint(c);
        // Stops instead of skipping: with limit 3, "ab", an emoji and "c" give "ab", because the
        // emoji needs two UTF-16 units and "c" must not slip in after the gap.
        if (limit > 0 &&
            Utf::Utf16Length(kept) + Utf::Utf16Length(one) > static_cast<size_t>(limit)) {
            break;
        }
        if (Allows(c, kept, {})) {
            kept += one;
        }
    }
    const bool changed = kept != value;
    value = std::move(kept);
    caret = std::min(caret, value.size());
    // The clamped caret may now point inside a multi-byte character of the new text; it then goes
    // to the end.
    if (caret < value.size() && (static_cast<unsigned char>(value[caret]) & 0xC0) == 0x80) {
        caret = value.size();
    }
    ShowText();
    if (changed && notify) {
        onValueChanged.Invoke(value);
    }
}

bool InputField::Allows(char32_t c, const std::string& before, const std::string& after) const {
    if (c == '\n') {
        return multiLine();
    }
    // Other control characters are refused for each content type; a tab goes on to the type's own
    // rule.
    if (c < ' ' && c != '\t') {
        return false;
    }
    const bool atStart = before.empty();
    const std::string whole = before + after;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::IntegerNumber:
            // One minus, only at the very start: with "-5" and the caret at 0, a second one is
            // refused.
            return IsDigit(c) || (c == '-' && atStart && whole.find('-') == std::string::npos);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && atStart && whole.find('-') == std::string::npos) ||
                   (c == '.' && whole.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name:
            // Characters beyond ASCII all pass; a space may not come first or follow another
            // space.
            return IsAsciiLetter(c) || c > 0x7F || c == '\'' ||
                   (c == ' ' && !atStart && before.back() != ' ');
        case ContentType::EmailAddress:
            if (IsAsciiLetter(c) || IsDigit(c)) {
                return true;
            }
            if (c == '@') {
                return whole.find('@') == std::string::npos;
            }
            if (c == '.') {
                return !atStart && before.back() != '.';
            }
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
    }
    return false;
}

std::string InputField::Accepted(std::string_view typed) const {
    // `before` grows with each accepted character, so the next is judged in its final place:
    // "1.2.3" into an empty decimal field gives "1.23".
    std::string before = value.substr(0, caret);
    const std::string after = value.substr(caret);
    // Text after the caret counts towards the limit too.
    size_t units = Utf::Utf16Length(value);
    std::string accepted;
    for (char32_t c : Utf::CodePoints(Utf::Sanitize(typed))) {
        if (c == '\r') {
            continue;  // CR LF and CR alone become one line break
        }
        std::string one = Utf::FromCodePoint(c);
        const size_t width = Utf::Utf16Length(one);
        if (limit > 0 && units + width > static_cast<size_t>(limit)) {
            break;
        }
        if (Allows(c, before, after)) {
            accepted += one;
            before += one;
            units += width;
        }
    }
    return accepted;
}

void InputField::Insert(std::string_view typed) {
    std::string normalised(typed);
    // "a\r\nb\rc" becomes "a\nb\nc": the CR of a pair is dropped, a lone one is replaced.
    for (size_t at = 0; (at = normalised.find('\r', at)) != std::string::npos;) {
        const bool pair = at + 1 < normalised.size() && normalised[at + 1] == '\n';
        normalised.replace(at, 1, pair ? "" : "\n");
    }
    std::string accepted = Accepted(normalised);
    if (accepted.empty()) {
        return;
    }
    std::string next = value;
    next.insert(caret, accepted);
    // Moves past the new text before ShowText, which places the caret mark.
    caret += accepted.size();
    value.swap(next);  // already checked piece by piece
    ShowText();
    onValueChanged.Invoke(value);
}

void InputField::Paste() {
    Insert(Clipboard::GetText());
}

void InputField::Erase(bool forward) {
    size_t from = forward ? caret : PreviousStart(value, caret);
    size_t to =
        forward ? (caret < value.size() ? caret + SequenceLength(value, caret) : caret) : caret;
    // Backspace at the start or Delete at the end changes nothing, so no event is raised.
    if (from == to) {
        return;
    }
    value.erase(from, to - from);
    caret = from;
    ShowText();
    onValueChanged.Invoke(value);
}

size_t InputField::caretPosition() const {
    // Bytes to UTF-16 units: after a leading "é" the byte caret is 2 and this gives 1.
    return Utf::Utf16Length(std::string_view(value).substr(0, caret));
}

void InputField::MoveTextEnd() {
    caret = value.size();
}

void InputField::ActivateInputField() {
    // A second activation must not replace `original`, the text Escape brings back.
    if (focused || !IsInteractable()) {
        return;
    }
    focused = true;
    original = value;
    caret = value.size();
    PlaceCaret();
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused = false;
    PlaceCaret();
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(PointerEvent&) {
    ActivateInputField();
}

void InputField::SelectionChanged() {
    Selectable::SelectionChanged();
    const auto* events = EventSystem::current();
    // Editing ends once another node, or none, is selected.
    if (focused && events && events->currentSelected() != &node()) {
        DeactivateInputField();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Key(const KeyRecord& key) {
    switch (key.key) {
        case Key::Backspace:
            Erase(false);
            break;
        case Key::Delete:
            Erase(true);
            break;
        case Key::Left:
            caret = PreviousStart(value, caret);
            break;
        case Key::Right:
            caret = caret < value.size() ? caret + SequenceLength(value, caret) : caret;
            break;
        case Key::Home:
            caret = 0;
            break;
        case Key::End:
            caret = value.size();
            break;
        case Key::V:
            if (key.control) {
                Paste();
            }
            break;
        case Key::Return:
            if (lineType == LineType::MultiLineNewline) {
                Insert("\n");
            } else {
                DeactivateInputField();
            }
            break;
        case Key::Escape:
            // Restored first, so onEndEdit hands over the original text.
            SetText(original);
            DeactivateInputField();
            break;
        default:
            break;
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!focused) {
        PlaceCaret();  // a caret given after the edit ended, or before any
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    for (const KeyRecord& key : Input::keyPresses()) {
        // Return, Escape or a listener can end the edit midway; the remaining keys and the typed
        // text are then dropped.
        if (!focused) {
            return;
        }
        Key(key);
    }
    if (focused && !Input::inputString().empty()) {
        Insert(Input::inputString());
    }
    // Arrow, Home and End keys move the caret without calling ShowText, so the mark is placed
    // here.
    PlaceCaret();
}

void InputField::ShowText() {
    if (Text* label = textComponent.Get()) {
        // Typed markup shows as plain characters, which keeps label positions in step with the
        // value.
        label->settings.richText = false;
        label->text = contentType == ContentType::Password
                          ? std::string(Utf::CodePoints(value).size(), asteriskChar)
                          : value;
    }
    if (Text* hint = placeholder.Get()) {
        hint->SetEnabled(value.empty());
    }
    PlaceCaret();
}

void InputField::PlaceCaret() {
    RectTransform* mark = caretRect.Get();
    Text* label = textComponent.Get();
    if (!mark || !label) {
        return;
    }
    mark->node().SetActive(focused);
    if (!focused) {
        return;
    }
    // The label shows one asterisk per character of a password.
    size_t shown = contentType == ContentType::Password
                       ? Utf::CodePoints(std::string_view(value).substr(0, caret)).size()
                       : caret;
    Rect at = label->CaretRect(shown);
    mark->SetAnchors({0, 1}, {0, 1});
    mark->SetPivot({0, 1});
    mark->SetSizeDelta({caretWidth, at.height});
    // Centres the mark on the caret: x 40 and width 2 give 39. The anchor is the parent's top-left
    // corner with y up, so y is negated.
    mark->SetAnchoredPosition({at.x - caretWidth / 2, -at.y});
}

}  // namespace engine
