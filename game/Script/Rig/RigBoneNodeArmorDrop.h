#pragma once
#include <memory>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SlotFollower.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Tween.h"

namespace game {

/// The bone node of an armour piece that can be flung off. Drop takes the bone over, moves and
/// turns it, fades the piece's slot (and that slot alone) from half-time, and emits `drop` at the end.
class RigBoneNodeArmorDrop : public eng::BoneFollower {
    ENG_CLASS(RigBoneNodeArmorDrop, eng::BoneFollower)
public:
    RigBoneNodeArmorDrop() : eng::BoneFollower("RigBoneNodeArmorDrop") {}

    /// The slot node of the same armour piece.
    eng::Weak<eng::SlotFollower> slotNode;

    eng::Signal<> drop;

    void Drop(eng::Vec2 posChange = {}, double angleChange = 0.0, double duration = 0.25);

private:
    std::shared_ptr<eng::Tween> tween_;
};

}  // namespace game
