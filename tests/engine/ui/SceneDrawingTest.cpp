/*
 * Checks how a scene becomes an ordered list of draw commands and where they land on a 540 × 960
 * screen. A test builds its nodes inside scene.Build, calls Collect to fill the fixture's list
 * through SceneDrawer, and then reads the commands by index, which is their drawing order. World
 * sprites are placed by the camera, and canvas graphics by the canvas scaler at half size.
 * Sorting, hit tests, mask clips, group alpha and the reuse of text layouts are all checked on
 * this path.
 */
#include "engine/core/Scene.h"
#include "engine/ui/AlphaSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FixedAdvanceFontBackend.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ShapeMesh.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr Vector2 SCREEN{540, 960};

TEST(CanvasScaler, MatchesWidthHeightOrABlend) {
    // The factors are relative to 1080 × 1920: matching the width of 540 gives 0.5, matching the
    // height of 1080 gives 0.5625. The blend is not a plain average: 2160 × 960 has factors 2 and
    // 0.5, and halfway between them is 1, not 1.25. An empty screen falls back to 1.
    struct Case {
        Vector2 screen;
        float match;
        float factor;
    } cases[] = {
        {{540, 960}, 0, 0.5f},      {{540, 960}, 1, 0.5f},  {{1080, 1080}, 0, 1},
        {{1080, 1080}, 1, 0.5625f}, {{2160, 960}, 0.5f, 1}, {{0, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(scaler.ScaleFactor(c.screen), c.factor) << c.screen.x << "x" << c.screen.y;
    }
}

class SceneDrawing : public testing::Test {
  protected:
    void SetUp() override {
        // Each letter is half an em wide with this backend, so text widths can be worked out by
        // hand.
        fonts.SetBackend(std::make_shared<FixedAdvanceFontBackend>());
        FontFace face;
        face.path = "fixed";
        fonts.SetRole(FontRole::Ui, fonts.AddFont("ui", {fonts.AddFace(face)}));
        Text::UseFonts(&fonts);
    }
    // Text holds a pointer to the fixture's font library across tests, so it is cleared before
    // that library is destroyed.
    void TearDown() override { Text::UseFonts(nullptr); }

    Node& MakeCanvas(int order) {
        Node& node = scene.CreateNode("Canvas");
        node.AddComponent<Canvas>().sortingOrder = order;
        node.AddComponent<CanvasScaler>();  // 1080 × 1920 by width: half size on SCREEN
        return node;
    }
    // T must be a component with a size, such as Sprite, Image or Text. Callers get the component
    // and reach its node through node().
    template <class T>
    T& Add(Node& parent, const char* name, Vector3 position, Vector2 size) {
        Node& node = parent.CreateChild(name);
        node.localPosition = position;
        T& graphic = node.AddComponent<T>();
        graphic.size = size;
        return graphic;
    }
    // A missing index or a command that is no shape throws here, which fails the test instead of
    // reading a wrong command.
    const ShapeCommand& ShapeAt(size_t i) const {
        return std::get<ShapeCommand>(list.Commands().at(i).item);
    }
    // Bounds of the finished mesh in screen pixels, so scale and rotation are included.
    Rect ScreenBox(size_t i) const { return ShapeMesh::Build(ShapeAt(i)).Bounds(); }
    // Passes on the returned colour, which is the camera's background in the test that sets one.
    Color Collect() { return SceneDrawer::Collect(scene, SCREEN, list); }

    FontLibrary fonts;
    Scene scene;
    DrawList list;
};

TEST_F(SceneDrawing, WorldByLayerAndOrderThenCanvasesBySortingOrder) {
    scene.Build([&](Scene& s) {
        Node& camera = s.CreateNode("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>().backgroundColor = {0.1f, 0.2f, 0.3f};
        // The nodes are made in another order than they must be drawn in: order 5 before order 1,
        // and canvas 2 before canvas 1. A list in creation order would fail.
        Node& world = s.CreateNode("World");
        Add<Sprite>(world, "front", {}, {1, 1}).sortingOrder = 5;
        Add<Sprite>(world, "ui-layer", {}, {1, 1}).sortingLayer = 1;
        Add<Sprite>(world, "back", {2, 1, 0}, {1, 1}).sortingOrder = 1;
        Add<Image>(MakeCanvas(2), "top", {}, {10, 10}).color = Color::Black();
        Add<Image>(MakeCanvas(1), "under", {}, {10, 10}).color = {1, 0, 0};
    });
    EXPECT_EQ(Collect(), Color(0.1f, 0.2f, 0.3f));
    ASSERT_EQ(list.Size(), 5u);
    // back (order 1), front (order 5), the "UI" layer, then canvas 1 and canvas 2.
    EXPECT_EQ(list.Commands()[0].order, (DrawOrder{0, 0, 1}));
    EXPECT_EQ(list.Commands()[1].order, (DrawOrder{0, 0, 5}));
    EXPECT_EQ(list.Commands()[2].order.layer, 1);
    EXPECT_EQ(ShapeAt(3).colors.topLeft, Color(1, 0, 0));
    EXPECT_EQ(ShapeAt(4).colors.topLeft, Color::Black());
    // Ortho size 5 on 960 pixels: 96 pixels per unit; (2, 1) lands right of and above centre.
    Rect back = ScreenBox(0);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Vector3 screenPoint = camera->WorldToScreenPoint({2, 1, 0}, SCREEN);
    EXPECT_EQ(screenPoint.XY(), back.Center());
    // Going back from the screen must return the starting point, so both directions have to agree
    // on the scale and on the flip of y.
    Vector3 world = camera->ScreenToWorldPoint(screenPoint, SCREEN);
    EXPECT_NEAR(world.x, 2, 1e-4);
    EXPECT_NEAR(world.y, 1, 1e-4);
    // Two units right is 270 + 192 = 462. One unit up is 480 - 96 = 384, as screen y grows
    // downwards.
    EXPECT_NEAR(back.Center().x, 270 + 2 * 96, 0.01);
    EXPECT_NEAR(back.Center().y, 480 - 96, 0.01);
    EXPECT_NEAR(back.width, 96, 0.01);
}

TEST_F(SceneDrawing, CanvasUnitsScaleAndGraphicsHitTest) {
    Image* image = nullptr;
    scene.Build([&](Scene&) {
        image = &Add<Image>(MakeCanvas(0), "panel", {100, 200, 0}, {200, 100});
        image->node().localEulerAngles = {0, 0, 90};
    });
    Collect();
    Rect box = ScreenBox(0);
    // At half size the offset (100, 200) is 50 pixels right and 100 up, which puts the centre at
    // (320, 380).
    EXPECT_NEAR(box.Center().x, 270 + 50, 0.01);
    EXPECT_NEAR(box.Center().y, 480 - 100, 0.01);
    // Turned a quarter: 200 × 100 canvas units show as 50 × 100 pixels.
    EXPECT_NEAR(box.width, 50, 0.01);
    EXPECT_NEAR(box.height, 100, 0.01);
    // The turned box spans x 295 to 345 and y 330 to 430. Unturned it would reach 25 pixels up and
    // 50 sideways, so both answers would be the opposite if the hit test ignored the rotation.
    EXPECT_TRUE(image->ContainsScreenPoint({320, 380 - 45}));
    EXPECT_FALSE(image->ContainsScreenPoint({320 + 40, 380}));
}

TEST_F(SceneDrawing, ANestedCanvasSortsWhatItHoldsInTheOuterCanvasUnits) {
    scene.Build([&](Scene&) {
        Node& canvas = MakeCanvas(0);
        Node& raised = canvas.CreateChild("Raised");
        // This canvas has no scaler of its own. Its box must still shrink by the outer canvas's
        // half, so 200 units show as 100 pixels.
        raised.AddComponent<Canvas>().sortingOrder = 200;
        Add<Image>(raised, "box", {100, 0, 0}, {200, 100}).color = Color::Black();
        Add<Image>(canvas, "later", {}, {10, 10});
    });
    Collect();
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(ShapeAt(1).colors.topLeft, Color::Black()) << "drawn above the later sibling";
    EXPECT_NEAR(ScreenBox(1).Center().x, 270 + 50, 0.01) << "placed by the outer canvas";
    EXPECT_NEAR(ScreenBox(1).width, 100, 0.01);
}

TEST_F(SceneDrawing, MasksClipTheirSubtreeAndNest) {
    scene.Build([&](Scene&) {
        Node& canvas = MakeCanvas(0);
        Image& outer = Add<Image>(canvas, "outer", {}, {400, 400});
        outer.node().AddComponent<Mask>();
        Image& inner = Add<Image>(outer.node(), "inner", {200, 0, 0}, {400, 100});
        // Hiding the mask's image drops its draw command but must not stop it from clipping.
        inner.node().AddComponent<Mask>().showMaskGraphic = false;
        Add<Image>(inner.node(), "content", {}, {1000, 1000});
        Add<Image>(canvas, "after", {}, {10, 10});
    });
    Collect();
    ASSERT_EQ(list.Size(), 3u) << "the inner mask's own image is hidden";
    EXPECT_FALSE(list.Commands()[0].clip.has_value()) << "a mask does not clip its own image";
    // The content is command 1 because the inner image is left out. It needs the overlap of both
    // masks; the inner one alone would let it show as far as x 470.
    const auto& content = list.Commands()[1];
    ASSERT_TRUE(content.clip.has_value());
    // Outer: x 170..370, y 380..580; inner: x 270..470, y 455..505. The common part:
    EXPECT_EQ(*content.clip, (Rect{270, 455, 100, 50}));
    EXPECT_FALSE(list.Commands()[2].clip.has_value()) << "the mask ends with its subtree";
}

// Sits on the canvas node below and halves the alpha of what is drawn under it.
struct Fader : Behaviour, AlphaSource {
    float Alpha() const override { return 0.5f; }
};

TEST_F(SceneDrawing, GroupAlphaMultipliesAndInactiveNodesDrawNothing) {
    scene.Build([&](Scene&) {
        Node& canvas = MakeCanvas(0);
        canvas.AddComponent<Fader>();
        Add<Image>(canvas, "half", {}, {10, 10}).color = {1, 1, 1, 0.8f};
        // Two separate ways to hide a graphic: the whole node is inactive here, while on the next
        // line just the component is disabled.
        Add<Image>(canvas, "hidden", {}, {10, 10}).node().SetActive(false);
        Add<Image>(canvas, "disabled", {}, {10, 10}).SetEnabled(false);
    });
    Collect();
    ASSERT_EQ(list.Size(), 1u);
    // The image's own 0.8 times the canvas's 0.5.
    EXPECT_FLOAT_EQ(ShapeAt(0).colors.topLeft.a, 0.4f);
}

TEST_F(SceneDrawing, UnchangedTextIsNotLaidOutAgain) {
    Text* label = nullptr;
    scene.Build([&](Scene&) {
        label = &Add<Text>(MakeCanvas(0), "label", {}, {400, 100});
        label->text = "<color=#FF0000>COMBO</color>!";
        label->colorGradient = CornerColors::Vertical({1, 0, 0}, {1, 0.45f, 0});
    });
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        Collect();
    }
    EXPECT_EQ(label->LayoutsMade(), 1);
    const auto& text = std::get<TextCommand>(list.Commands().at(0).item);
    // The layout holds the text without its tags, while the gradient travels beside it on the
    // command.
    EXPECT_EQ(text.layout->PlainText(), "COMBO!");
    EXPECT_EQ(text.gradient.bottomLeft, Color(1, 0.45f, 0));
    // Text and size both feed the layout, so each change must cost exactly one new layout at the
    // next Collect.
    label->text = "2 COMBO!";
    Collect();
    EXPECT_EQ(label->LayoutsMade(), 2);
    label->settings.size = 50;
    Collect();
    EXPECT_EQ(label->LayoutsMade(), 3);
    // Layout groups ask for the preferred size every frame: one layout for all of them.
    Vector2 preferred = label->PreferredSize();
    // The first call made a layout of its own, the fourth; this one must reuse it and give the
    // same size.
    EXPECT_EQ(label->PreferredSize(), preferred);
    EXPECT_EQ(label->LayoutsMade(), 4);
    // Eight characters, the space included, at 25 units each make 200.
    EXPECT_FLOAT_EQ(preferred.x, 50 * 8 / 2.0f) << "\"2 COMBO!\" at half an em per letter";
}

}  // namespace
