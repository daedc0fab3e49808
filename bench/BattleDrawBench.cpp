// The drawn battle on the SDL renderer: 300 characters dressed as the game dresses them (a canvas
// group with the character material, some frozen, charmed, flashing, fading or rising through the
// ground), 1,000 shots and 200 labels. References in the same run: the same field with every
// material at rest, and raw SDL drawing the same quads. Needs a display (run under xvfb-run -a).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Label.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Script/Character/BattleCharacter.h"
#include "game/Script/Sprite/ShaderMaterial.h"

namespace {

// A soft-edged ellipse or box picture, as the placeholder art is.
eng::TexturePtr Picture(int w, int h, eng::Color c, bool round) {
    // Each pixel's opacity comes from how far it lies inside the shape, and its brightness from
    // its height in the picture.
    auto t = std::make_shared<eng::Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixel centres are mapped to -1..1 on both axes, so the shape fits any size: with w =
            // 64, x = 0 gives 0.5 / 64 * 2 - 1 = -0.984.
            double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
            // Runs from 1 at the centre to 0 on the edge, and is negative in the corners outside
            // an ellipse, which the clamp below turns into alpha 0.
            double inside =
                round ? 1 - std::sqrt(dx * dx + dy * dy) : 1 - std::max(std::abs(dx), std::abs(dy));
            // The factor 8 keeps the soft edge to the outer eighth: inside = 0.0625 gives alpha
            // 0.5, and from 0.125 on the picture is opaque.
            double a = std::clamp(inside * 8, 0.0, 1.0);
            // Light falls from above: about 1.0 at the top row (dy near -1), down to about 0.75 at
            // the bottom.
            double shade = 0.75 + 0.25 * (1 - dy) / 2;
            uint8_t* p = t->PixelAt(x, y);
            p[0] = static_cast<uint8_t>(c.r * shade * 255), p[1] = static_cast<uint8_t>(c.g * shade * 255);
            p[2] = static_cast<uint8_t>(c.b * shade * 255), p[3] = static_cast<uint8_t>(a * 255);
        }
    return t;
}

// Each picture is made once and shared by every sprite that shows it. Renderers can then join
// neighbouring quads by comparing texture pointers, as Recorder does.
struct Art {
    eng::TexturePtr shadow = Picture(64, 20, eng::Color(0, 0, 0, 0.5), true);
    eng::TexturePtr body = Picture(56, 78, eng::Color(0.45, 0.55, 0.4), false);
    eng::TexturePtr head = Picture(50, 50, eng::Color(0.6, 0.7, 0.55), true);
    eng::TexturePtr arm = Picture(16, 42, eng::Color(0.4, 0.5, 0.35), false);
    eng::TexturePtr leg = Picture(18, 40, eng::Color(0.3, 0.3, 0.45), false);
    eng::TexturePtr shot = Picture(26, 26, eng::Color(0.3, 0.9, 0.2), true);
};

eng::Sprite2D* Part(eng::Node* parent, const char* name, const eng::TexturePtr& tex, eng::Vec2 pos) {
    auto* s = parent->Make<eng::Sprite2D>(name);
    s->SetTexture(tex);
    s->position = pos;
    return s;
}

