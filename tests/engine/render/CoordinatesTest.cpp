/*
 * Checks the two steps between window pixels and scene positions. ViewMapping turns window points
 * into the 1050 by 600 view, and Canvas turns view points into world or layer space through the
 * current camera or the layer's offset. Conversions are tried in both directions, so that a change
 * to one side without its inverse fails. Nothing is drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}
}  // namespace

TEST(ViewMapping, ScreenAndViewConvertBothWays) {
    struct Case {
        const char* what;
        Vec2 window;
        bool keep;
        Vec2 screen;
        Vec2 view;
    };
    // Without keepAspect each axis scales alone: a 2100 by 600 window gives 2 across and 1 down,
    // so screen (2100, 300) is view (1050, 300).
    const Case cases[] = {
        {"same size", {1050, 600}, true, {100, 50}, {100, 50}},
        {"double size", {2100, 1200}, true, {200, 100}, {100, 50}},
        // A wider window keeps the aspect with bars left and right: 1200x600 puts the view at x 75.
        {"pillarbox", {1200, 600}, true, {75, 0}, {0, 0}},
        {"pillarbox centre", {1200, 600}, true, {600, 300}, {525, 300}},
        // A taller window: 1050x800 puts the view at y 100.
        {"letterbox", {1050, 800}, true, {525, 100}, {525, 0}},
        {"stretch wide", {2100, 600}, false, {2100, 300}, {1050, 300}},
        {"stretch tall", {1050, 1200}, false, {525, 600}, {525, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewMapping m;
        m.windowSize = c.window;
        m.keepAspect = c.keep;
        ExpectNear(m.ScreenToView(c.screen), c.view);
        ExpectNear(m.ViewToScreen(c.view), c.screen);
    }
}

TEST(ViewMapping, LetterboxRectIsCentredAndScaled) {
    ViewMapping m;
    m.windowSize = {1920, 1080};
    // The smaller scale wins: 1920 / 1050 is 1.83 and 1080 / 600 is 1.8, so the view is 1890 wide
    // with bars of 15 on each side.
    Rect2 r = m.ViewRect();
    EXPECT_NEAR(r.size.x / r.size.y, 1050.0 / 600.0, 1e-9);
    EXPECT_NEAR(r.size.y, 1080, 1e-9);
    EXPECT_NEAR(r.position.x, (1920 - r.size.x) / 2, 1e-9);
}

TEST(Window, HeadlessWindowRemembersModes) {
    // Get returns a shared window, so what is set here outlives the test. It ends with fullscreen
    // off and the aspect kept.
    Window& w = Window::Get();
    w.SetFullscreen(true);
    w.SetKeepAspect(false);
    EXPECT_TRUE(w.IsFullscreen());
    EXPECT_FALSE(w.IsKeepAspect());
    w.SetFullscreen(false);
    w.SetKeepAspect(true);
    EXPECT_FALSE(w.IsFullscreen());
    EXPECT_TRUE(w.IsKeepAspect());
}

TEST(Camera, ConvertsBetweenViewAndWorld) {
    SceneTree tree;
    auto* world = tree.GetRoot()->Make<Node2D>("World");
    ExpectNear(Canvas::ViewToWorld(tree, {10, 20}), {10, 20});  // no camera: the same space

    auto* cam = world->Make<Camera2D>("Cam");
    cam->position = {100, 50};
    cam->zoom = {2, 1};
    ExpectNear(Canvas::WorldToView(tree, {100, 50}), {0, 0});
    // The camera's position is subtracted first, then zoom applies: (110 - 100) * 2 = 20 and (60 -
    // 50) * 1 = 10.
    ExpectNear(Canvas::WorldToView(tree, {110, 60}), {20, 10});
    ExpectNear(Canvas::ViewToWorld(tree, {20, 10}), {110, 60});

    cam->centered = true;
    ExpectNear(Canvas::WorldToView(tree, {100, 50}), {525, 300});
    // Centring puts the camera's position at (525, 300). 40 view pixels to the right are 40 / 2 =
    // 20 world units, so x is 120.
    ExpectNear(Canvas::ViewToWorld(tree, {525 + 40, 300}), {120, 50});
}

TEST(Camera, LastCurrentCameraWinsAndLayersIgnoreIt) {
    SceneTree tree;
    auto* a = tree.GetRoot()->Make<Camera2D>("A");
    auto* b = tree.GetRoot()->Make<Camera2D>("B");
    a->position = {10, 0};
    b->position = {20, 0};
    EXPECT_EQ(Camera2D::GetCurrent(tree), b);
    a->MakeCurrent();
    EXPECT_EQ(Camera2D::GetCurrent(tree), a);
    // Making one camera current also clears the flag on the other.
    EXPECT_FALSE(b->current);

    auto* layer = tree.GetRoot()->Make<CanvasLayer>("Hud");
    layer->offset = {5, 5};
    auto* inHud = layer->Make<Node2D>("InHud");
    auto* inWorld = tree.GetRoot()->Make<Node2D>("InWorld");
    // The layer's offset stands in for the camera. If camera A applied too, x would be 5 - 10 =
    // -5.
    ExpectNear(Canvas::CanvasToViewTransform(inHud).Xform({0, 0}), {5, 5});
    ExpectNear(Canvas::CanvasToViewTransform(inWorld).Xform({10, 0}), {0, 0});
    ExpectNear(Canvas::ViewToCanvas(inHud, {5, 5}), {0, 0});
    ExpectNear(Canvas::ViewToCanvas(inWorld, {0, 0}), {10, 0});
    EXPECT_EQ(Canvas::LayerNumber(inHud), 1);
    EXPECT_EQ(Canvas::LayerNumber(inWorld), 0);
}
