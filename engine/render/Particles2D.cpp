/*
 * Simulates one burst of particles on the CPU and draws each as a square. Restart creates the
 * whole burst at the node's origin, Process ages and moves it, and Draw paints what is still
 * alive. The flag active_ gates both per-frame methods, and emitting follows it when a burst
 * starts or ends.
 */
#include "engine/render/Particles2D.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"

namespace eng {

ENG_REGISTER(Particles2D, "Particles2D") {
    ENG_PROP(amount);
    ENG_PROP(lifetime);
    ENG_PROP(direction);
    ENG_PROP(spread);
    ENG_PROP(speedMin);
    ENG_PROP(speedMax);
    ENG_PROP(gravity);
    ENG_PROP(colorStart);
    ENG_PROP(colorEnd);
    ENG_PROP(size);
    ENG_PROP(emitting);
    ENG_METHOD(Restart);
    ENG_SIGNAL(finished);
}

void Particles2D::OnReady() {
    // Visual noise only: seeded per emitter so it never draws on the game's own random source.
    rng_.Seed(GetId().index * 2654435761u + 17);
    if (emitting) Restart();
}

void Particles2D::Restart() {
    particles_.clear();
    // Bursts are small; a runaway amount from data must not exhaust memory.
    constexpr int kMaxParticles = 10000;
    int n = std::clamp(amount, 0, kMaxParticles);
    particles_.reserve(n);
    // A zero direction has no angle, so the burst then centres on 0.
    double base = direction.LengthSquared() > 0 ? direction.Angle() : 0.0;
    double half = spread * kPi / 180.0;
    for (int i = 0; i < n; ++i) {
        double a = base + rng_.RandfRange(-half, half);
        double speed = speedMax > speedMin ? rng_.RandfRange(speedMin, speedMax) : speedMin;
        particles_.push_back(Particle{Vec2{}, Vec2::FromAngle(a) * speed, 0.0});
    }
    // With no particles or no lifetime the burst ends at once, and finished is emitted from inside
    // this call.
    active_ = n > 0 && lifetime > 0;
    emitting = active_;
    if (!active_) {
        particles_.clear();
        finished.Emit();
    }
}

size_t Particles2D::AliveCount() const {
    size_t n = 0;
    for (const Particle& p : particles_)
        if (p.age < lifetime) ++n;
    return n;
}

void Particles2D::Process(double delta) {
    if (!active_) return;
    bool any = false;
    for (Particle& p : particles_) {
        // Dead particles stay in the list until the next Restart, so they are skipped here and in
        // Draw.
        if (p.age >= lifetime) continue;
        p.age += delta;
        // Velocity changes before position, so a step already moves by the new speed.
        p.vel += gravity * delta;
        p.pos += p.vel * delta;
        if (p.age < lifetime) any = true;
    }
    if (!any) {
        // Both flags are cleared before the signal, so a handler that calls Restart does not have
        // its new burst switched off here.
        active_ = false;
        emitting = false;
        finished.Emit();
    }
}

void Particles2D::Draw(Renderer& r) {
    if (!active_) return;
    double h = size / 2;
    for (const Particle& p : particles_) {
        if (p.age >= lifetime) continue;
        Color c = colorStart.Lerp(colorEnd, p.age / lifetime);
        r.FillRect(Rect2(p.pos.x - h, p.pos.y - h, size, size), c);
    }
}

}  // namespace eng
