#include "app/DemoScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <fmt/format.h>
#include <cmath>

namespace zorvane {

namespace {

using namespace engine;

constexpr Color INK{0.12f, 0.12f, 0.16f};
constexpr Color PANEL{0.98f, 0.97f, 0.94f};
constexpr Color ACCENT{0.95f, 0.45f, 0.35f};
constexpr Color QUIET{0.82f, 0.8f, 0.76f};
constexpr int LIST_ROWS = 2200;

// Keeps the demo moving: a turning tile, a filling bar, a ticker sliding through its mask, a
// fading group.
class DemoMotion : public Behaviour {
  public:
    Node* tile = nullptr;
    Image* bar = nullptr;
    Node* ticker = nullptr;
    CanvasGroup* fading = nullptr;

    void Update() override {
        float t = static_cast<float>(Time::time);
        tile->localEulerAngles = {0, 0, 20 * std::sin(t * 2)};
        bar->fillAmount = 0.5f + 0.5f * std::sin(t);
        ticker->localPosition.x = 300 - std::fmod(t * 120, 1400.0f);
        fading->alpha = 0.6f + 0.4f * std::sin(t * 1.5f);
    }
};

// A list row: its number and a kanji of the CJK block.
class DemoRow : public RecyclingListRow {
  public:
    Text* label = nullptr;
    Image* background = nullptr;
};

std::string Utf8(char32_t c) {
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

RectTransform& Place(Node& node, Vector2 position, Vector2 size) {
    auto& rect = RectTransform::Of(node);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Node& Box(Node& parent, const char* name, Vector2 position, Vector2 size) {
    Node& node = parent.CreateChild(name);
    Place(node, position, size);
    return node;
}

Image& Panel(Node& parent, const char* name, Vector2 position, Vector2 size, Color color,
             float radius) {
    Image& image = Box(parent, name, position, size).AddComponent<Image>();
    image.color = color;
    image.radius = radius;
    return image;
}

Text& Label(Node& parent, const char* name, Vector2 position, Vector2 size, std::string text,
            float fontSize, Color color, Font font = FontLibrary::Shared().Role(FontRole::Ui)) {
    Text& label = Box(parent, name, position, size).AddComponent<Text>();
    label.text = std::move(text);
    label.settings.font = font;
    label.settings.size = fontSize;
    label.settings.verticalAlign = TextVerticalAlign::Middle;
    label.raycastTarget = false;
    label.color = color;
    return label;
}

Text& Centred(Text& label) {
    label.settings.align = TextAlign::Center;
    return label;
}

Button& MakeButton(Node& parent, const char* name, Vector2 position, Vector2 size, std::string text,
                   Color color) {
    Image& face = Panel(parent, name, position, size, color, size.y / 2);
    Button& button = face.node().AddComponent<Button>();
    button.SetTargetGraphic(&face);
    button.colors.fadeDuration = 0.1f;
    Centred(Label(face.node(), "Label", {}, size, std::move(text), 44, Color::White()));
    return button;
}

class DemoRows : public Behaviour, public ListDataSource {
  public:
    int GetNumberOfCells(RecyclingList&) override { return LIST_ROWS; }
    float GetCellViewSize(RecyclingList&, int) override { return 110; }
    RecyclingListRow& GetCellView(RecyclingList& list, int dataIndex, int) override {
        auto& row = static_cast<DemoRow&>(list.GetCellView(MakeRow, "row"));
        row.label->text = fmt::format("No. {:>4}    {}", dataIndex + 1, Utf8(0x4E00 + dataIndex));
        row.background->color = dataIndex % 2 ? PANEL : Color{0.93f, 0.91f, 0.86f};
        return row;
    }

  private:
    static Node& MakeRow(Node& parent) {
        Node& node = parent.CreateChild("Row");
        RectTransform::Of(node);
        DemoRow& row = node.AddComponent<DemoRow>();
        row.background = &node.AddComponent<Image>();
        row.label = &Label(node, "Label", {}, {900, 110}, "", 52, INK);
        return node;
    }
};

void BuildWorld(Scene& scene, DemoMotion& motion) {
    Node& camera = scene.CreateNode("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().backgroundColor = {0.13f, 0.17f, 0.32f};
    Node& grid = scene.CreateNode("Tiles");
    grid.localPosition = {0, -4.35f, 0};
    const char* kanji[] = {"日", "本", "語", "漢", "字"};
    const Color colours[] = {ACCENT,
                             {0.95f, 0.75f, 0.3f},
                             {0.4f, 0.8f, 0.45f},
                             {0.35f, 0.65f, 0.95f},
                             {0.7f, 0.5f, 0.95f}};
    Font kanjiFont = FontLibrary::Shared().Role(FontRole::Kanji);
    for (int i = 0; i < 5; ++i) {
        Node& block = grid.CreateChild("Block");
        block.localPosition = {-1.8f + 0.9f * i, 0, 0};
        Sprite& tile = block.AddComponent<Sprite>();
        tile.size = {0.8f, 0.8f};
        tile.color = colours[i];
        tile.radius = 0.15f;
        Text& literal = block.CreateChild("Literal").AddComponent<Text>();
        literal.size = {0.8f, 0.8f};
        literal.text = kanji[i];
        literal.settings.font = kanjiFont;
        literal.settings.size = 0.55f;
        literal.settings.align = TextAlign::Center;
        literal.settings.verticalAlign = TextVerticalAlign::Middle;
        literal.sortingOrder = 1;
        literal.shadow = TextShadow{{0.04f, 0.04f}, {0, 0, 0, 0.4f}};
        if (i == 3) {
            motion.tile = &block;
        }
    }
    ParticleSystem& sparks = grid.CreateChild("Sparks").AddComponent<ParticleSystem>();
    sparks.node().localPosition = {0, 0.5f, 0};
    sparks.sortingOrder = 2;
    ParticleSettings& s = sparks.main();
    s.rateOverTime = 12;
    s.bursts = {{0, 20}};
    s.startLifetime = {0.8f, 1.6f};
    s.startSpeed = {0.5f, 1.5f};
    s.startSize = {0.05f, 0.14f};
    s.startColor = {{1, 0.9f, 0.3f}, {1, 0.5f, 0.8f}};
    s.spreadDegrees = 120;
    s.gravity = {0, -0.6f};
    s.shapeRadius = 1.5f;
}

void AddToggles(Node& page) {
    Node& row = Box(page, "Languages", {0, 250}, {960, 100});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 30;
    layout.childAlignment = TextAnchor::MiddleCenter;
    ToggleGroup& group = row.AddComponent<ToggleGroup>();
    const char* names[] = {"日本語", "English", "العربية"};
    for (const char* name : names) {
        Image& face = Panel(row, "Toggle", {}, {300, 100}, PANEL, 20);
        Image& box = Panel(face.node(), "Box", {-110, 0}, {56, 56}, INK, 12);
        box.outline = 4;
        box.raycastTarget = false;
        Image& check = Panel(box.node(), "Check", {}, {32, 32}, ACCENT, 8);
        check.raycastTarget = false;
        Label(face.node(), "Label", {40, 0}, {200, 100}, name, 44, INK);
        Toggle& toggle = face.node().AddComponent<Toggle>();
        toggle.SetTargetGraphic(&face);
        toggle.graphic = &check;
        toggle.SetGroup(&group);
        toggle.SetIsOnWithoutNotify(name == names[0]);
    }
}

void AddSlider(Node& page) {
    Text& label = Centred(
        Label(page, "SliderValue", {0, 130}, {900, 70}, "音量 Volume 50%", 44, Color::White()));
    Image& track = Panel(page, "Slider", {0, 50}, {800, 30}, QUIET, 15);
    Slider& slider = track.node().AddComponent<Slider>();
    Node& fillArea = track.node().CreateChild("Fill Area");
    RectTransform::Of(fillArea).Stretch();
    Image& fill = Panel(fillArea, "Fill", {}, {0, 0}, ACCENT, 15);
    fill.raycastTarget = false;
    Node& handleArea = Box(track.node(), "Handle Area", {}, {740, 30});
    Image& handle = Panel(handleArea, "Handle", {}, {70, 40}, Color::White(),
                          35);  // 70 × 70 over the 30-high area
    handle.raycastTarget = false;
    Image& ring = Panel(handle.node(), "Ring", {}, {70, 70}, ACCENT, 35);
    ring.outline = 5;
    ring.raycastTarget = false;
    slider.fillRect = &RectTransform::Of(fill.node());
    slider.handleRect = &RectTransform::Of(handle.node());
    slider.SetTargetGraphic(&handle);
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(50);
    slider.onValueChanged.Add(
        [&label](float v) { label.text = fmt::format("音量 Volume {}%", static_cast<int>(v)); });
}

void AddInputField(Node& page) {
    Image& frame = Panel(page, "InputField", {0, -100}, {900, 110}, Color::White(), 20);
    Image& border = Panel(frame.node(), "Border", {}, {900, 110}, QUIET, 20);
    border.outline = 4;
    border.raycastTarget = false;
    InputField& field = frame.node().AddComponent<InputField>();
    field.SetTargetGraphic(&frame);
    field.SetCharacterLimit(40);
    Text& text = Label(frame.node(), "Text", {}, {860, 110}, "", 44, INK);
    field.textComponent = &text;
    Image& caret = Panel(text.node(), "Caret", {}, {3, 50}, INK, 0);
    caret.raycastTarget = false;
    field.caretRect = &RectTransform::Of(caret.node());
    field.placeholder =
        &Label(frame.node(), "Placeholder", {}, {860, 110},
               "<color=#8A8AA0><i>ここに入力… Type here</i></color> ✏️", 44, INK);
}

void AddFadingGroup(Node& page, DemoMotion& motion) {
    Image& panel = Panel(page, "Fading", {0, -290}, {900, 180}, {0.35f, 0.65f, 0.95f}, 30);
    motion.fading = &panel.node().AddComponent<CanvasGroup>();
    Centred(Label(panel.node(), "Label", {}, {860, 180}, "CanvasGroup: フェード 🌙✨", 48,
                  Color::White()));
}

void AddFillBar(Node& page, DemoMotion& motion) {
    Panel(page, "Track", {0, -470}, {800, 28}, {0, 0, 0, 0.2f}, 14);
    Image& bar = Panel(page, "Bar", {0, -470}, {800, 28}, Color::White(), 14);
    bar.gradient = {{0.3f, 0.9f, 0.4f}, {0.9f, 0.9f, 0.2f}, {0.2f, 0.7f, 0.3f}, {0.8f, 0.7f, 0.1f}};
    motion.bar = &bar;
}

void BuildWidgetsPage(Node& page, DemoMotion& motion) {
    Text& clicks =
        Centred(Label(page, "Clicks", {0, 390}, {900, 70}, "クリック 0 回", 44, Color::White()));
    Button& button = MakeButton(page, "Button", {0, 500}, {560, 120}, "押して Press 👍", ACCENT);
    button.onClick.Add(
        [&clicks, count = 0]() mutable { clicks.text = fmt::format("クリック {} 回", ++count); });
    AddToggles(page);
    AddSlider(page);
    AddInputField(page);
    AddFadingGroup(page, motion);
    AddFillBar(page, motion);
}

void BuildListPage(Node& page) {
    Image& view = Panel(page, "List", {}, {960, 1200}, PANEL, 0);
    view.node().AddComponent<Mask>();
    RecyclingList& list = view.node().AddComponent<RecyclingList>();
    list.padding = {10, 10, 0, 0};
    list.Scroll().horizontal = false;
    list.SetDataSource(&view.node().AddComponent<DemoRows>());
}

void BuildTextPage(Node& page, DemoMotion& motion) {
    FontLibrary& fonts = FontLibrary::Shared();
    Image& card = Panel(page, "Card", {0, 340}, {960, 520}, PANEL, 36);
    Image& border = Panel(card.node(), "Border", {}, {960, 520}, {0.9f, 0.6f, 0.2f}, 36);
    border.outline = 6;
    Text& japanese = Label(card.node(), "Japanese", {0, 80}, {900, 330},
                           "日本語の文章は、句読点「。」や小さい「っ」が行頭に来ないように"
                           "折り返されます。",
                           52, INK);
    japanese.settings.verticalAlign = TextVerticalAlign::Top;
    japanese.settings.margins = {24, 16, 24, 16};
    Text& arabic = Label(card.node(), "Arabic", {0, -180}, {900, 120},
                         "مرحبا بالعالم، تعلم الكانجي", 52, INK, fonts.LabelFont("ar"));
    arabic.settings.align = TextAlign::Right;
    arabic.settings.margins = {24, 0, 24, 0};

    Centred(Label(page, "Emoji", {0, -20}, {900, 140}, "😀🍣🎌🐉", 72, Color::White()));

    Panel(page, "RichPanel", {0, -230}, {960, 220}, PANEL, 24);
    Label(page, "Rich", {0, -230}, {900, 200},
          "<color=#E03030>赤い</color> <b>bold</b> <i>italic</i> <size=150%>大</size>"
          "<size=60%>small</size> <unknown>",
          48, INK);

    Image& window = Panel(page, "TickerMask", {0, -450}, {960, 140}, PANEL, 24);
    window.node().AddComponent<Mask>();
    Text& ticker = Label(window.node(), "Ticker", {300, 0}, {1600, 100},
                         "マスクの中だけに見える長い文章です。Only inside the mask.", 52, INK);
    ticker.settings.wrap = false;
    motion.ticker = &ticker.node();
}

void BuildCanvas(Scene& scene, DemoMotion& motion) {
    scene.CreateNode("EventSystem").AddComponent<EventSystem>();
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = 1;
    canvas.AddComponent<CanvasScaler>();

    Text& title =
        Centred(Label(canvas, "Title", {0, 850}, {1000, 140}, "Zorvane 漢字", 96, Color::White()));
    title.settings.style = FontStyle::Bold;
    title.colorGradient = CornerColors::Vertical({1, 0.95f, 0.4f}, {1, 0.45f, 0.1f});
    title.outline = TextOutline{3, {0.3f, 0.1f, 0.05f}};
    title.shadow = TextShadow{{4, 6}, {0, 0, 0, 0.45f}};

    TabGroup& tabs = canvas.CreateChild("Tabs").AddComponent<TabGroup>();
    const char* names[] = {"部品 Widgets", "一覧 List", "文字 Text"};
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        Button& button =
            MakeButton(tabs.node(), "Tab", {-340.0f + 340 * i, 700}, {320, 110}, names[i], QUIET);
        Node& page = Box(tabs.node(), "Page", {0, -20}, {1000, 1240});
        tabs.AddTab(button, &page);
        buttons.push_back(&button);
    }
    BuildWidgetsPage(*tabs.Page(0), motion);
    BuildListPage(*tabs.Page(1));
    BuildTextPage(*tabs.Page(2), motion);
    // The buttons keep their own colour; a press or hover only tints it.
    tabs.onTabChanged.Add([buttons](int current) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->targetGraphic()->color = static_cast<int>(i) == current ? ACCENT : QUIET;
        }
    });
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    DemoMotion& motion = scene.CreateNode("Demo").AddComponent<DemoMotion>();
    BuildWorld(scene, motion);
    BuildCanvas(scene, motion);
}

}  // namespace zorvane
