// Skeleton data from arbitrary JSON, then posed through each of its animations for a few frames.
#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "tests/fuzz/FuzzSupport.h"

// Turns the input bytes into JSON, reads that as a SkeletonData record and, when the cast
// succeeds, poses a sprite with it in a tree that lives for this one call. Setup goes first
// because it sets the data root and captures the log.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    auto json = fuzz::Parse(data, size);
    if (!json) return 0;
    auto record = eng::ResourceLoader::RecordFromJson(*json, &eng::SkeletonData::StaticClass(), "fuzz");
    auto skeleton = std::dynamic_pointer_cast<eng::SkeletonData>(record);
    if (skeleton) {
        eng::SceneTree tree;
        auto* sprite = tree.GetRoot()->Make<eng::SkeletonSprite>("Sprite");
        sprite->SetSkeletonData(skeleton);
        std::vector<eng::SkeletonDrawItem> items;
        int n = 0;
        for (const auto& skin : skeleton->Skins()) sprite->SetSkin(skin);
        for (const auto& anim : skeleton->Animations()) {
            // Poses at most eight animations, so an input listing hundreds stays quick. n also
            // alternates the flag: false for the first, true for the second.
            if (++n > 8) break;
            sprite->SetAnimation(anim->name, n % 2 == 0);
            for (int i = 0; i < 3; ++i) tree.Step(0.25);
            items.clear();
            sprite->BuildDrawList(items);
        }
    }
    fuzz::ClearLog();
    return 0;
}
