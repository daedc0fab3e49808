/*
 * Builds small scene trees, draws them with the software renderer and checks single pixels to pin
 * down draw order, inherited colour, cameras, shapes, sprites and broken input. The fixture's At
 * draws a fresh frame before it reads, while renderer.PixelAt reads the frame that was drawn last.
 * So a test sets up its nodes, calls At once and then probes more points of that same frame. After
 * a change to the tree, At must run again before a probe shows it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Particles2D.h"
#include "engine/render/ShapeNode2D.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

::testing::AssertionResult ColorNear(Color got, Color want, double tol = 2.5 / 255) {
    // The default tolerance is about 0.0098, a little over two 8-bit steps. A half-bright channel
    // may be stored as 127 or 128, which reads as 0.498 or 0.502, and both pass for 0.5.
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
        std::abs(got.b - want.b) <= tol && std::abs(got.a - want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") want (" << want.r
           << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

// GoogleTest builds a new fixture for each test, so nodes from one test never show in another.
struct DrawFixture : ::testing::Test {
    SceneTree tree;
    SoftwareRenderer renderer;
    CanvasDrawer drawer;
    // Members initialise in declaration order, so tree has to stay above world.
    Node2D* world = tree.GetRoot()->Make<Node2D>("World");

    ShapeRect* Rect(Node* parent, Vec2 pos, Vec2 size, Color c) {
        auto* r = parent->Make<ShapeRect>();
        r->position = pos;
        r->size = size;
        r->color = c;
        return r;
    }
    Color At(int x, int y) {
        drawer.Draw(tree, renderer, kBlack);
        return renderer.PixelAt(x, y);
    }
};

}  // namespace

TEST_F(DrawFixture, ZIndexFirstThenTreeOrder) {
    Rect(world, {0, 0}, {20, 20}, kRed);
    Rect(world, {0, 0}, {20, 20}, kBlue);
    EXPECT_TRUE(ColorNear(At(10, 10), kBlue));  // later in the tree is on top

    // Child 0 is the red rectangle, made first, which is what makes the unchecked cast valid.
    auto* first = static_cast<ShapeRect*>(world->GetChild(0));
    first->zIndex = 1;
    EXPECT_TRUE(ColorNear(At(10, 10), kRed));  // a higher z-index beats tree order
}

TEST_F(DrawFixture, RelativeZAddsParentsAndChildrenFollowParents) {
    auto* parent = world->Make<Node2D>("P");
    parent->zIndex = 2;
    Rect(parent, {0, 0}, {20, 20}, kRed);  // global z 2
    auto* top = Rect(world, {0, 0}, {20, 20}, kBlue);
    top->zIndex = 1;
    // Red inherits 2 + 0 = 2 and beats blue's 1, although blue comes later in the tree. With the
    // parent back at 0, red falls below 1.
    EXPECT_TRUE(ColorNear(At(5, 5), kRed));
    parent->zIndex = 0;
    EXPECT_TRUE(ColorNear(At(5, 5), kBlue));
}

TEST_F(DrawFixture, HiddenParentHidesChildren) {
    auto* parent = world->Make<Node2D>("P");
    Rect(parent, {0, 0}, {20, 20}, kRed);
    parent->visible = false;
    EXPECT_TRUE(ColorNear(At(5, 5), kBlack));
}

TEST_F(DrawFixture, ModulateAlphaIsInheritedAndSelfModulateIsNot) {
    // The parent's own fill is fully transparent, so the pixel shows only what reaches the child.
    auto* parent = Rect(world, {0, 0}, {40, 20}, Color(0, 0, 0, 0));
    parent->modulate = Color(1, 1, 1, 0.5);
    auto* child = Rect(parent, {0, 0}, {20, 20}, Color(1, 1, 1, 1));
    (void)child;
    // White at half alpha over black: 1 * 0.5 + 0 * 0.5 = 0.5 per channel, on an opaque
    // background.
    EXPECT_TRUE(ColorNear(At(5, 5), Color(0.5, 0.5, 0.5, 1)));

    parent->modulate = Color{};
    // An inherited alpha of 0 would make the child vanish, so a full white pixel proves that it
    // stays with the parent.
    parent->selfModulate = Color(1, 1, 1, 0.0);
    EXPECT_TRUE(ColorNear(At(5, 5), Color(1, 1, 1, 1)));
}

TEST_F(DrawFixture, CameraMovesTheWorldButNotScreenLayers) {
    // Both rectangles start at (100, 100). The camera at x 50 shifts the red one to x 50..60 in
    // the view, while the blue one stays at 100..110.
    Rect(world, {100, 100}, {10, 10}, kRed);
    auto* hud = tree.GetRoot()->Make<CanvasLayer>("Hud");
    Rect(hud, {100, 100}, {10, 10}, kBlue);
    auto* cam = world->Make<Camera2D>("Cam");
    cam->position = {50, 0};
    Color atHud = At(105, 105);
    EXPECT_TRUE(ColorNear(atHud, kBlue));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(55, 105), kRed));
}

TEST_F(DrawFixture, ScreenLayersStackByNumberAboveTheWorld) {
    // The higher layer is made first on purpose: by tree order alone, blue would end up on top.
    auto* high = tree.GetRoot()->Make<CanvasLayer>("High");
    high->layer = 5;
    Rect(high, {0, 0}, {10, 10}, kRed);
    auto* low = tree.GetRoot()->Make<CanvasLayer>("Low");
    low->layer = 2;
    Rect(low, {0, 0}, {10, 10}, kBlue);
    auto* w = Rect(world, {0, 0}, {10, 10}, Color(0, 1, 0, 1));
    w->zIndex = 100;  // z-index orders within a layer only
    EXPECT_TRUE(ColorNear(At(5, 5), kRed));
}

TEST_F(DrawFixture, NegativeScaleMirrors) {
    auto* n = world->Make<Node2D>("N");
    n->position = {50, 50};
    n->scale = {-1, 1};
    Rect(n, {0, 0}, {20, 10}, kRed);  // mirrored: covers x 30..50
    EXPECT_TRUE(ColorNear(At(35, 55), kRed));
    // x 60 lies where the rectangle would be without the mirror, at 50..70.
    EXPECT_TRUE(ColorNear(renderer.PixelAt(60, 55), kBlack));
}

TEST_F(DrawFixture, ShapesCoverTheirArea) {
    auto* c = world->Make<ShapeCircle>();
    // The ellipse reaches 30 across and 10 down: (125, 100) is 25 from the centre and inside,
    // (100, 115) is 15 below it and outside.
    c->position = {100, 100};
    c->radius = 30;
    c->radiusY = 10;
    c->color = kRed;
    auto* poly = world->Make<ShapePolygon>();
    poly->points = {{200, 0}, {260, 0}, {260, 60}, {230, 20}, {200, 60}};  // concave
    poly->color = kBlue;
    auto* line = world->Make<ShapeLine>();
    line->points = {{0, 300}, {100, 300}};
    // The width is split evenly about the line, which covers y 298..302, so 301 is hit and 305 is
    // not.
    line->width = 4;
    line->color = kRed;
    Color inEllipse = At(125, 100);
    EXPECT_TRUE(ColorNear(inEllipse, kRed));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(100, 115), kBlack));  // beyond the short radius
    // The edge from (200, 60) to (230, 20) is at y 53.3 where x is 205, so y 50 is still just
    // inside.
    EXPECT_TRUE(ColorNear(renderer.PixelAt(205, 50), kBlue));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(230, 50), kBlack));  // the notch of the concave polygon
    EXPECT_TRUE(ColorNear(renderer.PixelAt(50, 301), kRed));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(50, 305), kBlack));
}

TEST_F(DrawFixture, RectOutlineAndRoundedCorners) {
    auto* r = Rect(world, {10, 10}, {60, 40}, kRed);
    r->outlineColor = kBlue;
    r->outlineWidth = 3;
    r->cornerRadius = 12;
    // The rectangle starts at y 10, so blue at y 11 shows that the outline runs inside the edge
    // rather than only around it.
    EXPECT_TRUE(ColorNear(At(40, 11), kBlue));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(40, 30), kRed));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(11, 11), kBlack));  // cut off by the round corner
}

TEST_F(DrawFixture, SpriteDrawsRegionAndFlip) {
    auto tex = std::make_shared<Texture>(2, 1);
    uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    std::copy(red, red + 4, tex->PixelAt(0, 0));
    std::copy(blue, blue + 4, tex->PixelAt(1, 0));
    auto* s = world->Make<Sprite2D>();
    s->SetTexture(tex);
    // With the corner at the origin instead of the centre, the red texel fills x 0..10 and the
    // blue one 10..20.
    s->centered = false;
    s->scale = {10, 10};  // 20 by 10 view pixels
    EXPECT_TRUE(ColorNear(At(5, 5), kRed));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(15, 5), kBlue));
    s->flipH = true;
    EXPECT_TRUE(ColorNear(At(5, 5), kBlue));
    s->flipH = false;
    s->regionEnabled = true;
    s->regionRect = Rect2(1, 0, 1, 1);
    EXPECT_TRUE(ColorNear(At(5, 5), kBlue));
    EXPECT_TRUE(ColorNear(renderer.PixelAt(15, 5), kBlack));  // the region is one texel wide
}

TEST_F(DrawFixture, MissingPictureDrawsPlaceholderOnce) {
    std::string log;
    // The capture writes to a local string, so it has to be switched off before that string goes
    // out of scope.
    SetLogCapture(&log);
    auto* s = world->Make<Sprite2D>();
    s->SetTexturePath("Assets/Nowhere/Ghost.png");
    s->position = {100, 100};
    auto* again = world->Make<Sprite2D>();
    again->SetTexturePath("Assets/Nowhere/Ghost.png");
    SetLogCapture(nullptr);
    EXPECT_TRUE(s->IsPlaceholder());
    EXPECT_NE(log.find("Ghost.png"), std::string::npos);
    // On an empty log both searches return npos and compare equal, so this check means something
    // only after the one above.
    EXPECT_EQ(log.find("Ghost.png"), log.rfind("Ghost.png"));  // one line, not one per sprite
    Color c = At(100, 120);
    Color p = Sprite2D::kPlaceholderColor;
    // The placeholder is translucent: over black each channel shrinks to itself times alpha, and
    // the result is opaque.
    EXPECT_TRUE(ColorNear(c, Color(p.r * p.a, p.g * p.a, p.b * p.a, 1), 3.0 / 255));
}

TEST_F(DrawFixture, PictureLoadsFromPngFile) {
    auto dir = std::filesystem::temp_directory_path() / "lane-defence-render-test";
    std::filesystem::create_directories(dir);
    Texture t(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t px[4] = {0, 200, 0, 255};
            std::copy(px, px + 4, t.PixelAt(x, y));
        }
    ASSERT_TRUE(t.SavePng(dir / "green.png"));
    auto loaded = Texture::LoadFile(dir / "green.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 4);
    // Index 1 is the green byte. PNG is lossless, so the value must come back exactly.
    EXPECT_EQ(loaded->PixelAt(2, 2)[1], 200);
    std::filesystem::remove_all(dir);
}

TEST_F(DrawFixture, WildCoordinatesAndValuesDrawNothingWrong) {
    Rect(world, {-1e5, -1e5}, {2e5, 2e5}, kRed);
    Rect(world, {1e30, -1e30}, {1e31, 1e31}, kBlue);  // past float precision: must not crash
    Rect(world, {std::nan(""), 0}, {10, 10}, kRed);
    auto* group = world->Make<CanvasGroup>("G");
    group->SetShaderParameter("surfacePos", std::nan(""));
    group->SetShaderParameter("brightStrength", std::numeric_limits<double>::infinity());
    // Despite the NaN and infinite parameters this child must still appear in plain blue.
    Rect(group, {0, 0}, {10, 10}, kBlue);
    auto* p = world->Make<Particles2D>("P");
    p->amount = 2'000'000'000;
    p->Restart();
    // The two billion requested are capped, which keeps memory and step time bounded.
    EXPECT_LE(p->AliveCount(), 10000u);
    Color c = At(5, 5);
    // The large rectangle covers the view; the broken one is dropped; the group ignores bad values.
    EXPECT_TRUE(ColorNear(c, kBlue));
    // Far from the small group only the huge rectangle is left, so this point shows that it
    // survived its extreme size.
    EXPECT_TRUE(ColorNear(renderer.PixelAt(500, 500), kRed));
}
