#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What a widget says: a text of the program's interface texts, by its key, with the English
// words shown until the texts are written in the player's language; or words shown as they
// stand (a number, a name, a symbol, the player's own text), which nothing translates.
//     ui.Button(card, "MenuButton", {"menu", "Menu"});
//     ui.Label(card, "Score", UiText::Verbatim("0"), looks.value);
// A keyed label's node is named after its key (NodeName), which is how the texts find it.
class UiText {
  public:
    UiText(std::string key, std::string english) : key(std::move(key)), words(std::move(english)) {}
    static UiText Verbatim(std::string words) { return UiText({}, std::move(words)); }

    bool IsKeyed() const { return !key.empty(); }
    const std::string& Key() const { return key; }
    // The words a label shows when built: the key's text in the interface's language when the
    // program installed its texts and has one, else the English (or verbatim) words.
    std::string Shown(bool richText) const;

    // "text_uitext_<key>".
    static std::string NodeName(std::string_view key);
    // The key a node name carries: exactly three parts split on "_", the first two "text" and
    // "uitext" in any case; else the empty text.
    static std::string_view KeyOf(std::string_view nodeName);

    // The program's interface texts: a key's text in the current language, or empty. Unset, a
    // label shows its English words.
    using Texts = std::function<std::string(std::string_view key, bool richText)>;
    static void UseTexts(Texts texts);

  private:
    std::string key;
    std::string words;
};

}  // namespace engine
