#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Tween.h"

namespace game {

class BattleCharacter;

/// The drop carrier: it lowers a freshly spawned zombie from above into a lawn cell, lets it go
/// and rises away, then frees itself. Its creator places it 1 px above the cell and sets `targe`
/// right after adding it; the zombie is held 1 px below the carrier and drawn `z` px up.
class ZombieBungiPutZombie : public eng::Node2D {
    ENG_CLASS(ZombieBungiPutZombie, eng::Node2D)
public:
    static constexpr double kHeight = 600.0;
    static constexpr double kTravelTime = 0.75;

    ZombieBungiPutZombie() : eng::Node2D("ZombieBungiPutZombie") {}

    /// Height of the carrier above its own position, in px.
    double z = kHeight;
    /// The character being lowered.
    eng::Weak<BattleCharacter> targe;

    eng::Node2D* GetPosNode() const { return posNode_.Get(); }

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void Release();

    eng::Weak<eng::Node2D> posNode_;
    std::shared_ptr<eng::Tween> tween_;
};

}  // namespace game
