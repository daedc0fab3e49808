#pragma once
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace eng {

/// A one-shot burst of square particles: `amount` particles leave the node at once along `direction`
/// within `spread` degrees either side, at a speed between speedMin and speedMax, fall with
/// `gravity`, fade from colorStart to colorEnd over `lifetime` seconds, and `finished` is emitted
/// when the last one dies. Restart() fires it again. Particles live in the node's own space.
class Particles2D : public Node2D {
    ENG_CLASS(Particles2D, Node2D)
public:
    using Node2D::Node2D;

    int amount = 8;
    double lifetime = 1.0;
    Vec2 direction{1, 0};
    double spread = 45.0;
    double speedMin = 100.0;
    double speedMax = 100.0;
    Vec2 gravity{0, 98};
    Color colorStart{1, 1, 1, 1};
    Color colorEnd{1, 1, 1, 0};
    double size = 4.0;
    /// Fires when the node becomes ready.
    bool emitting = true;

    void Restart();
    bool IsEmitting() const { return active_; }
    size_t AliveCount() const;

    Signal<> finished;

    void Process(double delta) override;
    void Draw(Renderer& r) override;

protected:
    void OnReady() override;

private:
    struct Particle {
        Vec2 pos, vel;
        double age;
    };
    std::vector<Particle> particles_;
    bool active_ = false;
    Random rng_{0x5eed};
};

}  // namespace eng
