/*
 * Builds ready-made widgets as small node trees under a given parent. Child() makes the node,
 * Shape() and Words() add a themed graphic to it, and the widget methods combine these, add the
 * behaviour component and connect it to its parts. Colours come from the builder's own looks,
 * while the recorded shades let a later theme switch recolour them. The result is a Built handle
 * on the main component, through which the caller goes on to place and size the widget.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Themed.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <stdexcept>

namespace engine {

namespace {

// A starting size for widgets whose style or arguments give none; the caller is expected to set
// the real one.
constexpr Vector2 UNSIZED{100, 100};

// Stretches over the parent less `left`/`right` units at the sides.
RectTransform& Inset(RectTransform& rect, float left, float right) {
    rect.Stretch();
    rect.SetOffsetMin({left, 0});
    // Negated because it counts from the parent's right edge: 20 becomes -20, which lies 20 units
    // inside.
    rect.SetOffsetMax({-right, 0});
    return rect;
}

}  // namespace

Node& UiBuilder::Child(Node& parent, std::string name, Vector2 size) {
    Node& node = parent.CreateChild(std::move(name));
    RectTransform::Of(node).SetSizeDelta(size);
    return node;
}

Image& UiBuilder::Shape(Node& node, const BoxStyle& style) {
    // Inside this class the bare name Image means the builder method, so the component types need
    // `engine::`.
    auto& image = node.AddComponent<engine::Image>();
    Themed::Paint(image, style.color, looks.colors);
    image.radius = style.radius;
    image.outline = style.outline;
    return image;
}

Image& UiBuilder::Decoration(Node& parent, std::string name, Vector2 size, const BoxStyle& style) {
    engine::Image& image = Shape(Child(parent, std::move(name), size), style);
    // Pointer hits pass through to the widget underneath, so a check mark or border doesn't
    // swallow its clicks.
    image.raycastTarget = false;
    return image;
}

Built<RectTransform> UiBuilder::Box(Node& parent, std::string name) {
    return Built(RectTransform::Of(Child(parent, std::move(name), UNSIZED)));
}

Built<Image> UiBuilder::Panel(Node& parent, std::string name, const BoxStyle& style) {
    return Built(Shape(Child(parent, std::move(name), UNSIZED), style));
}

Built<Image> UiBuilder::Image(Node& parent, std::string name, TextureRef texture, Color tint) {
    // The tint is a fixed colour rather than a tone, so a theme switch leaves the picture alone.
    auto built = Panel(parent, std::move(name), {tint});
    built->texture = std::move(texture);
    return built;
}

Built<Text> UiBuilder::Words(Node& node, const UiText& text, const TextStyle& style) {
    auto& label = node.AddComponent<engine::Text>();
    FontLibrary& fonts = FontLibrary::Shared();
    label.settings = style.settings;
    // Must follow the copy of the settings, which would overwrite the font. A style that names a
    // language takes that language's label font; the others go by role.
    label.settings.font =
        style.language.empty() ? fonts.Role(style.role) : fonts.LabelFont(style.language);
    label.text = text.Shown(label.settings.richText);
    // Keyed text comes from a lookup by key; anything else is marked as verbatim.
    label.isVerbatim = !text.IsKeyed();
    Themed::Paint(label, style.color, looks.colors);
    label.colorGradient = style.gradient;
    label.shadow = style.shadow;
    label.outline = style.outline;
    label.raycastTarget = false;
    return Built(label);
}

Built<Text> UiBuilder::Label(Node& parent, UiText text, const TextStyle& style) {
    // Read before `text` is used further: a keyed label's node name derives from its key, and
    // verbatim ones share "Label".
    std::string name = text.IsKeyed() ? UiText::NodeName(text.Key()) : "Label";
    return Words(Child(parent, std::move(name), UNSIZED), text, style);
}

Built<Text> UiBuilder::Label(Node& parent, std::string name, UiText verbatim,
                             const TextStyle& style) {
    if (verbatim.IsKeyed()) {
        // A mistake in the calling code, reported before any node is made.
        throw std::logic_error("the label " + name + " is keyed: it is named after its key");
    }
    return Words(Child(parent, std::move(name), UNSIZED), verbatim, style);
}

Built<Button> UiBuilder::Button(Node& parent, std::string name, UiText text,
                                const ButtonStyle& style) {
    // Face and button share one node, and the label covers it without taking hits, so a press
    // anywhere lands on the face.
    engine::Image& face = Shape(Child(parent, std::move(name), style.size), style.face);
    auto& button = face.node().AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    button.colors.fadeDuration = style.fadeDuration;
    Label(face.node(), std::move(text), style.label).Stretch();
    return Built(button);
}

Built<Toggle> UiBuilder::Toggle(Node& parent, std::string name, UiText text,
                                const ToggleStyle& style) {
    engine::Image& face = Shape(Child(parent, std::move(name), style.size), style.face);
    engine::Image& box = Decoration(face.node(), "Box", {style.boxSize, style.boxSize}, style.box);
    RectTransform& boxRect = RectTransform::Of(box.node());
    // Anchored to the middle of the face's left edge, so the box stays `boxInset` from that side
    // whatever the toggle's width.
    boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    boxRect.SetAnchoredPosition({style.boxInset, 0});
    engine::Image& check =
        Decoration(box.node(), "Check", {style.checkSize, style.checkSize}, style.check);
    Inset(Label(face.node(), std::move(text), style.label).rect(), style.labelLeft,
          style.labelRight);
    auto& toggle = face.node().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.graphic = &check;
    // Only the direct parent is searched, so toggles nested deeper need SetGroup() from the
    // caller. A new toggle is off, so joining doesn't disturb the one that is on.
    if (auto* group = parent.GetComponent<engine::ToggleGroup>()) {
        toggle.SetGroup(group);
    }
    return Built(toggle);
}

Built<ToggleGroup> UiBuilder::ToggleGroup(Node& parent, std::string name) {
    return Built(Child(parent, std::move(name), UNSIZED).AddComponent<engine::ToggleGroup>());
}

// The track is the root and carries the slider. Fill and handle each sit in an area of their own,
// and the slider is given their rects to move.
Built<Slider> UiBuilder::Slider(Node& parent, std::string name, SliderRange range,
                                const SliderStyle& style) {
    engine::Image& track = Shape(Child(parent, std::move(name), style.size), style.track);
    auto& slider = track.node().AddComponent<engine::Slider>();
    Node& fillArea = Child(track.node(), "Fill Area", {});
    RectTransform::Of(fillArea).Stretch();
    engine::Image& fill = Decoration(fillArea, "Fill", {}, style.fill);
    Node& handleArea = Child(track.node(), "Handle Area", {});
    // The handle's area is shorter than the track at both ends: an inset of 35 takes 70 off its
    // width.
    Inset(RectTransform::Of(handleArea), style.handleInset, style.handleInset);
    engine::Image& handle = Decoration(handleArea, "Handle", style.handleSize, style.handle);
    // A child of the handle, so it moves along with it.
    Decoration(handle.node(), "Ring", {style.ringSize, style.ringSize}, style.ring);
    slider.fillRect = &RectTransform::Of(fill.node());
    slider.handleRect = &RectTransform::Of(handle.node());
    slider.SetTargetGraphic(&handle);
    slider.SetRange(range.min, range.max);
    slider.SetWholeNumbers(range.wholeNumbers);
    // Set last, after the range and whole-number mode it has to fit, and without telling
    // listeners, since building is not a change by the user.
    slider.SetValueWithoutNotify(range.value);
    return Built(slider);
}

Built<InputField> UiBuilder::InputField(Node& parent, std::string name, UiText placeholder,
                                        const InputStyle& style) {
    engine::Image& frame = Shape(Child(parent, std::move(name), style.size), style.frame);
    RectTransform::Of(Decoration(frame.node(), "Border", {}, style.border).node()).Stretch();
    auto& field = frame.node().AddComponent<engine::InputField>();
    field.SetTargetGraphic(&frame);
    auto text = Label(frame.node(), "Text", UiText::Verbatim(""), style.text);
    Inset(text.rect(), style.textInset, style.textInset);
    // The field keeps pointers to the labels made here: one shows what is typed, the other the
    // hint.
    field.textComponent = &*text;
    field.caretRect =
        &RectTransform::Of(Decoration(text.node(), "Caret", style.caretSize, {style.caret}).node());
    // The overload that takes a name throws on keyed text, so a keyed hint must go through the
    // other one. Only the branch taken moves `placeholder`.
    auto hint = placeholder.IsKeyed()
                    ? Label(frame.node(), std::move(placeholder), style.placeholder)
                    : Label(frame.node(), "Placeholder", std::move(placeholder), style.placeholder);
    // The same insets as the text, so the hint stands where typing will appear.
    Inset(hint.rect(), style.textInset, style.textInset);
    field.placeholder = &*hint;
    return Built(field);
}

Built<ScrollRect> UiBuilder::ScrollView(Node& parent, std::string name, const BoxStyle& style) {
    engine::Image& view = Shape(Child(parent, std::move(name), UNSIZED), style);
    // Clips the content to the view's shape.
    view.node().AddComponent<Mask>();
    auto& scroll = view.node().AddComponent<ScrollRect>();
    RectTransform& content = RectTransform::Of(Child(view.node(), "Content", {}));
    // Spans the view's width along its top edge. With the pivot on top as well, added height
    // extends downwards and the start of the content stays in place. It begins with no height; the
    // caller fills and sizes it.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({});
    scroll.content = &content;
    return Built(scroll);
}

Built<RecyclingList> UiBuilder::List(Node& parent, std::string name, const BoxStyle& style) {
    engine::Image& view = Shape(Child(parent, std::move(name), UNSIZED), style);
    view.node().AddComponent<Mask>();
    auto& list = view.node().AddComponent<RecyclingList>();
    // The list has a scroll of its own, so no content node is made here; it is limited to vertical
    // movement.
    list.Scroll().horizontal = false;
    return Built(list);
}

Built<TabGroup> UiBuilder::Tabs(Node& parent, std::string name) {
    // A bare container over the whole parent, without a graphic; tab buttons and pages become its
    // children.
    Node& node = Child(parent, std::move(name), {});
    RectTransform::Of(node).Stretch();
    return Built(node.AddComponent<TabGroup>());
}

// Makes the button and its colouring only. It becomes a tab when Page() adds it to the group
// together with its page.
Built<Button> UiBuilder::TabButton(TabGroup& tabs, UiText text, const TabStyle& style) {
    auto button = Button(tabs.node(), "Tab", std::move(text), style.button);
    // The face keeps its own colour for the current tab; a press or hover only tints it.
    tabs.onTabChanged.Add([&tabs, face = Ref<Graphic>(button->targetGraphic()),
                           node = Ref<Node>(button.node()), normal = style.button.face.color,
                           selected = style.selected](int current) {
        // Both are weak references, so a tab destroyed before the group is skipped.
        if (face && node) {
            // Uses the theme current at the time of the change, not the builder's looks. The index
            // is looked up on each call because the button has none until Page() has run. Painting
            // also records the shade, so a theme switch keeps the selected tab distinct.
            Themed::Paint(*face, tabs.TabOf(*node) == current ? selected : normal);
        }
    });
    return button;
}

Built<RectTransform> UiBuilder::Page(TabGroup& tabs, engine::Button& button, std::string name) {
    Node& page = Child(tabs.node(), std::move(name), {});
    RectTransform::Of(page).Stretch();
    // Pairs the button with the page it opens; the order of these calls sets the order of the
    // tabs.
    tabs.AddTab(button, &page);
    return Built(RectTransform::Of(page));
}

Built<HorizontalLayoutGroup> UiBuilder::Row(Node& parent, std::string name, float spacing) {
    // The group sits on the node it arranges, so whatever the caller adds under this node is lined
    // up by it. Children are gathered around the centre, not the left edge.
    auto& row = Child(parent, std::move(name), UNSIZED).AddComponent<HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childAlignment = TextAnchor::MiddleCenter;
    return Built(row);
}

Built<VerticalLayoutGroup> UiBuilder::Column(Node& parent, std::string name, float spacing) {
    // The vertical counterpart of Row(), with `spacing` between children from top to bottom.
    auto& column = Child(parent, std::move(name), UNSIZED).AddComponent<VerticalLayoutGroup>();
    column.spacing = spacing;
    column.childAlignment = TextAnchor::MiddleCenter;
    return Built(column);
}

Built<GridLayoutGroup> UiBuilder::Grid(Node& parent, std::string name, Vector2 cellSize,
                                       Vector2 spacing) {
    auto& grid = Child(parent, std::move(name), UNSIZED).AddComponent<GridLayoutGroup>();
    // One size for all cells, unlike Row() and Column(), which take no child size; `spacing` has a
    // separate value for each axis.
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.childAlignment = TextAnchor::MiddleCenter;
    return Built(grid);
}

}  // namespace engine
