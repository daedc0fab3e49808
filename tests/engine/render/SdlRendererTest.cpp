#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/gui/Label.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShapeNode2D.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/scene/SceneTree.h"

// AddressSanitizer's leak checker runs at exit (gcc and clang say so differently).
#if defined(__SANITIZE_ADDRESS__)
#define LD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LD_LEAK_CHECKED 1
#endif
#endif
#ifndef LD_LEAK_CHECKED
#define LD_LEAK_CHECKED 0
#endif

using namespace eng;

namespace {

// A character-like group over grey: a red body, a blue part overlapping it, a picture, and a label
// outside the group; the software renderer's frame is the reference.
struct Field {
    SceneTree tree;
    CanvasGroup* group = tree.GetRoot()->Make<CanvasGroup>("Group");

    explicit Field(bool picture) {
        group->position = {100, 100};
        auto* body = group->Make<ShapeRect>("Body");
        body->size = {100, 100};
        body->color = Color(0.9, 0.1, 0.1, 1);
        auto* part = group->Make<ShapeRect>("Part");
        part->size = {40, 40};
        part->position = {70, 70};
        part->color = Color(0.1, 0.2, 0.9, 1);
        auto pic = std::make_shared<Texture>(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                uint8_t* p = pic->PixelAt(x, y);
                p[0] = static_cast<uint8_t>(x * 6), p[1] = static_cast<uint8_t>(y * 8), p[2] = 128;
                p[3] = x < 4 ? 0 : 255;
            }
        if (picture) {
            auto* sprite = group->Make<Sprite2D>("Picture");
            sprite->SetTexture(pic);
            sprite->position = {30, 30};
        }
        auto* label = tree.GetRoot()->Make<Label>("Label");
        label->SetText("Sun 25 僵尸");
        label->position = {300, 100};
        label->size = {150, 30};
        tree.Step(1.0 / 60);
    }
};

struct Diff {
    int worst = 0;
    int over = 0;  // pixels off by more than the tolerance
};

Diff Compare(const Texture& a, const Texture& b, int tolerance) {
    Diff d;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const uint8_t* p = a.PixelAt(x, y);
            const uint8_t* q = b.PixelAt(x, y);
            int m = 0;
            for (int k = 0; k < 4; ++k) m = std::max(m, std::abs(p[k] - q[k]));
            d.worst = std::max(d.worst, m);
            if (m > tolerance) ++d.over;
        }
    return d;
}

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Sdl() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Each material drawn by the SDL renderer matches the software reference, over the whole frame:
// on SDL's software renderer (layers for offsets) and, where the window-less driver offers one, on
// its OpenGL renderer (vertex colours and one rectangle for offsets, the clip rectangle, atlas pages).
TEST(SdlRenderer, MaterialsMatchTheSoftwareReference) {
    struct Case {
        const char* name;
        Value value;
        bool offset;  // adds colour, which SDL's software renderer (no custom blend modes) approximates
    };
    const Case cases[] = {
        {"", Value(), false},  // no material at all
        {"cold", Value(true), true},
        {"charm", Value(1.0), true},
        {"brightStrength", Value(0.6), true},
        {"cover", Value(true), true},
        {"ash", Value(0.5), false},
        {"alpha", Value(0.5), false},  // the overlap is compared loosely below
        {"surfacePos", Value(0.35), false},
    };
    for (const char* driver : {"surface", "offscreen"}) {
        SCOPED_TRACE(driver);
        Sdl sdl;
        if (std::string(driver) == "surface") {
            sdl.surface = SDL_CreateRGBSurfaceWithFormat(0, 1050, 600, 32, SDL_PIXELFORMAT_RGBA32);
            sdl.renderer = sdl.surface ? SDL_CreateSoftwareRenderer(sdl.surface) : nullptr;
        } else {
#if LD_LEAK_CHECKED
            // The OpenGL driver keeps allocations until exit, which the leak checker would report.
            continue;
#endif
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
            sdl.window = SDL_CreateWindow("test", 0, 0, 1050, 600, SDL_WINDOW_HIDDEN);
            sdl.renderer = sdl.window
                               ? SDL_CreateRenderer(sdl.window, -1,
                                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                               : nullptr;
            if (!sdl.renderer) continue;  // no OpenGL without a display here
        }
        ASSERT_TRUE(sdl.renderer) << SDL_GetError();
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo(sdl.renderer, &info), 0);
        SCOPED_TRACE(info.name);
        const bool software = std::string(info.name) == "software";
        SdlRenderer sdlr(sdl.renderer);
        ASSERT_TRUE(sdlr.Ok());
        for (const Case& c : cases)
            for (bool picture : {true, false}) {
                SCOPED_TRACE(c.name);
                SCOPED_TRACE(picture ? "with a picture" : "flat colours only");
                if (software && c.offset) continue;
                Field field(picture);
                if (*c.name) field.group->SetShaderParameter(c.name, c.value);
                CanvasDrawer drawer;
                SoftwareRenderer soft;
                drawer.Draw(field.tree, soft, Color(0.5, 0.5, 0.5, 1));
                drawer.Draw(field.tree, sdlr, Color(0.5, 0.5, 0.5, 1));
                Texture want(1050, 600), got(1050, 600);
                ASSERT_TRUE(soft.ReadFrame(want));
                ASSERT_TRUE(sdlr.ReadFrame(got));
                Diff d = Compare(want, got, 4);
                // A faded group's parts are faded one by one, so where the blue part and the picture
                // overlap the body, the body shows through.
                const int allowed = std::string(c.name) == "alpha" ? 30 * 30 + 36 * 30 : 0;
                EXPECT_LE(d.over, allowed) << "worst " << d.worst;
            }
    }
}

}  // namespace

