/*
 * Keeps material parameters as a short list searched by name, and turns the ones the renderer
 * knows into numbers and colour changes. Read takes a snapshot of the list as Effects. Apply runs
 * that snapshot on one finished colour, while Channels folds the same tints into a multiplier and
 * an offset per channel. The two must use the same constants in the same order, or a group changes
 * its look with the way it is drawn.
 */
#include "engine/render/Material.h"

#include <cmath>

namespace eng {

void Material::Set(std::string_view name, Value v) {
    // Overwriting in place keeps a name unique, so Find may stop at its first match.
    for (auto& [k, val] : params_)
        if (k == name) {
            val = std::move(v);
            return;
        }
    params_.emplace_back(std::string(name), std::move(v));
}

const Value* Material::Find(std::string_view name) const {
    for (const auto& [k, v] : params_)
        if (k == name) return &v;
    return nullptr;
}

// A parameter of another type, a bool included, counts as absent here and gives def.
double Material::GetReal(std::string_view name, double def) const {
    const Value* v = Find(name);
    return v && v->IsNumber() ? v->AsReal() : def;
}

Material::Effects Material::Read() const {
    Effects e;
    for (const auto& [k, v] : params_) {
        // A switch given as a bool mixes fully or not at all.
        if (!v.IsNumber() && !v.IsBool()) continue;
        double x = v.IsBool() ? (v.AsBool() ? 1.0 : 0.0) : v.AsReal();
        if (!std::isfinite(x)) continue;  // a broken value leaves the effect off
        if (k == "cold")
            e.cold = Clamp(x, 0, 1);
        else if (k == "charm")
            e.charm = Clamp(x, 0, 1);
        else if (k == "mimling")
            e.mimling = Clamp(x, 0, 1);
        else if (k == "cover")
            e.cover = Clamp(x, 0, 1);
        else if (k == "brightStrength")
            e.bright = x > 0 ? x : 0;
        else if (k == "ash")
            e.ash = Clamp(x, 0, 1);
        else if (k == "alpha")
            e.alpha = Clamp(x, 0, 1);
        else if (k == "surfacePos")
            e.surfacePos = Clamp(x, 0, 1);
    }
    return e;
}

Color Material::Apply(const Effects& e, Color c) {
    if (e.mimling > 0) {
        // Grey is taken before the tints, so they colour the grey picture rather than being greyed
        // themselves.
        double l = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        c = c.Lerp(Color(l, l, l, c.a), e.mimling);
    }
    if (e.cold > 0) c = c.Lerp(Color(c.r * 0.45, c.g * 0.7 + 0.05, c.b * 0.8 + 0.35, c.a), e.cold);
    if (e.charm > 0) c = c.Lerp(Color(c.r * 0.8 + 0.3, c.g * 0.4, c.b * 0.8 + 0.3, c.a), e.charm);
    if (e.ash > 0) c = c.Lerp(Color(0, 0, 0, c.a), e.ash);
    if (e.cover > 0) {
        double h = 0.3 * e.cover;
        c = Color(c.r + h, c.g + h, c.b + h, c.a);
    }
    if (e.bright > 0) c = Color(c.r + e.bright, c.g + e.bright, c.b + e.bright, c.a);
    c.a *= e.alpha;
    return Color(Clamp(c.r, 0, 1), Clamp(c.g, 0, 1), Clamp(c.b, 0, 1), Clamp(c.a, 0, 1));
}

Material::ChannelMap Material::Channels(const Effects& e) {
    ChannelMap m;
    // Each tint mixes towards scale * c + offset, by its strength k.
    auto mix = [&m](double k, const double(&scale)[3], const double(&offset)[3]) {
        if (k <= 0) return;
        for (int i = 0; i < 3; ++i) {
            // Folds the new mix into the map so far. With k 0.5 and scale 0.45, f is 0.725, and
            // offsets added earlier shrink by it too.
            double f = 1 - k + k * scale[i];
            m.mul[i] *= f;
            m.add[i] = m.add[i] * f + k * offset[i];
        }
    };
    mix(e.cold, {0.45, 0.7, 0.8}, {0, 0.05, 0.35});
    mix(e.charm, {0.8, 0.4, 0.8}, {0.3, 0, 0.3});
    mix(e.ash, {0, 0, 0}, {0, 0, 0});
    double lift = 0.3 * e.cover + e.bright;
    for (double& a : m.add) a += lift;
    return m;
}

}  // namespace eng
