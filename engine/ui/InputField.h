#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class RectTransform;
class Text;
struct KeyRecord;

// An editable text box. A click focuses it; while focused it takes the frame's typed text and
// editing keys (arrows, Home, End, Backspace, Delete, Return, Escape, Ctrl+V to paste from the
// Clipboard). Every way in — typing, pasting, SetText — keeps to the content type and the
// character limit (UTF-16 units, as the limit is counted elsewhere; a character is never cut in
// half). The placeholder shows while the text is empty; the text shows as typed (no rich text).
// Return ends the edit on a single line (and with MultiLineSubmit), Escape ends it restoring
// the text it started with; both, and losing the focus, raise onEndEdit.
class InputField : public Selectable, public PointerClickHandler {
  public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // A thin rect under the text component, shown at the caret while focused.
    Ref<RectTransform> caretRect;
    float caretWidth = 3;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    char asteriskChar = '*';
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // 0 for no limit; lowering it cuts the text.
    int characterLimit() const { return limit; }
    void SetCharacterLimit(int units);
    bool multiLine() const { return lineType != LineType::SingleLine; }

    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret in UTF-16 units from the start.
    size_t caretPosition() const;
    void MoveTextEnd();

    // Puts text at the caret as if typed, keeping only what the rules allow.
    void Insert(std::string_view typed);
    void Paste();

    void OnPointerClick(PointerEvent& event) override;
    void SelectionChanged() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    // The part of `typed` that may go in at the caret.
    std::string Accepted(std::string_view typed) const;
    bool Allows(char32_t c, const std::string& before, const std::string& after) const;
    void Key(const KeyRecord& key);
    void Erase(bool forward);
    void Commit(std::string next, bool notify);
    void ShowText();
    void PlaceCaret();

    std::string value;
    std::string original;  // the text when the edit began
    size_t caret = 0;      // byte offset into value
    int limit = 0;
    bool focused = false;
};

}  // namespace engine
