/*
 * Puts zombies built from the game's scenes on the test field and reads back what they show and
 * do. A test spawns one with Normal, steps the inherited field, then asks for its chart state, its
 * drawn skins or the parts it shed. The readers work on live nodes and keep nothing themselves, so
 * an answer holds just for the moment of the call.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/anim/Skin.h"
#include "engine/statechart/StateChart.h"
#include "game/Prefab/Character/BreakPart/BreakPartDrop.h"
#include "game/Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"
#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {

/// The headless field with the game's own zombie scenes.
class ZombieField : public ComponentField {
protected:
    static constexpr const char* kNormal = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";
    static constexpr const char* kCone = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormalCone";
    static constexpr const char* kBucket = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormalBucket";
    static constexpr const char* kFlag = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormalFlag";

    /// A zombie of the game's scene standing in the lane at x (ready once added).
    game::ZombieNormal* Normal(const std::string& scene = kNormal, double x = 1100.0, int lane = 1) {
        auto packed = eng::ResourceLoader::LoadScene(scene);
        EXPECT_TRUE(packed) << log;
        if (!packed) return nullptr;
        auto made = packed->InstantiateAs<game::ZombieNormal>();
        EXPECT_TRUE(made) << log;
        if (!made) return nullptr;
        // Place and lane are set before AddChild, since adding makes the zombie ready. Foot(lane)
        // and gridPos must name the same lane.
        made->position = {x, Foot(lane)};
        made->gridPos = {-1, static_cast<double>(lane)};
        // The field takes ownership here. The returned pointer is borrowed and dangles once the
        // zombie is freed, so a test that outlasts it needs a weak reference.
        return field->AddChild(std::move(made));
    }

    static std::string State(const game::ZombieNormal* z) {
        eng::StateChart* chart = z->GetStateChart();
        return chart ? chart->GetCurrentState() : "";
    }

    /// Whether every attachment of the body skeleton's named skin is what the zombie draws now.
    static bool Shows(game::ZombieNormal* z, const std::string& named) {
        // Compares attachments by identity, slot by slot, looking each up under the slot's own
        // attachment name. One slot drawn from another skin is enough for false.
        eng::SkeletonSprite* sprite = z->GetBodySprite();
        auto part = sprite ? sprite->FindSkin(named) : nullptr;
        const auto& current = sprite ? sprite->GetSkeleton()->GetSkin() : nullptr;
        if (!part || !current) return false;
        const auto& slots = sprite->GetSkeletonData()->Slots();
        // Stays false when the skin has nothing under those names, so an empty match does not
        // count as shown. A name that is not found answers false as well, just like a hidden skin.
        bool any = false;
        for (size_t i = 0; i < slots.size(); ++i) {
            int slot = static_cast<int>(i);
            const eng::Attachment* a = part->GetAttachment(slot, slots[i].attachment);
            if (!a) continue;
            any = true;
            if (current->GetAttachment(slot, slots[i].attachment) != a) return false;
        }
        return any;
    }

    /// The shed parts of that name lying on the field.
    std::vector<game::BreakPartDrop*> Parts(const std::string& name) const {
        // Looks at direct children of the field, which leaves out parts asleep in their pool.
        std::vector<game::BreakPartDrop*> out;
        for (auto& child : field->Children())
            if (auto* part = dynamic_cast<game::BreakPartDrop*>(child.get()))
                if (part->IsVisible() && part->config && part->config->name == name) out.push_back(part);
        return out;
    }

    /// The walk animation's slide per second of animation time, from the skeleton data.
    static double AuthoredSpeed(game::ZombieNormal* z) {
        // Reads the animation playing now, so the zombie must already be walking. The slide is the
        // last x key of the "ground" bone minus the first, over the duration: keys from 0 to 60 in
        // 3 s give 20. Without such a track the result is 0.
        eng::SkeletonSprite* sprite = z->GetBodySprite();
        auto entry = sprite ? sprite->GetCurrent() : nullptr;
        if (!entry || !entry->GetAnimation()) return 0.0;
        const auto& anim = *entry->GetAnimation();
        int ground = sprite->GetSkeletonData()->FindBone("ground");
        for (const auto& timeline : anim.bones)
            if (timeline.bone == ground && !timeline.translate.empty())
                return (timeline.translate.back().value.x - timeline.translate.front().value.x) /
                       anim.duration;
        return 0.0;
    }
};

}  // namespace gametest
