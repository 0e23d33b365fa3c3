/*
 * Builds a demo scene from templates: a row of world tiles with particles, and a canvas with
 * tabbed pages of widgets, a long list and sample texts. While the pages are built, their helpers
 * put the parts that move or answer into the screen component's wired fields; that component then
 * hooks up its listeners once and drives the moving parts from the clock in each update. Extra
 * pages are added last, after which all the tab buttons are spread over one row.
 */
#include "app/DemoScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Wired.h"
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
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>
#include <cmath>

namespace zorvane {

namespace {

using namespace engine;

// The last row, index 2199, shows U+4E00 + 2199 = U+5697, still inside the CJK block and inside
// the three-byte range that Utf8 handles.
constexpr int LIST_ROWS = 2200;

const Theme& Looks() {
    return Theme::Light();
}

// The world below the canvas: kanji tiles, one of them turning, with sparks.
class DemoWorld : public Behaviour, public Wiring {
  public:
    Wired<Node> turning{this, "turning"};

    void Update() override {
        // Computed from the clock alone, so no error builds up between frames: the node swings
        // between -20 and 20 degrees, and one full swing takes pi seconds.
        turning->localEulerAngles = {0, 0, 20 * std::sin(static_cast<float>(Time::time) * 2)};
    }
};

// The widgets' answers and the canvas's motion: a filling bar, a ticker sliding through its
// mask, a fading group.
class DemoScreen : public Behaviour, public Wiring {
  public:
    // ScreenTemplate and the page builders fill these fields. Awake and Update go straight through
    // the ones they use, so a new field has to be set by a builder before the screen first runs.
    Wired<Button> press{this, "press"};
    Wired<Text> clicks{this, "clicks"};
    Wired<Slider> volume{this, "volume"};
    Wired<Text> volumeLabel{this, "volumeLabel"};
    Wired<Image> bar{this, "bar"};
    Wired<Node> ticker{this, "ticker"};
    Wired<CanvasGroup> fading{this, "fading"};
    Wired<TabGroup> tabs{this, "tabs"};

    void Awake() override {
        // The count goes up before it is formatted, so the first press shows 1, following the 0
        // the label is built with.
        press->onClick.Add([this] { clicks->text = fmt::format("クリック {} 回", ++count); });
        volume->onValueChanged.Add([this](float v) { ShowVolume(v); });
        // The listener hears later changes only, so the label is filled once here from the
        // slider's starting value: 50 gives "音量 Volume 50%".
        ShowVolume(volume->value());
    }
    void Update() override {
        float t = static_cast<float>(Time::time);
        bar->fillAmount = 0.5f + 0.5f * std::sin(t);
        // Slides left at 120 units a second from x = 300 towards -1100 and jumps back every 1400 /
        // 120 = 11.7 s: at t = 10 it stands at 300 - 1200 = -900, at t = 12 at 300 - 40 = 260.
        // Only x is written, so y keeps the builder's value.
        ticker->localPosition.x = 300 - std::fmod(t * 120, 1400.0f);
        fading->alpha = 0.6f + 0.4f * std::sin(t * 1.5f);
    }

