#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Node2D.h"

namespace game {

class Portal;

/// Places the battle's portal pairs and moves them to new random cells every `changeTime` seconds.
/// Both pairs stay hidden and silent (processing disabled) until Init starts them.
class PortalControl : public eng::Node2D {
    ENG_CLASS(PortalControl, eng::Node2D)
public:
    PortalControl() : eng::Node2D("PortalControl") {}

    eng::Weak<Portal> portalCircle;
    eng::Weak<Portal> portalSquare;
    double timer = 0.0;
    double changeTime = 30.0;
    /// Column range handed to the pairs.
    eng::Vec2 limitRow{5.0, 8.0};
    /// Pairs in use: 0, 1 (the circle) or 2 (both).
    int num = 0;
    /// Cells taken by portal ends in the current placement.
    std::vector<eng::Vec2> posList;

    void Init(int protalNum, double protalChangeTime, eng::Vec2 protalLimitRow);

    void Process(double delta) override;

private:
    /// The pairs in use that fit the range, at most num.
    int PairsPlaced() const;
    void RefreshAll();

    int fit_ = 0;
};

}  // namespace game
