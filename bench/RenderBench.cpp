/*
 * Times the drawing of one fixed scene through three paths: the engine's software renderer, SDL's
 * software renderer on a surface, and an SDL renderer on a hidden window. Each benchmark builds
 * the same scene, which is stepped once and never again, so the timed loops measure drawing and
 * not game logic. The SDL variants draw at 1050 by 600 and skip with SDL's error text when a
 * renderer cannot be made.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/gui/Label.h"
#include "engine/render/Canvas.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShapeNode2D.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneTree.h"

namespace {

std::string Name(const char* prefix, int i) {
    std::string n(prefix);
    n += std::to_string(i);
    return n;
}

// 2,000 shapes (named apart: adding many same-named siblings costs a name search each)
// and (rectangles, rounded rectangles, circles) and 200 labels spread over the view.
void BuildScene(eng::SceneTree& tree) {
    eng::Node* root = tree.GetRoot()->Make<eng::Node2D>("Field");
    for (int i = 0; i < 2000; ++i) {
        // Multiplying and wrapping scatters the shapes the same way on each run: i = 100 gives x
        // 3700 % 1030 = 610 and y 5300 % 580 = 80. The pair repeats only after 59,740 steps, so no
        // two shapes share a position.
        double x = (i * 37) % 1030, y = (i * 53) % 580;
        eng::Color c((i % 7) / 7.0, (i % 11) / 11.0, (i % 13) / 13.0, 1.0);
        if (i % 3 == 0) {
            auto* s = root->Make<eng::ShapeCircle>(Name("S", i));
            s->radius = 12;
            s->color = c;
            s->position = {x, y};
        } else {
            auto* s = root->Make<eng::ShapeRect>(Name("S", i));
            s->size = {24, 24};
            // Only remainders 1 and 2 get here: 1 makes sharp corners, 2 rounded ones.
            s->cornerRadius = i % 3 == 1 ? 0 : 5;
            s->color = c;
            s->position = {x, y};
        }
    }
    for (int i = 0; i < 200; ++i) {
        auto* l = root->Make<eng::Label>(Name("L", i));
        // Odd labels are Chinese and even ones Latin, so both kinds of glyphs are drawn; i = 4
        // reads "Sun 100".
        l->SetText(i % 2 ? Name("僵尸 ", i) : Name("Sun ", i * 25));
        l->fontSize = 16;
        l->position = {static_cast<double>((i * 97) % 1000), static_cast<double>((i * 29) % 580)};
        l->size = {80, 20};
    }
    tree.Step(1.0 / 60);
}

void BM_SoftwareFrame(benchmark::State& state) {
    eng::SceneTree tree;
    BuildScene(tree);
    eng::SoftwareRenderer r;
    eng::CanvasDrawer drawer;
    for (auto _ : state) drawer.Draw(tree, r);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(r.TriangleCount());
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

// The reference for the one above: the same scene through SDL's own software renderer, drawing into
// a plain surface (no display needed).
void BM_SdlSoftwareFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1050, 600, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed surface leaves sr null too, so the one check below covers both failures.
    SDL_Renderer* sr = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sr) {
        state.SkipWithError((std::string("no SDL software renderer: ") + SDL_GetError()).c_str());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        // The inner block ends the engine's renderer before the SDL renderer it draws with is
        // destroyed.
        eng::SceneTree tree;
        BuildScene(tree);
        eng::SdlRenderer r(sr);
        eng::CanvasDrawer drawer;
        for (auto _ : state) drawer.Draw(tree, r);
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["batches"] = static_cast<double>(r.BatchCount());
    }
    // The renderer goes before the surface it draws into.
    SDL_DestroyRenderer(sr);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSoftwareFrame)->Unit(benchmark::kMillisecond);

void BM_SdlOffscreenFrame(benchmark::State& state) {
    // SDL reads the hint when video starts, so it is set before that; a driver named in the
    // environment keeps priority.
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no SDL video driver: ") + SDL_GetError()).c_str());
        return;
    }
    SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1050, 600, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sr = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!sr) {
        state.SkipWithError((std::string("no SDL renderer: ") + SDL_GetError()).c_str());
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sr, &info);
    {
        eng::SceneTree tree;
        BuildScene(tree);
        eng::SdlRenderer r(sr);
        eng::CanvasDrawer drawer;
        for (auto _ : state) {
            drawer.Draw(tree, r);
            // Presenting is part of the timed frame here, unlike in the two benchmarks above.
            r.Present(0, 0, 1050, 600);
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["batches"] = static_cast<double>(r.BatchCount());
        // Index -1 lets SDL choose the render driver, so the label tells which one the figures
        // belong to.
        state.SetLabel(info.name);
    }
    SDL_DestroyRenderer(sr);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_SdlOffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
