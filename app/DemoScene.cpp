#include "app/DemoScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace zorvane {

namespace {

using namespace engine;

constexpr Color INK{0.12f, 0.12f, 0.16f};
constexpr Color PANEL{0.98f, 0.97f, 0.94f};

// Keeps the demo moving: a turning tile, a filling bar, a ticker sliding through its mask.
class DemoMotion : public Behaviour {
  public:
    Node* tile = nullptr;
    Image* bar = nullptr;
    Node* ticker = nullptr;

    void Update() override {
        float t = static_cast<float>(Time::time);
        tile->localEulerAngles = {0, 0, 20 * std::sin(t * 2)};
        bar->fillAmount = 0.5f + 0.5f * std::sin(t);
        ticker->localPosition.x = 300 - std::fmod(t * 120, 1400.0f);
    }
};

Node& Child(Node& parent, const char* name, Vector3 position) {
    Node& node = parent.CreateChild(name);
    node.localPosition = position;
    return node;
}

Image& Panel(Node& parent, const char* name, Vector3 position, Vector2 size, Color color,
             float radius) {
    Image& image = Child(parent, name, position).AddComponent<Image>();
    image.size = size;
    image.color = color;
    image.radius = radius;
    return image;
}

Text& Label(Node& parent, const char* name, Vector3 position, Vector2 size, std::string text,
            float fontSize, Color color, Font font) {
    Text& label = Child(parent, name, position).AddComponent<Text>();
    label.size = size;
    label.text = std::move(text);
    label.settings.font = font;
    label.settings.size = fontSize;
    label.color = color;
    return label;
}

void BuildWorld(Scene& scene, DemoMotion& motion) {
    Node& camera = scene.CreateNode("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().backgroundColor = {0.13f, 0.17f, 0.32f};
    Node& grid = scene.CreateNode("Tiles");
    grid.localPosition = {0, -4.35f, 0};
    const char* kanji[] = {"日", "本", "語", "漢", "字"};
    const Color colours[] = {{0.95f, 0.45f, 0.35f},
                             {0.95f, 0.75f, 0.3f},
                             {0.4f, 0.8f, 0.45f},
                             {0.35f, 0.65f, 0.95f},
                             {0.7f, 0.5f, 0.95f}};
    Font kanjiFont = FontLibrary::Shared().Role(FontRole::Kanji);
    for (int i = 0; i < 5; ++i) {
        Node& block = Child(grid, "Block", {-1.8f + 0.9f * i, 0, 0});
        Sprite& tile = block.AddComponent<Sprite>();
        tile.size = {0.8f, 0.8f};
        tile.color = colours[i];
        tile.radius = 0.15f;
        Text& literal =
            Label(block, "Literal", {}, {0.8f, 0.8f}, kanji[i], 0.55f, Color::White(), kanjiFont);
        literal.settings.align = TextAlign::Center;
        literal.settings.verticalAlign = TextVerticalAlign::Middle;
        literal.sortingOrder = 1;
        literal.shadow = TextShadow{{0.04f, 0.04f}, {0, 0, 0, 0.4f}};
        if (i == 3) {
            motion.tile = &block;
        }
    }
    ParticleSystem& sparks = Child(grid, "Sparks", {0, 0.5f, 0}).AddComponent<ParticleSystem>();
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

void BuildCanvas(Scene& scene, DemoMotion& motion) {
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = 1;
    canvas.AddComponent<CanvasScaler>();
    FontLibrary& fonts = FontLibrary::Shared();
    Font ui = fonts.Role(FontRole::Ui);

    Text& title =
        Label(canvas, "Title", {0, 820, 0}, {1000, 140}, "Zorvane 漢字", 96, Color::White(), ui);
    title.settings.align = TextAlign::Center;
    title.settings.style = FontStyle::Bold;
    title.colorGradient = CornerColors::Vertical({1, 0.95f, 0.4f}, {1, 0.45f, 0.1f});
    title.outline = TextOutline{3, {0.3f, 0.1f, 0.05f}};
    title.shadow = TextShadow{{4, 6}, {0, 0, 0, 0.45f}};

    Image& card = Panel(canvas, "Card", {0, 440, 0}, {960, 540}, PANEL, 36);
    Image& border = Panel(card.node(), "Border", {}, {960, 540}, {0.9f, 0.6f, 0.2f}, 36);
    border.outline = 6;
    Text& japanese = Label(card.node(), "Japanese", {0, 90, 0}, {900, 330},
                           "日本語の文章は、句読点「。」や小さい「っ」が行頭に来ないように"
                           "折り返されます。",
                           52, INK, ui);
    japanese.settings.margins = {24, 16, 24, 16};
    Text& arabic = Label(card.node(), "Arabic", {0, -190, 0}, {900, 120},
                         "مرحبا بالعالم، تعلم الكانجي", 52, INK, fonts.LabelFont("ar"));
    arabic.settings.align = TextAlign::Right;
    arabic.settings.margins = {24, 0, 24, 0};

    Text& emoji = Label(canvas, "Emoji", {0, 20, 0}, {900, 140}, "<line-height=75%>😀🍣🎌🐉", 72,
                        Color::White(), ui);
    emoji.settings.align = TextAlign::Center;

    Panel(canvas, "RichPanel", {0, -200, 0}, {960, 240}, PANEL, 24);
    Label(canvas, "Rich", {0, -200, 0}, {900, 200},
          "<color=#E03030>赤い</color> <b>bold</b> <i>italic</i> <size=150%>大</size>"
          "<size=60%>small</size> <unknown>",
          48, INK, ui)
        .settings.verticalAlign = TextVerticalAlign::Middle;

    Image& window = Panel(canvas, "TickerMask", {0, -430, 0}, {960, 140}, PANEL, 24);
    window.node().AddComponent<Mask>();
    Text& ticker = Label(window.node(), "Ticker", {300, 0, 0}, {1600, 100},
                         "マスクの中だけに見える長い文章です。Only inside the mask.", 52, INK, ui);
    ticker.settings.wrap = false;
    ticker.settings.verticalAlign = TextVerticalAlign::Middle;
    motion.ticker = &ticker.node();

    Panel(canvas, "Track", {0, -560, 0}, {800, 28}, {0, 0, 0, 0.35f}, 14);
    Image& bar = Panel(canvas, "Bar", {0, -560, 0}, {800, 28}, Color::White(), 14);
    bar.gradient = {{0.3f, 0.9f, 0.4f}, {0.9f, 0.9f, 0.2f}, {0.2f, 0.7f, 0.3f}, {0.8f, 0.7f, 0.1f}};
    motion.bar = &bar;

    Image& button = Panel(canvas, "Button", {0, -660, 0}, {500, 120}, Color::White(), 60);
    button.gradient = CornerColors::Vertical({0.95f, 0.45f, 0.35f}, {0.75f, 0.2f, 0.25f});
    Text& start =
        Label(button.node(), "Label", {}, {500, 120}, "スタート Start", 40, Color::White(), ui);
    start.settings.align = TextAlign::Center;
    start.settings.verticalAlign = TextVerticalAlign::Middle;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    DemoMotion& motion = scene.CreateNode("Demo").AddComponent<DemoMotion>();
    BuildWorld(scene, motion);
    BuildCanvas(scene, motion);
}

}  // namespace zorvane