// Character i: a root, its shadow, and its sprite group holding the body parts.
void AddCharacter(eng::Node* field, const Art& art, const eng::Material& material, int i, bool effects) {
    auto* root = field->Make<eng::Node2D>("Character" + std::to_string(i));
    // Placed by arithmetic instead of a random generator, so every run and every reference gets
    // the same field. Character 14 stands at x = 40 + 1022 % 980 = 82 and y = 90 + 400 + 98 % 20 =
    // 508.
    root->position = {40.0 + (i * 73) % 980, 90.0 + (i % 5) * 100 + (i * 7) % 20};
    Part(root, "Shadow", art.shadow, {0, 4});
    // The shadow hangs on the root and the body parts on this group, so an effect set on the group
    // leaves the shadow alone. Part positions are relative to the group, which sits 60 above the
    // root's origin.
    auto* group = root->Make<eng::CanvasGroup>("SpriteGroup");
    group->material = material;
    group->position = {0, -60};
    Part(group, "LegBack", art.leg, {8, 40});
    Part(group, "ArmBack", art.arm, {18, -2});
    Part(group, "Body", art.body, {0, 0});
    Part(group, "LegFront", art.leg, {-8, 42});
    Part(group, "Head", art.head, {-4, -48});
    Part(group, "ArmFront", art.arm, {-20, 2})->rotation = 0.3;
    if (!effects) return;
    // What a busy field shows at once: slowed or frozen, charmed, hit flashes, fading out after
    // death, rising from the ground.
    switch (i % 20) {
        // Seven of every twenty characters get an effect, so 105 of the 300 do: 30 cold, 15
        // charmed, 30 bright, 15 faded and 15 at the surface. The other 195 keep the plain
        // material.
        case 0:
        case 1:
            group->SetShaderParameter("cold", true);
            break;
        case 2:
            group->SetShaderParameter("charm", true);
            break;
        case 3:
        case 4:
            // Strengths spread from 0.1 to 0.4 in steps of 0.05: character 3 gets 0.25, character
            // 23 gets 0.2.
            group->SetShaderParameter("brightStrength", 0.1 + (i % 7) * 0.05);
            break;
        case 5:
            group->SetShaderParameter("alpha", 0.6);
            break;
        case 6:
            group->SetShaderParameter("surfacePos", 0.4 + (i % 5) * 0.1);
            break;
        default:
            break;
    }
}

void BuildBattle(eng::SceneTree& tree, const Art& art, bool effects) {
    eng::Material material;
    // If the record does not load, the default material is used and the field is still built.
    if (auto record = eng::ResourceLoader::Load<game::ShaderMaterial>(game::BattleCharacter::kMaterialPath))
        record->CopyTo(material);
    eng::Node* field = tree.GetRoot()->Make<eng::Node2D>("Field");
    for (int i = 0; i < 300; ++i) AddCharacter(field, art, material, i, effects);
    auto* shots = field->Make<eng::Node2D>("Shots");
    // All shots use one picture and are added one after another, which gives a renderer a long
    // stretch it can send together.
    for (int i = 0; i < 1000; ++i)
        Part(shots, ("Shot" + std::to_string(i)).c_str(), art.shot,
             {(i * 37) % 1040 + 5.0, (i * 53) % 560 + 20.0});
    auto* labels = field->Make<eng::Node2D>("Labels");
    for (int i = 0; i < 200; ++i) {
        auto* l = labels->Make<eng::Label>("Label" + std::to_string(i));
        // Odd labels mix Chinese characters with digits and even ones hold digits only, so text
        // drawing meets both: label 7 reads "僵尸 7", label 4 reads "100".
        l->SetText(i % 2 ? "僵尸 " + std::to_string(i) : std::to_string(i * 25));
        l->fontSize = 16;
        l->position = {static_cast<double>((i * 97) % 1000), static_cast<double>((i * 29) % 580)};
        l->size = {80, 20};
    }
    // The only step the tree gets. The timed loops draw this same still field, so their figures
    // hold no game logic.
    tree.Step(1.0 / 60);
}

// A window on the display with SDL's default renderer; skips the benchmark without one.
struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string name;

    // SkipWithError marks the benchmark as skipped but does not leave the calling function. A null
    // renderer is the sign of failure, so callers must test it and return before drawing.
    explicit Display(benchmark::State& state) {
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
            state.SkipWithError("no display (run under xvfb-run -a)");
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError((std::string("no SDL video: ") + SDL_GetError()).c_str());
            return;
        }
        window = SDL_CreateWindow("bench", 0, 0, 1050, 600, 0);
        // SDL_RENDERER_TARGETTEXTURE asks for a renderer that can draw into textures, which the
        // view target in BM_BattleRawSdl needs.
        renderer = window
                       ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                       : nullptr;
        if (!renderer) {
            state.SkipWithError((std::string("no SDL renderer: ") + SDL_GetError()).c_str());
            return;
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        name = info.name;
    }
    ~Display() {
        // The renderer goes before the window it draws to. Either may be null, as the constructor
        // can return early.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Waits for the GPU, so a frame's figure includes its drawing.
    void Finish() const {
        // Reading back a single pixel is enough: SDL has to carry out the queued drawing before it
        // can answer. The 4 is the row size in bytes of one RGBA32 pixel.
        uint32_t px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    }
};

