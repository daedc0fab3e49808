/*
 * Times a frame of 300 animated skeletons, from the scene step through the canvas drawing to a
 * renderer that drops the triangles it is given. The skeleton is built in memory from JSON and
 * shared by the sprites, which differ only in place and in their point in the walk. One step runs
 * before the timed loop, so the first frame's work on the new nodes stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/anim/SlotFollower.h"
#include "engine/core/LiveCount.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"

namespace {

// Built this way: GCC 12 warns falsely about "literal" + std::to_string in Release.
std::string Name(const char* prefix, int i) {
    std::string n(prefix);
    n += std::to_string(i);
    return n;
}

// Takes the triangles and throws them away, so a frame costs the engine's own work only.
class DiscardRenderer : public eng::Renderer {
public:
    void BeginFrame(eng::Color) override { ResetFrameState(); }
    void EndFrame() override {}
    bool ReadFrame(eng::Texture&) override { return false; }

protected:
    void SubmitTriangles(std::span<const eng::Vertex>, std::span<const int>, const eng::Texture*) override {}
    void PushLayer(const eng::Material::Effects&) override {}
    void PopLayer(const eng::Material::Effects&, const eng::Rect2&) override {}
};

// A walker of twelve bones and slots with a walk cycle that turns eight of them.
std::shared_ptr<eng::SkeletonData> WalkerData() {
    eng::Json j = {{"class", "SkeletonData"}};
    eng::Json bones = eng::Json::array(), slots = eng::Json::array(), skin = eng::Json::object(),
              timelines = eng::Json::object();
    for (int i = 0; i < 12; ++i) {
        std::string name = Name("b", i);
        eng::Json b = {{"name", name}, {"position", {i % 3 * 6, -8}}, {"rotation", i * 5}};
        // Bones form a binary tree: 1 and 2 hang from 0, 3 and 4 from 1, and 11 from 5. A parent
        // always comes before its children in the list.
        if (i > 0) b["parent"] = Name("b", (i - 1) / 2);
        bones.push_back(b);
        slots.push_back({{"name", Name("s", i)}, {"bone", name}, {"attachment", "a"}});
        skin[Name("s", i)] = {{"a", {{"kind", "rect"}, {"size", {10, 14}}}}};
        // Skips bones 2, 5, 8 and 11. The first and last keys share angle 0, so the looped walk
        // has no jump where it starts again.
        if (i % 3 != 2)
            timelines[name] = {{"rotate",
                                {{{"time", 0}, {"angle", 0}},
                                 {{"time", 0.5}, {"angle", 20}},
                                 {{"time", 1.0}, {"angle", 0}}}}};
    }
    j["bones"] = bones;
    j["slots"] = slots;
    j["skins"] = {{"default", skin}};
    j["animations"] = {
        {"Walk", {{"duration", 1.0}, {"bones", timelines}, {"events", {{{"time", 0.5}, {"name", "Step"}}}}}}};
    auto r = eng::ResourceLoader::RecordFromJson(j, &eng::SkeletonData::StaticClass(), "bench/Walker");
    // The cast is unchecked and relies on the class passed to the loader being SkeletonData.
    return std::static_pointer_cast<eng::SkeletonData>(r);
}

// 300 walkers, each with a foot and a head follower as the characters have, stepped and drawn.
void BM_SkeletonSpritesFrame(benchmark::State& state) {
    eng::SceneTree tree;
    auto data = WalkerData();
    eng::Node* field = tree.GetRoot()->Make<eng::Node2D>("Field");
    for (int i = 0; i < 300; ++i) {
        auto* body = field->Make<eng::Node2D>(Name("Z", i));
        // Spreads the walkers without a random source, so each run draws the same field: walker 30
        // stands at (110, 470).
        body->position = {static_cast<double>(i * 37 % 1000), static_cast<double>(i * 53 % 560)};
        auto* sprite = body->Make<eng::SkeletonSprite>("BodySprite");
        sprite->SetSkeletonData(data);
        // Staggers the walkers by a hundredth of a second, so they don't all share one pose.
        sprite->SetAnimation("Walk", true)->SetTrackTime(i * 0.01);
        // Bone b3 and slot s1, which sits on bone b1, both belong to turning bones, so the
        // followers have movement to track on each frame.
        sprite->Make<eng::BoneFollower>("GroundRigBoneNode")->SetBoneName("b3");
        sprite->Make<eng::SlotFollower>("HeadRigSlotNode")->SetSlotName("s1");
    }
    DiscardRenderer r;
    eng::CanvasDrawer drawer;
    tree.Step(1.0 / 60);
    for (auto _ : state) {
        tree.Step(1.0 / 60);
        drawer.Draw(tree, r);
    }
    // Both counters are read while the tree still lives; after the return its nodes would be gone.
    state.counters["triangles"] = static_cast<double>(r.TriangleCount());
    state.counters["liveNodes"] = static_cast<double>(eng::GetLiveCounts().nodes);
}
BENCHMARK(BM_SkeletonSpritesFrame)->Unit(benchmark::kMillisecond);

}  // namespace
