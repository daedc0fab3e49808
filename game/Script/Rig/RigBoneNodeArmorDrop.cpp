#include "game/Script/Rig/RigBoneNodeArmorDrop.h"

#include <numbers>

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::RigBoneNodeArmorDrop, "RigBoneNodeArmorDrop") {
    ENG_PROP(slotNode);
    ENG_METHOD(Drop, eng::Vec2{}, 0.0, 0.25);
    ENG_SIGNAL(drop);
}

void RigBoneNodeArmorDrop::Drop(eng::Vec2 posChange, double angleChange, double duration) {
    // From now on the bone, and the armour on it, follows this node.
    SetDriveBone(true);
    if (!IsInsideTree()) {
        position += posChange;
        rotation += angleChange * std::numbers::pi / 180.0;
        drop.Emit();
        return;
    }
    if (tween_) tween_->Kill();
    tween_ = CreateTween();
    tween_->SetParallel(true);
    tween_->TweenProperty(this, "position", position + posChange, duration);
    tween_->TweenProperty(this, "rotation", rotation + angleChange * std::numbers::pi / 180.0, duration);
    if (eng::SlotFollower* slot = slotNode.Get()) {
        // The slot's own colour, so the rest of the character keeps its look.
        eng::Weak<eng::SlotFollower> weakSlot(slot);
        double half = duration / 2.0;
        tween_
            ->TweenMethod(
                [weakSlot](const eng::Value& v) {
                    if (eng::SlotFollower* s = weakSlot.Get()) s->slotColor.a = v.AsReal();
                },
                slot->slotColor.a, 0.0, half)
            .SetDelay(half);
    }
    tween_->Chain().TweenCallback([this] {
        tween_ = nullptr;
        drop.Emit();
    });
}

}  // namespace game
