#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace eng {

/// Named parameters of the character material. Our renderer has no shader language, so it reads the
/// parameters it knows directly when a canvas group is composited:
///   "cold" blue tint, "charm" magenta tint, "mimling" grey, "cover" highlight (each a 0..1 mix),
///   "brightStrength" additive white of that strength, "ash" mix to black, "alpha" opacity factor,
///   "surfacePos" the fraction of the group, from its top, that is drawn (1 draws all of it).
/// Any other name is kept for the code that sets it (for example "iceLength").
/// A material is a plain value: every node holding one has its own copy.
class Material {
public:
    void Set(std::string_view name, Value v);
    const Value* Find(std::string_view name) const;
    double GetReal(std::string_view name, double def = 0.0) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Empty() const { return params_.empty(); }
    const std::vector<std::pair<std::string, Value>>& Params() const { return params_; }
    void Clear() { params_.clear(); }

    /// The known parameters, read once per composite.
    struct Effects {
        double cold = 0, charm = 0, mimling = 0, cover = 0, bright = 0, ash = 0;
        double alpha = 1, surfacePos = 1;
        /// True when compositing changes nothing, so the group may be drawn straight.
        bool IsIdentity() const {
            return cold == 0 && charm == 0 && mimling == 0 && cover == 0 && bright == 0 && ash == 0 &&
                   alpha == 1 && surfacePos >= 1;
        }
    };
    Effects Read() const;
    /// Applies the colour effects to one straight-alpha colour (components 0..1).
    static Color Apply(const Effects& e, Color c);

    /// The colour effects other than grey as one map per channel, c' = c * mul + add (clamped after),
    /// which is what Apply does when mimling is 0. Such a map commutes with blending pictures over
    /// each other, so a group's parts may each take it instead of the finished picture.
    struct ChannelMap {
        double mul[3] = {1, 1, 1};
        double add[3] = {0, 0, 0};
        bool HasAdd() const { return add[0] > 0 || add[1] > 0 || add[2] > 0; }
    };
    static ChannelMap Channels(const Effects& e);

private:
    std::vector<std::pair<std::string, Value>> params_;
};

}  // namespace eng
