#pragma once
#include "engine/core/Handle.h"
#include "engine/render/Particles2D.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Task.h"

namespace game {

/// The rays of light behind a picked-up battle award: the four-way burst and the two ray sets start
/// at once, the glow 5 s later.
class AwardRay : public eng::Node2D {
    ENG_CLASS(AwardRay, eng::Node2D)
public:
    static constexpr double kGlowDelay = 5.0;

    AwardRay() : eng::Node2D("AwardRay") {}

    void Emit();

protected:
    void OnReady() override;

private:
    eng::Task GlowAfter(double seconds);

    eng::Weak<eng::Particles2D> four_, glow_, ray1_, ray2_;
};

}  // namespace game