void EngineFrame(benchmark::State& state, bool effects) {
    Display d(state);
    if (!d.renderer) return;
    Art art;
    {
        eng::SceneTree tree;
        BuildBattle(tree, art, effects);
        // Works on the SDL renderer that d owns. As d is declared first, it is destroyed after r,
        // the tree and the art.
        eng::SdlRenderer r(d.renderer);
        eng::CanvasDrawer drawer;
        for (auto _ : state) {
            drawer.Draw(tree, r);
            // The rectangle matches the 1050 by 600 window that Display opens.
            r.Present(0, 0, 1050, 600);
            d.Finish();
        }
        state.counters["batches"] = static_cast<double>(r.BatchCount());
        state.counters["layers"] = static_cast<double>(r.LayerCount());
        state.counters["triangles"] = static_cast<double>(r.TriangleCount());
    }
    state.SetLabel(d.name);
}

void BM_BattleDrawn(benchmark::State& state) {
    EngineFrame(state, true);
}
BENCHMARK(BM_BattleDrawn)->Unit(benchmark::kMillisecond);

// Reference: the same field with every material at rest.
void BM_BattleDrawnAtRest(benchmark::State& state) {
    EngineFrame(state, false);
}
BENCHMARK(BM_BattleDrawnAtRest)->Unit(benchmark::kMillisecond);

// Collects the triangles the engine sends, with their pictures, ignoring the materials.
class Recorder final : public eng::Renderer {
public:
    // Consecutive triangles that share a picture. The indices count from the run's own first
    // vertex, and tex is only borrowed, so the art and the tree must outlive the recorder's use.
    struct Run {
        const eng::Texture* tex;
        std::vector<SDL_Vertex> verts;
        std::vector<int> indices;
    };
    std::vector<Run> runs;

