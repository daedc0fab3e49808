#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace eng {

double Curve::Apply(double t) const {
    t = Clamp(t, 0.0, 1.0);
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1.0 ? 1.0 : 0.0;
        case Kind::Bezier:
            break;
    }
    // Cubic from (0, 0) to (1, 1): find the parameter whose x is t, then read its y.
    auto bez = [](double p1, double p2, double s) {
        double u = 1.0 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    double x1 = Clamp(cx1, 0.0, 1.0), x2 = Clamp(cx2, 0.0, 1.0);
    double lo = 0.0, hi = 1.0, s = t;
    for (int i = 0; i < 30; ++i) {
        s = 0.5 * (lo + hi);
        if (bez(x1, x2, s) < t)
            lo = s;
        else
            hi = s;
    }
    return bez(cy1, cy2, s);
}

namespace {

// Index of the last key at or before time, or -1 before the first.
template <typename K>
int KeyAt(const std::vector<K>& keys, double time) {
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](double t, const K& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Eased fraction from key i to key i + 1 at time; 0 when there is no next key.
template <typename K>
double Fraction(const std::vector<K>& keys, int i, double time) {
    if (i + 1 >= static_cast<int>(keys.size())) return 0.0;
    double span = keys[i + 1].time - keys[i].time;
    double t = span > 0 ? (time - keys[i].time) / span : 1.0;
    return keys[i].curve.Apply(t);
}

double SampleAngle(const std::vector<RotateKey>& keys, double time) {
    int i = KeyAt(keys, time);
    if (i < 0) return keys.front().angle;
    if (i + 1 >= static_cast<int>(keys.size())) return keys[i].angle;
    return Lerp(keys[i].angle, keys[i + 1].angle, Fraction(keys, i, time));
}

Vec2 SampleVec2(const std::vector<Vec2Key>& keys, double time) {
    int i = KeyAt(keys, time);
    if (i < 0) return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys[i].value;
    return keys[i].value.Lerp(keys[i + 1].value, Fraction(keys, i, time));
}

Color SampleColor(const std::vector<ColorKey>& keys, double time) {
    int i = KeyAt(keys, time);
    if (i < 0) return keys.front().color;
    if (i + 1 >= static_cast<int>(keys.size())) return keys[i].color;
    return keys[i].color.Lerp(keys[i + 1].color, Fraction(keys, i, time));
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, double time) const {
    auto& bonesNow = skeleton.Bones();
    const std::vector<BoneData>& setup = skeleton.GetData()->Bones();
    for (const BoneTimeline& tl : bones) {
        if (tl.bone < 0 || static_cast<size_t>(tl.bone) >= bonesNow.size()) continue;
        Bone& b = bonesNow[tl.bone];
        const BoneData& d = setup[tl.bone];
        if (!tl.rotate.empty()) b.rotation = d.rotation + SampleAngle(tl.rotate, time);
        if (!tl.translate.empty()) b.position = d.position + SampleVec2(tl.translate, time);
        if (!tl.scale.empty()) b.scale = d.scale * SampleVec2(tl.scale, time);
    }
    if (slots.empty()) return;  // leaves the slots untouched, so the next reset can skip them
    auto& slotsNow = skeleton.Slots();
    for (const SlotTimeline& tl : slots) {
        if (tl.slot < 0 || static_cast<size_t>(tl.slot) >= slotsNow.size()) continue;
        Slot& s = slotsNow[tl.slot];
        if (!tl.attachment.empty()) {
            // Before its first key a slot keeps its setup attachment.
            int i = KeyAt(tl.attachment, time);
            if (i >= 0) s.attachment = tl.attachment[i].name;
        }
        if (!tl.color.empty()) s.color = SampleColor(tl.color, time);
    }
}

}  // namespace eng
