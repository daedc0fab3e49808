/*
 * Finds the first stop at or after t by a linear scan and blends it with the stop before, so the
 * offsets have to ascend.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(Gradient, "Gradient") {
    ENG_PROP(offsets);
    ENG_PROP(colors);
}

Color Gradient::Sample(double t) const {
    // A stop needs both an offset and a colour, so the longer list's tail is ignored.
    size_t n = std::min(offsets.size(), colors.size());
    if (n == 0) return Color();
    if (t <= offsets[0]) return colors[0];
    for (size_t i = 1; i < n; ++i) {
        if (t > offsets[i]) continue;
        double span = offsets[i] - offsets[i - 1];
        double f = span > 0.0 ? (t - offsets[i - 1]) / span : 1.0;
        const Color& a = colors[i - 1];
        const Color& b = colors[i];
        return Color(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
                     a.a + (b.a - a.a) * f);
    }
    return colors[n - 1];
}

}  // namespace eng
