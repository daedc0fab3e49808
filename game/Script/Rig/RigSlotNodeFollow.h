#pragma once
#include "engine/anim/SlotFollower.h"
#include "engine/core/Handle.h"

namespace game {

/// A slot node that carries another node with it each frame: the target stands where the slot is
/// on screen and turns as the slot node turns.
class RigSlotNodeFollow : public eng::SlotFollower {
    ENG_CLASS(RigSlotNodeFollow, eng::SlotFollower)
public:
    RigSlotNodeFollow() : eng::SlotFollower("RigSlotNodeFollow") {}

    eng::Weak<eng::Node2D> followTarget;

    void Process(double delta) override;
};

}  // namespace game
