#pragma once

#include "engine/ui/Built.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiText.h"

#include <string>

namespace engine {

class Button;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class InputField;
class RecyclingList;
class ScrollRect;
class Slider;
class TabGroup;
class Text;
class Toggle;
class ToggleGroup;
class VerticalLayoutGroup;

// What a slider starts with.
struct SliderRange {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
};

// Builds the widgets of a screen, one call each, drawn by code in the theme's styles (the current
// theme unless another is given). Every call makes a child of `parent` with the given name, sized
// by its style, at the parent's centre; the returned Built<T> places it and keeps references:
//     UiBuilder ui;
//     ui.Button(page, "Start", {"start", "Start"}).At({0, 500}).Into(screen.start);
//     ui.Slider(page, "Volume", {.max = 100, .value = 50, .wholeNumbers = true}).Into(volume);
// Texts come with their key where the widget is built (UiText); a keyed label's node is named
// after its key. Each call takes an optional style last; without it the theme's named style is
// used. Colours that name a tone follow a later switch of theme (Themed).
class UiBuilder {
  public:
    UiBuilder() : UiBuilder(Theme::Current()) {}
    explicit UiBuilder(const Theme& theme) : looks(theme) {}
    const Theme& theme() const { return looks; }

    // An empty rectangle to group or place children.
    Built<RectTransform> Box(Node& parent, std::string name);
    Built<engine::Image> Panel(Node& parent, std::string name) {
        return Panel(parent, std::move(name), looks.panel);
    }
    Built<engine::Image> Panel(Node& parent, std::string name, const BoxStyle& style);
    // A picture: the texture's rectangle, tinted.
    Built<engine::Image> Image(Node& parent, std::string name, TextureRef texture,
                               Color tint = Color::White());
    // Named after its key; a verbatim one "Label".
    Built<engine::Text> Label(Node& parent, UiText text) {
        return Label(parent, std::move(text), looks.body);
    }
    Built<engine::Text> Label(Node& parent, UiText text, const TextStyle& style);
    // Verbatim words under a name of their own (a keyed text is named after its key, so here it
    // is refused).
    Built<engine::Text> Label(Node& parent, std::string name, UiText verbatim) {
        return Label(parent, std::move(name), std::move(verbatim), looks.body);
    }
    Built<engine::Text> Label(Node& parent, std::string name, UiText verbatim,
                              const TextStyle& style);

    Built<engine::Button> Button(Node& parent, std::string name, UiText text) {
        return Button(parent, std::move(name), std::move(text), looks.primaryButton);
    }
    Built<engine::Button> Button(Node& parent, std::string name, UiText text,
                                 const ButtonStyle& style);
    // Joins the toggle group on `parent`, if it has one.
    Built<engine::Toggle> Toggle(Node& parent, std::string name, UiText text) {
        return Toggle(parent, std::move(name), std::move(text), looks.toggle);
    }
    Built<engine::Toggle> Toggle(Node& parent, std::string name, UiText text,
                                 const ToggleStyle& style);
    Built<engine::ToggleGroup> ToggleGroup(Node& parent, std::string name);
    Built<engine::Slider> Slider(Node& parent, std::string name, SliderRange range = {}) {
        return Slider(parent, std::move(name), range, looks.slider);
    }
    Built<engine::Slider> Slider(Node& parent, std::string name, SliderRange range,
                                 const SliderStyle& style);
    // With the placeholder shown while the field is empty; what the player types is verbatim.
    Built<engine::InputField> InputField(Node& parent, std::string name, UiText placeholder) {
        return InputField(parent, std::move(name), std::move(placeholder), looks.input);
    }
    Built<engine::InputField> InputField(Node& parent, std::string name, UiText placeholder,
                                         const InputStyle& style);

    // A masked viewport on a panel, with a "Content" child to fill (anchored at the top).
    Built<ScrollRect> ScrollView(Node& parent, std::string name) {
        return ScrollView(parent, std::move(name), looks.panel);
    }
    Built<ScrollRect> ScrollView(Node& parent, std::string name, const BoxStyle& style);
    // A masked recycling list on a panel, scrolling vertically; the caller sets its data source.
    Built<RecyclingList> List(Node& parent, std::string name) {
        return List(parent, std::move(name), looks.panel);
    }
    Built<RecyclingList> List(Node& parent, std::string name, const BoxStyle& style);

    // Tabs: each a button made with TabButton and a page made with Page. A tab's button shows
    // the style's selected colour while its tab is the current one.
    Built<TabGroup> Tabs(Node& parent, std::string name);
    Built<engine::Button> TabButton(TabGroup& tabs, UiText text) {
        return TabButton(tabs, std::move(text), looks.tab);
    }
    Built<engine::Button> TabButton(TabGroup& tabs, UiText text, const TabStyle& style);
    // The page of the tab whose button is `button`, covering the group unless placed.
    Built<RectTransform> Page(TabGroup& tabs, engine::Button& button, std::string name = "Page");

    // Layout groups: children in a row, a column or a grid, centred.
    Built<HorizontalLayoutGroup> Row(Node& parent, std::string name, float spacing = 0);
    Built<VerticalLayoutGroup> Column(Node& parent, std::string name, float spacing = 0);
    Built<GridLayoutGroup> Grid(Node& parent, std::string name, Vector2 cellSize,
                                Vector2 spacing = {});

  private:
    Node& Child(Node& parent, std::string name, Vector2 size);
    Built<engine::Text> Words(Node& node, const UiText& text, const TextStyle& style);
    engine::Image& Shape(Node& node, const BoxStyle& style);
    engine::Image& Decoration(Node& parent, std::string name, Vector2 size, const BoxStyle& style);

    const Theme& looks;
};

}  // namespace engine
