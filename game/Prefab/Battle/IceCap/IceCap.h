#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"

namespace eng {
class CanvasGroup;
}

namespace game {

/// The strip of ice an ice-laying vehicle leaves on its lane: it reaches `length` px to the left of
/// the cap's position. Unique nodes: "IceGroup" (the canvas group whose material carries
/// "iceLength"), "IceSprite" (the strip, its right end at the cap) and "IceCapSprite" (the rounded
/// end).
class IceCap : public eng::Node2D {
    ENG_CLASS(IceCap, eng::Node2D)
public:
    static constexpr const char* kScene = "Prefab/Battle/IceCap/IceCap";
    /// Width of the strip's picture at scale 1.
    static constexpr double kBaseLength = 150.0;

    IceCap() : eng::Node2D("IceCap") {}

    double length = 0.0;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Weak<eng::CanvasGroup> group_;
    eng::Weak<eng::Node2D> ice_;
    eng::Weak<eng::Node2D> cap_;
};

}  // namespace game
