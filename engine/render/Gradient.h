#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/resource/Resource.h"

namespace eng {

/// Colour stops sampled from 0 to 1: `offsets[i]` (ascending) carries `colors[i]`, and a point
/// between two stops blends them linearly. Before the first stop and past the last, the end colour
/// holds. With no stops it is white.
class Gradient : public Resource {
    ENG_CLASS(Gradient, Resource)
public:
    std::vector<double> offsets{0.0, 1.0};
    std::vector<Color> colors{Color(0, 0, 0, 1), Color(1, 1, 1, 1)};

    Color Sample(double t) const;
};

}  // namespace eng