    void BeginFrame(eng::Color) override { ResetFrameState(); }
    void EndFrame() override {}
    bool ReadFrame(eng::Texture&) override { return false; }

protected:
    void SubmitTriangles(std::span<const eng::Vertex> verts, std::span<const int> indices,
                         const eng::Texture* tex) override {
        // Only the last run is extended, never an earlier one, because joining across other
        // pictures would change what is drawn on top. Pictures A, A, B, A give three runs.
        if (runs.empty() || runs.back().tex != tex) runs.push_back(Run{tex, {}, {}});
        Run& run = runs.back();
        // Incoming indices start at 0 for each submission, so they are shifted past the vertices
        // already held: after one quad of four, 0, 1, 2 become 4, 5, 6.
        int base = static_cast<int>(run.verts.size());
        for (const eng::Vertex& v : verts)
            run.verts.push_back(SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        for (int i : indices) run.indices.push_back(base + i);
    }
    // Layers do nothing here, so the parts of a group are recorded as plain quads.
    void PushLayer(const eng::Material::Effects&) override {}
    void PopLayer(const eng::Material::Effects&, const eng::Rect2&) override {}
};

// Reference: raw SDL drawing the same quads, one texture per picture, one SDL_RenderGeometry call
// per run of triangles that share a picture, straight into the window (argument 0) or, as the
// engine does so it can scale the view to any window, into a view-sized target copied to the window
// (argument 1).
void BM_BattleRawSdl(benchmark::State& state) {
    const bool viaTarget = state.range(0) == 1;
    Display d(state);
    if (!d.renderer) return;
    Art art;
    eng::SceneTree tree;
    BuildBattle(tree, art, true);
    Recorder rec;
    eng::CanvasDrawer drawer;
    // Recorded once, before timing starts, so the loop below measures SDL calls without the
    // engine's tree walk.
    drawer.Draw(tree, rec);
    std::vector<std::pair<const eng::Texture*, SDL_Texture*>> uploaded;
    auto upload = [&](const eng::Texture* t) -> SDL_Texture* {
        // Triangles without a picture keep a null texture, which SDL_RenderGeometry accepts and
        // fills with the vertex colours.
        if (!t) return nullptr;
        // A picture that returns in a later run reuses its SDL texture. A linear search does, as
        // it runs only during set-up.
        for (auto& [k, v] : uploaded)
            if (k == t) return v;
        SDL_Texture* s = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           t->Width(), t->Height());
        SDL_UpdateTexture(s, nullptr, t->Pixels(), t->Width() * 4);
        SDL_SetTextureBlendMode(s, SDL_BLENDMODE_BLEND);
        uploaded.emplace_back(t, s);
        return s;
    };
    std::vector<SDL_Texture*> textures;
    // Runs parallel to rec.runs: textures[i] belongs to runs[i], and the same texture may appear
    // many times.
    for (const auto& run : rec.runs) textures.push_back(upload(run.tex));
    SDL_Texture* view =
        SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1050, 600);
    size_t triangles = 0;
    for (const auto& run : rec.runs) triangles += run.indices.size() / 3;
    for (auto _ : state) {
        // A null target means the window itself. It is set again every frame because the copy step
        // below changes it.
        SDL_SetRenderTarget(d.renderer, viaTarget ? view : nullptr);
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
        SDL_RenderClear(d.renderer);
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
        for (size_t i = 0; i < rec.runs.size(); ++i) {
            const auto& run = rec.runs[i];
            SDL_RenderGeometry(d.renderer, textures[i], run.verts.data(), static_cast<int>(run.verts.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        if (viaTarget) {
            // The window must be the target again before the copy and the present. With blending
            // off, the copy replaces the window's pixels instead of mixing with them.
            SDL_SetRenderTarget(d.renderer, nullptr);
            SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
            SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(d.renderer, view, nullptr, nullptr);
        }
        SDL_RenderPresent(d.renderer);
        d.Finish();
    }
    state.counters["batches"] = static_cast<double>(rec.runs.size());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.SetLabel(d.name);
    // Freed through the uploaded list, which holds each texture once, where textures may repeat
    // them. This has to happen before d destroys the renderer on return.
    for (auto& [k, v] : uploaded) SDL_DestroyTexture(v);
    SDL_DestroyTexture(view);
}
BENCHMARK(BM_BattleRawSdl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The rasteriser's floor for this much fill: 1,000 translucent 64 by 64 pictures (4.1 million
// blended pixels, about what the battle draws) in one call straight into the window.
void BM_BattleFillFloor(benchmark::State& state) {
    Display d(state);
    if (!d.renderer) return;
    SDL_Texture* tex =
        SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    // RGBA32 keeps alpha in the fourth byte, which on a little-endian machine is the top one: each
    // pixel is white with alpha 192 of 255, so blending cannot be skipped as opaque.
    std::vector<uint32_t> px(64 * 64, 0xc0ffffffu);
    SDL_UpdateTexture(tex, nullptr, px.data(), 64 * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    for (int i = 0; i < 1000; ++i) {
        // 986 is 1050 - 64 and 536 is 600 - 64, so every quad lies wholly inside the window.
        // Nothing is clipped, and the full 1,000 * 64 * 64 = 4,096,000 pixels are filled.
        float x = static_cast<float>((i * 37) % 986), y = static_cast<float>((i * 53) % 536);
        int base = static_cast<int>(verts.size());
        SDL_Color c{200, 150, 100, 255};
        verts.push_back({{x, y}, c, {0, 0}});
        verts.push_back({{x + 64, y}, c, {1, 0}});
        verts.push_back({{x + 64, y + 64}, c, {1, 1}});
        verts.push_back({{x, y + 64}, c, {0, 1}});
        // Two triangles sharing the diagonal from corner 0 to corner 2. The second quad has base 4
        // and adds 4, 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
        SDL_RenderClear(d.renderer);
        // One texture and one call for all 2,000 triangles keep the call overhead small, so the
        // time is nearly all filling.
        SDL_RenderGeometry(d.renderer, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(d.renderer);
        d.Finish();
    }
    state.SetLabel(d.name);
    SDL_DestroyTexture(tex);
}
BENCHMARK(BM_BattleFillFloor)->Unit(benchmark::kMillisecond);

}  // namespace