  private:
    void ShowVolume(float v) {
        volumeLabel->text = fmt::format("音量 Volume {}%", static_cast<int>(v));
    }
    int count = 0;
};

// A list row: its number and a kanji of the CJK block.
class DemoRow : public RecyclingListRow, public Wiring {
  public:
    Wired<Text> label{this, "label"};
    Wired<Image> background{this, "background"};
};

// Encodes the three-byte form of UTF-8, which fits U+0800 to U+FFFF only. U+4E00 becomes E4 B8 80:
// its top four bits (4) join E0, the middle six (0x38) and the low six (0) each join an 80.
std::string Utf8(char32_t c) {
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

const Template<DemoRow> RowTemplate = [](Node& parent) -> DemoRow& {
    UiBuilder ui(Looks());
    auto background = ui.Panel(parent, "Row", {Looks().colors.surface});
    DemoRow& row = background.Add<DemoRow>();
    background.Into(row.background);
    ui.Label(background, "Label", UiText::Verbatim(""), Looks().body.Sized(Looks().sizes.heading))
        .Size({900, 110})
        .Into(row.label);
    return row;
};

class DemoRows : public Behaviour, public ListDataSource {
  public:
    int GetNumberOfCells(RecyclingList&) override { return LIST_ROWS; }
    float GetCellViewSize(RecyclingList&, int) override { return 110; }
    // A recycled row may still hold another index's content, so everything that depends on the
    // index is written on each call. Index 0 reads "No.    1" with 一 on surfaceAlt, index 1 is on
    // surface, and so on in turn.
    RecyclingListRow& GetCellView(RecyclingList& list, int dataIndex, int) override {
        DemoRow& row = list.GetCellView(RowTemplate, "row");
        row.label->text = fmt::format("No. {:>4}    {}", dataIndex + 1, Utf8(0x4E00 + dataIndex));
        const Palette& colors = Looks().colors;
        row.background->color = dataIndex % 2 ? colors.surface : colors.surfaceAlt;
        return row;
    }
};

// The tiles stand 0.9 apart from x = -1.8 to 1.8 and are 0.8 wide, leaving gaps of 0.1. Each
// character is a child of its block, so it turns with it.
const Template<DemoWorld> WorldTemplate = [](Node& parent) -> DemoWorld& {
    Node& grid = parent.CreateChild("Tiles");
    grid.localPosition = {0, -4.35f, 0};
    DemoWorld& world = grid.AddComponent<DemoWorld>();
    const char* kanji[] = {"日", "本", "語", "漢", "字"};
    const Color colours[] = {Looks().colors.accent,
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
        literal.isVerbatim = true;
        literal.settings.font = kanjiFont;
        literal.settings.size = 0.55f;
        literal.settings.align = TextAlign::Center;
        literal.settings.verticalAlign = TextVerticalAlign::Middle;
        literal.sortingOrder = 1;
        literal.shadow = TextShadow{{0.04f, 0.04f}, {0, 0, 0, 0.4f}};
    }
    // Children count from 0 in the order they were created, so this is the fourth tile, 漢. A child
    // added to grid before the loop would shift the index and turn another node.
    world.turning = grid.GetChild(3);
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
    return world;
};

void BuildWidgetsPage(UiBuilder& ui, Node& page, DemoScreen& screen) {
    const Theme& theme = ui.theme();
    TextStyle onBackground = theme.body.Coloured(theme.colors.onAccent).Centred();
    ui.Label(page, "Clicks", UiText::Verbatim("クリック 0 回"), onBackground)
        .At({0, 390}, {900, 70})
        .Into(screen.clicks);
    ui.Button(page, "Button", UiText::Verbatim("押して Press 👍")).At({0, 500}).Into(screen.press);

    auto languages = ui.Row(page, "Languages", 30).At({0, 250}, {960, 100});
    languages.Add<ToggleGroup>();
    for (const char* name : {"日本語", "English", "العربية"}) {
        // Turns on just the first of the three. The std::string makes this compare contents; two
        // char pointers would be compared by address.
        ui.Toggle(languages, "Toggle", UiText::Verbatim(name))
            ->SetIsOnWithoutNotify(name == std::string("日本語"));
    }

    ui.Label(page, "SliderValue", UiText::Verbatim(""), onBackground)
        .At({0, 130}, {900, 70})
        .Into(screen.volumeLabel);
    ui.Slider(page, "Slider", {.max = 100, .value = 50, .wholeNumbers = true})
        .At({0, 50})
        .Into(screen.volume);
    ui.InputField(page, "InputField", UiText::Verbatim("ここに入力… Type here ✏️"))
        .At({0, -100})
        ->SetCharacterLimit(40);

    auto fading = ui.Panel(page, "Fading", {{0.35f, 0.65f, 0.95f}, 30}).At({0, -290}, {900, 180});
    screen.fading = fading.Add<CanvasGroup>();
    ui.Label(fading, "Label", UiText::Verbatim("CanvasGroup: フェード 🌙✨"), onBackground.Sized(48))
        .Size({860, 180});

    // Track and bar share one place and size, so the track shows wherever the bar's fillAmount
    // leaves it bare; move them together.
    ui.Panel(page, "Track", {{0, 0, 0, 0.2f}, 14}).At({0, -470}, {800, 28});
    auto bar =
        ui.Panel(page, "Bar", {Color::White(), 14}).At({0, -470}, {800, 28}).Into(screen.bar);
    bar->gradient = {
        {0.3f, 0.9f, 0.4f}, {0.9f, 0.9f, 0.2f}, {0.2f, 0.7f, 0.3f}, {0.8f, 0.7f, 0.1f}};
}

void BuildListPage(UiBuilder& ui, Node& page) {
    auto list = ui.List(page, "List", {ui.theme().colors.surface}).Size({960, 1200});
    list->padding = {10, 10, 0, 0};
    // The data source sits on the list's own node, so the object the list points to needs no other
    // owner.
    list->SetDataSource(&list.Add<DemoRows>());
}

void BuildTextPage(UiBuilder& ui, Node& page, DemoScreen& screen) {
    const Theme& theme = ui.theme();
    TextStyle text = theme.body.Sized(theme.sizes.heading);
    BoxStyle panel{theme.colors.surface, 24};
    auto card = ui.Panel(page, "Card", theme.popupPanel).At({0, 340}, {960, 520});
    ui.Panel(card, "Border", {{0.9f, 0.6f, 0.2f}, theme.radii.large, 6}).Stretch();
    auto japanese =
        ui.Label(card, "Japanese",
                 UiText::Verbatim("日本語の文章は、句読点「。」や小さい「っ」が行頭に来ないように"
                                  "折り返されます。"),
                 text)
            .At({0, 80}, {900, 330});
    japanese->settings.verticalAlign = TextVerticalAlign::Top;
    japanese->settings.margins = {24, 16, 24, 16};
    TextStyle arabic = text.Aligned(TextAlign::Right);
    arabic.language = "ar";
    ui.Label(card, "Arabic", UiText::Verbatim("مرحبا بالعالم، تعلم الكانجي"), arabic)
        .At({0, -180}, {900, 120})
        ->settings.margins = {24, 0, 24, 0};

    ui.Label(page, "Emoji", UiText::Verbatim("😀🍣🎌🐉"),
             text.Sized(72).Coloured(theme.colors.onAccent).Centred())
        .At({0, -20}, {900, 140});
    ui.Panel(page, "RichPanel", panel).At({0, -230}, {960, 220});
    ui.Label(page, "Rich",
             UiText::Verbatim(
                 "<color=#E03030>赤い</color> <b>bold</b> <i>italic</i> <size=150%>大</size>"
                 "<size=60%>small</size> <unknown>"),
             text.Sized(48))
        .At({0, -230}, {900, 200});

    auto window = ui.Panel(page, "TickerMask", panel).At({0, -450}, {960, 140});
    window.Add<Mask>();
    auto ticker =
        ui.Label(window, "Ticker",
                 UiText::Verbatim("マスクの中だけに見える長い文章です。Only inside the mask."),
                 text)
            .At({300, 0}, {1600, 100});
    ticker->settings.wrap = false;
    // DemoScreen::Update moves this node within the masked window; its formula gives 300 at time
    // 0, the x set above.
    screen.ticker = ticker.node();
}

// The canvas: the title over three tabs of widgets, a list and texts.
const Template<DemoScreen> ScreenTemplate = [](Node& parent) -> DemoScreen& {
    UiBuilder ui(Looks());
    Node& canvas = parent.CreateChild("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = 1;
    canvas.AddComponent<CanvasScaler>();
    DemoScreen& screen = canvas.AddComponent<DemoScreen>();
    ui.Label(canvas, "Title", UiText::Verbatim("Zorvane 漢字"), Looks().title)
        .At({0, 850}, {1000, 140});

    auto tabs = ui.Tabs(canvas, "Tabs").Into(screen.tabs);
    const char* names[] = {"部品 Widgets", "一覧 List", "文字 Text"};
    for (int i = 0; i < 3; ++i) {
        auto button = ui.TabButton(*tabs, UiText::Verbatim(names[i])).At({-340.0f + 340 * i, 700});
        ui.Page(*tabs, *button).At({0, -20}, {1000, 1240});
    }
    // Page numbers follow the order in which the loop made the pages, so these calls must stay in
    // step with names.
    BuildWidgetsPage(ui, *tabs->Page(0), screen);
    BuildListPage(ui, *tabs->Page(1));
    BuildTextPage(ui, *tabs->Page(2), screen);
    return screen;
};

// Has to stay below the templates it hands over, since namespace-scope objects in one source file
// are initialised from top to bottom. A Register that returned false would end the chain and leave
// out the rest.
const bool registered = TemplateRegistry::Register("demo world", WorldTemplate) &&
                        TemplateRegistry::Register("demo screen", ScreenTemplate) &&
                        TemplateRegistry::Register("demo row", RowTemplate);

}  // namespace

void BuildDemoScene(Scene& scene) {
    BuildDemoSceneWith(scene, {});
}

// The extra pages' tabs share the row with the demo's own, all of one width.
void BuildDemoSceneWith(Scene& scene, const std::vector<DemoPage>& extraPages) {
    Node& camera = scene.CreateNode("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().backgroundColor = Looks().colors.background;
    Instantiate(WorldTemplate, scene.RootParent());
    scene.CreateNode("EventSystem").AddComponent<EventSystem>();
    DemoScreen& screen = Instantiate(ScreenTemplate, scene.RootParent());
    if (extraPages.empty()) {
        return;
    }
    UiBuilder ui(Looks());
    TabGroup& tabs = *screen.tabs;
    for (const DemoPage& page : extraPages) {
        auto button = ui.TabButton(tabs, UiText::Verbatim(page.tab));
        page.build(ui, ui.Page(tabs, *button).At({0, -20}, {1000, 1240}).node());
    }
    const std::vector<Button*> buttons = tabs.TabButtons();
    // Shares a 1000 wide row, centred on 0, among all the buttons, the demo's three included. Two
    // extra pages make five: width is 200, the centres fall at -400, -200, 0, 200 and 400, and
    // each button is 192 wide, leaving gaps of 8.
    const float width = 1000.0f / static_cast<float>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        RectTransform& rect = RectTransform::Of(buttons[i]->node());
        rect.SetAnchoredPosition({width * (static_cast<float>(i) + 0.5f) - 500, 700});
        rect.SetSizeDelta({width - 8, 130});
    }
}

}  // namespace zorvane
