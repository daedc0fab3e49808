#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace game {

class BattleSun;

/// The battle's sun layer, parent of every sun on the field. While the battle runs it drops a sky
/// sun every `sunDropTime` seconds, and it passes on what the suns collect through `sunCollect`.
class SunControl : public eng::Node2D {
    ENG_CLASS(SunControl, eng::Node2D)
public:
    static constexpr double kSkyY = 96.0;
    static constexpr double kSkyMinX = 256.0;
    static constexpr double kSkyMaxX = 968.0;
    static constexpr double kFallSpeed = 50.0;
    static constexpr double kFallTime = 5.0;
    static constexpr double kDieDownTime = 16.0;

    SunControl() : eng::Node2D("SunControl") {}

    bool sunDrop = true;
    double sunDropTime = 10.0;
    double sunDropNum = 25.0;
    /// Time counted towards the next sky sun.
    double timer = 0.0;

    eng::Signal<int> sunCollect;

    void SunCollect(int num) { sunCollect.Emit(num); }
    /// One sky sun of the given worth, falling from a random place along the top of the lawn.
    BattleSun* CreateSun(double num);

    void Process(double delta) override;

private:
    bool Dropping() const;
};

}  // namespace game
