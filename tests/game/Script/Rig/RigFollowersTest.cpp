/*
 * Checks the rig helper nodes against a real loaded skeleton: an armour drop that drives a bone, a
 * shake laid over a followed node, a slot that carries a target, and a sprite that holds its own
 * animation speed. Each test attaches its helpers to a fresh walker sprite, steps frames and
 * compares positions, angles and colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../Character/BattleFieldFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprite.h"
#include "game/Script/Rig/RigBoneNodeArmorDrop.h"
#include "game/Script/Rig/RigBoneNodeShake.h"
#include "game/Script/Rig/RigSlotNodeFollow.h"
#include "game/Script/Rig/RigSpriteAnimScale.h"

namespace gametest {
namespace {

class RigTest : public BattleField {
protected:
    eng::SkeletonSprite* Walker() {
        // The field owns the sprite; callers get it as the base type, and a test that needs
        // timeScale casts it back.
        auto* sprite = field->Make<game::RigSpriteAnimScale>();
        sprite->SetSkeletonData(
            eng::ResourceLoader::Load<eng::SkeletonData>(std::string(LD_TEST_DATA) + "/anim/Walker"));
        sprite->position = {500, 300};
        return sprite;
    }
};

TEST_F(RigTest, DropMovesAndTurnsThenFadesOnlyItsOwnSlotFromHalfTime) {
    eng::SkeletonSprite* sprite = Walker();
    auto* bone = sprite->Make<game::RigBoneNodeArmorDrop>();
    bone->SetBoneName("arm");
    auto* slot = sprite->Make<eng::SlotFollower>("ArmSlot");
    slot->SetSlotName("arm");
    auto* other = sprite->Make<eng::SlotFollower>("TorsoSlot");
    other->SetSlotName("torso");
    bone->slotNode = slot;
    Frames(1);
    // Read after a frame, once the node has taken its place on the bone, because the drop is
    // measured relative to this pose.
    eng::Vec2 start = bone->position;
    double turn = bone->rotation;
    int drops = 0;
    bone->drop.Connect(field, [&drops] { ++drops; });
    // The drop lasts 0.4 s, so fading starts at 0.2 s. The checks fall at 0.1 s (still opaque),
    // 0.3 s (partly faded) and 0.45 s (finished, signal sent once).
    bone->Drop({40, 20}, 90.0, 0.4);
    EXPECT_TRUE(bone->IsDrivingBone());
    Seconds(0.1);
    EXPECT_DOUBLE_EQ(slot->slotColor.a, 1.0);  // no fading before half-time
    Seconds(0.2);
    EXPECT_GT(slot->slotColor.a, 0.0);
    EXPECT_LT(slot->slotColor.a, 1.0);
    EXPECT_EQ(drops, 0);
    Seconds(0.15);
    EXPECT_EQ(drops, 1);
    EXPECT_NEAR(bone->position.x, start.x + 40.0, 1e-6);
    EXPECT_NEAR(bone->position.y, start.y + 20.0, 1e-6);
    EXPECT_NEAR(bone->rotation, turn + M_PI / 2.0, 1e-6);
    EXPECT_NEAR(slot->slotColor.a, 0.0, 1e-9);
    // The torso slot belongs to the same sprite but was not given to the bone, so it must stay
    // opaque.
    EXPECT_DOUBLE_EQ(other->slotColor.a, 1.0);
}

TEST_F(RigTest, ShakeStaysWithinItsSpreadAndDiesAway) {
    eng::SkeletonSprite* sprite = Walker();
    auto* follow = sprite->Make<eng::Node2D>("Cone");
    follow->position = {10, -50};
    follow->rotation = 0.3;
    auto* shake = sprite->Make<game::RigBoneNodeShake>();
    shake->SetBoneName("hip");
    shake->followNode = follow;
    shake->offset = {2, 0};
    for (int i = 0; i < 50; ++i) {
        // No frame passes between these calls, so the offset has no time to decay; repeated shakes
        // must therefore not add up beyond the spread.
        shake->Shake({5, 2});
        EXPECT_LE(std::abs(shake->shakeOffset.x), 5.0);
        EXPECT_LE(std::abs(shake->shakeOffset.y), 2.0);
    }
    // A known offset replaces whatever the last shake left, so the next positions can be worked
    // out.
    shake->shakeOffset = {5, 2};
    Frames(1);
    EXPECT_DOUBLE_EQ(shake->rotation, 0.3);
    // Followed x 10, plus offset 2, plus shake 5 makes 17; the tolerance of 1 leaves room for the
    // decay during that frame. When the shake has died away, 12 remains.
    EXPECT_NEAR(shake->position.x, 12.0 + 5.0, 1.0);
    Seconds(0.5);
    EXPECT_LT(shake->shakeOffset.Length(), 0.05);
    EXPECT_NEAR(shake->position.x, 12.0, 0.1);

    // A long frame settles the shake rather than flinging it past zero.
    shake->shakeOffset = {5, 2};
    tree->Step(0.5);
    EXPECT_GE(shake->shakeOffset.x, 0.0);
}

TEST_F(RigTest, SlotNodeCarriesItsTargetAndTheSpriteHoldsItsSpeed) {
    auto* sprite = dynamic_cast<game::RigSpriteAnimScale*>(Walker());
    sprite->timeScale = 0.5;
    auto* slot = sprite->Make<game::RigSlotNodeFollow>();
    slot->SetSlotName("arm");
    // The target hangs under the field and not under the sprite, so its place is compared in
    // global coordinates.
    auto* target = field->Make<eng::Node2D>("Target");
    slot->followTarget = target;
    Frames(2);
    // The speed set on the sprite must still be in force in the animation state after two frames
    // of updates.
    EXPECT_DOUBLE_EQ(sprite->GetAnimationState()->GetTimeScale(), 0.5);
    EXPECT_NEAR(target->GetGlobalPosition().x, slot->GetGlobalPosition().x, 1e-9);
    EXPECT_NEAR(target->GetGlobalPosition().y, slot->GetGlobalPosition().y, 1e-9);
    EXPECT_DOUBLE_EQ(target->rotation, slot->rotation);
}

}  // namespace
}  // namespace gametest
