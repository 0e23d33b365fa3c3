/*
 * Checks text entry from pasting and typing through to the shown text and the caret. The fixture
 * builds a field with a text and a hint below it and records the change and end-of-edit callbacks.
 * Type feeds one frame of keys and characters, which the field takes only while focused, by a tap
 * or ActivateInputField. Caret tests also install fixed-width fonts, so that expected positions
 * can be worked out by hand.
 */
#include "WidgetScene.h"

#include "engine/ui/Clipboard.h"
#include "engine/ui/FixedAdvanceFontBackend.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class InputFieldTest : public zvtest::WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        Clipboard::UseMemory();
        Node& node = Box(*canvas, {0, 0}, {300, 60}, "field");
        field = &node.AddComponent<InputField>();
        field->textComponent = &Box(node, {0, 0}, {280, 50}, "text").AddComponent<Text>();
        field->placeholder = &Box(node, {0, 0}, {280, 50}, "hint").AddComponent<Text>();
        field->placeholder->text = "<i>Paste here</i>";
        // Both listeners write into members of the fixture, so they must not run after those
        // members are gone; TearDown ends the edit first for that reason.
        field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
    }
    void TearDown() override {
        // A field still focused ends its edit when the scene goes, which outlives `ends`.
        field->DeactivateInputField();
        Clipboard::UseMemory();
        WidgetScene::TearDown();
    }
    // Sends text and keys in the same single frame. The field handles the keys before the text, so
    // a test that needs the opposite order must call this twice.
    void Type(std::string text, std::vector<KeyRecord> keys = {}) {
        InputFrame input;
        input.text = std::move(text);
        input.keys = std::move(keys);
        Frame(input);
    }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, PasteKeepsToTheLimitWithoutSplittingCharacters) {
    // The limit counts UTF-16 units, and 0 means no limit. In "ab漢😀cd" the first three characters
    // take 3 units and the emoji 2, so a limit of 5 ends after the emoji. With 4 the emoji does
    // not fit and the paste stops there; the later "c" is not pulled forward into the free unit.
    // Line breaks vanish in a single-line field, while a multi-line field turns "\r\n" and a lone
    // "\r" into one "\n".
    struct Case {
        int limit;
        InputField::LineType lines;
        std::string clipboard;
        std::string expected;
    } cases[] = {
        {5, InputField::LineType::SingleLine, "ab漢😀cd", "ab漢😀"},  // the emoji is two units
        {4, InputField::LineType::SingleLine, "ab漢😀cd", "ab漢"},   // never half an emoji
        {0, InputField::LineType::SingleLine, "one\r\ntwo\nthree", "onetwothree"},
        {0, InputField::LineType::MultiLineNewline, "one\r\ntwo\rthree", "one\ntwo\nthree"},
        {3, InputField::LineType::SingleLine, "", ""},
    };
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->SetCharacterLimit(c.limit);
        field->lineType = c.lines;
        Clipboard::SetText(c.clipboard);
        field->Paste();
        EXPECT_EQ(field->text(), c.expected) << c.clipboard;
    }

    // Pasting at the caret, into what room is left.
    field->SetCharacterLimit(6);
    field->SetText("abcd");
    field->ActivateInputField();
    // The caret starts at the end, 4, and two steps left bring it to 2. Four of six units are
    // used, so only "XY" of the clipboard fits, and the caret lands behind it at 4.
    Type("", {{Key::Left}, {Key::Left}});
    Clipboard::SetText("XYZ");
    Type("", {{Key::V, true, false, true}});
    EXPECT_EQ(field->text(), "abXYcd");
    EXPECT_EQ(field->caretPosition(), 4u);
    EXPECT_EQ(field->textComponent->text, "abXYcd");
    EXPECT_FALSE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, TypingIsFilteredByContentTypeAndLimit) {
    // Characters are judged one by one against the text accepted so far. A minus counts only at
    // the start of a number, a decimal takes one point, and an email address drops a second "@"
    // and a dot that follows a dot. Refused characters are skipped and typing goes on after them.
    struct Case {
        InputField::ContentType type;
        std::string typed;
        std::string expected;
    } cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a-3.5", "-1235"},
        {InputField::ContentType::DecimalNumber, "1.2.3-", "1.23"},
        {InputField::ContentType::Pin, "12-34", "1234"},
        {InputField::ContentType::Alphanumeric, "a b_1漢", "ab1"},
        {InputField::ContentType::EmailAddress, "a..b@c@d", "a.b@cd"},
        {InputField::ContentType::Standard, "かな漢字 ok", "かな漢字 ok"},
    };
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.typed;
        // Ends the edit so that the next case starts with a fresh one under its own content type.
        field->DeactivateInputField();
    }

    field->contentType = InputField::ContentType::Password;
    field->SetCharacterLimit(3);
    field->SetText("secret");  // set from code: cut to the limit as well
    EXPECT_EQ(field->text(), "sec");
    // The stars exist only in the shown text; text() still returns the real characters.
    EXPECT_EQ(field->textComponent->text, "***");
}