namespace {

// SDL's software renderer on a plain surface: always available, no display needed.
struct SurfaceRenderer : ::testing::Test {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1050, 600, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::unique_ptr<SdlRenderer> r = sdl ? std::make_unique<SdlRenderer>(sdl) : nullptr;
    Texture frame{1050, 600};

    ~SurfaceRenderer() override {
        r.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    const uint8_t* Read(int x, int y) {
        r->ReadFrame(frame);
        return frame.PixelAt(x, y);
    }
};

std::shared_ptr<Texture> Solid(int w, int h, uint8_t shade) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = t->PixelAt(x, y);
            p[0] = shade, p[1] = static_cast<uint8_t>(255 - shade), p[2] = 7, p[3] = 255;
        }
    return t;
}

}  // namespace

// Pictures far beyond what the atlas pages hold, first one a frame, then all in one frame: each is
// drawn as itself, whether its region was reused, it was placed again, or it got a texture of its own.
TEST_F(SurfaceRenderer, PicturesStayRightWhenAtlasPagesFillUp) {
    ASSERT_TRUE(r && r->Ok());
    std::vector<std::shared_ptr<Texture>> pics;
    for (int i = 0; i < 90; ++i) pics.push_back(Solid(900, 250, static_cast<uint8_t>(i * 2 + 10)));
    auto drawOne = [&](int i) {
        r->BeginFrame(Color(0, 0, 0, 1));
        r->DrawTexture(*pics[i], Rect2(10, 10, 100, 50));
        r->EndFrame();
        const uint8_t* p = Read(50, 30);
        EXPECT_EQ(p[0], pics[i]->PixelAt(0, 0)[0]) << "picture " << i;
    };
    for (int i = 0; i < 90; ++i) drawOne(i);
    drawOne(0);  // its page has been reused since
    r->BeginFrame(Color(0, 0, 0, 1));
    for (int i = 0; i < 90; ++i) r->DrawTexture(*pics[i], Rect2(i * 11, 100, 10, 10));
    r->EndFrame();
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(Read(i * 11 + 5, 105)[0], pics[i]->PixelAt(0, 0)[0]) << "picture " << i;
}

// Layers are cleared only where they were drawn: a group drawn where another one was drawn the
// frame before shows nothing of it.
TEST_F(SurfaceRenderer, GroupLayersLeaveNothingBehind) {
    ASSERT_TRUE(r && r->Ok());
    SceneTree tree;
    auto* a = tree.GetRoot()->Make<CanvasGroup>("A");
    a->SetShaderParameter("mimling", 1.0);  // drawn through a layer
    a->Make<ShapeRect>("Shape")->size = {50, 50};
    CanvasDrawer drawer;
    drawer.Draw(tree, *r);
    EXPECT_EQ(Read(25, 25)[0], 255 * 7 / 10);  // grey is a dimming here
    a->position = {200, 0};
    // b's box covers where a was, but b draws only in its corners.
    auto* b = tree.GetRoot()->Make<CanvasGroup>("B");
    b->SetShaderParameter("mimling", 1.0);
    b->Make<ShapeRect>("TopLeft")->size = {10, 10};
    auto* corner = b->Make<ShapeRect>("BottomRight");
    corner->size = {10, 10};
    corner->position = {90, 90};
    drawer.Draw(tree, *r);
    EXPECT_EQ(Read(25, 25)[0], 0);
    EXPECT_GT(Read(5, 5)[0], 100);
    EXPECT_GT(Read(95, 95)[0], 100);
    EXPECT_GT(Read(225, 25)[0], 100);
    EXPECT_EQ(r->LayerCount(), 2u);
}