TEST_F(InputFieldTest, EditingFromAClickToTheEndOfTheEdit) {
    EXPECT_TRUE(field->placeholder->enabled());
    Type("ignored");  // not focused
    EXPECT_EQ(field->text(), "");

    Tap({270, 480});
    ASSERT_TRUE(field->isFocused());
    // The backspace meets an empty field and changes nothing. The three characters then arrive as
    // one change, which is why the list of changes below has a single entry for them.
    Type("日本x", {{Key::Backspace}});  // keys first, then the typed text
    Type("", {{Key::Backspace}});
    EXPECT_EQ(field->text(), "日本");
    Type("", {{Key::Return}});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"日本x", "日本"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"日本"}));

    // Escape puts back the text the edit began with; tapping elsewhere also ends an edit.
    Tap({270, 480});
    Type("語");
    // Escape ends the edit as well, so the end callback gets the restored "日本" as its second
    // entry; the third comes from the tap outside the field.
    Type("", {{Key::Escape}});
    EXPECT_EQ(field->text(), "日本");
    Tap({270, 480});
    Type("語");
    Tap({270, 900});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"日本", "日本", "日本語"}));
}

}  // namespace

// Text measured with exact fixed advances while it lives.
struct FixedFonts {
    // Registers one face under the interface role and then makes the library the one that Text
    // uses. The pointer refers to this object's own member, so the object must stay in place while
    // it is installed.
    FixedFonts() {
        fonts.SetBackend(std::make_shared<FixedAdvanceFontBackend>());
        FontFace face;
        face.path = "fixed";
        fonts.SetRole(FontRole::Ui, fonts.AddFont("ui", {fonts.AddFace(face)}));
        Text::UseFonts(&fonts);
    }
    // The destructor body runs before the members are destroyed, so Text lets go of the library
    // while it still exists.
    ~FixedFonts() { Text::UseFonts(nullptr); }
    FontLibrary fonts;
};

// The field's text rect starts at screen x 130; fixed advances: 18 for ASCII, 36 for a kanji.
TEST_F(InputFieldTest, CaretStandsAtTheTextPositionWhileFocused) {
    FixedFonts fixed;
    field->textComponent->settings.font = fixed.fonts.Role(FontRole::Ui);
    Node& mark = field->textComponent->node().CreateChild("caret");
    field->caretRect = &RectTransform::Of(mark);
    auto caretX = [&] { return RectTransform::Of(mark).ScreenRect().Center().x; };
    Frame();
    EXPECT_FALSE(mark.activeSelf());
    Tap({270, 480});
    ASSERT_TRUE(mark.activeSelf());
    EXPECT_NEAR(caretX(), 130, 0.01);
    // Two letters and a kanji advance 18 + 18 + 36 = 72. The step left crosses the whole kanji and
    // leaves 36.
    Type("ab漢");
    EXPECT_NEAR(caretX(), 130 + 72, 0.01);
    Type("", {{Key::Left}});
    EXPECT_NEAR(caretX(), 130 + 36, 0.01);
    EXPECT_GT(RectTransform::Of(mark).ScreenRect().height, 30) << "as tall as the line";

    field->textComponent->settings.align = TextAlign::Right;  // the line ends at 410
    Type("", {{Key::End}});
    EXPECT_NEAR(caretX(), 410, 0.01);
    field->DeactivateInputField();
    EXPECT_FALSE(mark.activeSelf());
}
