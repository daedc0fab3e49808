#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Skeleton;

/// How a key moves on to the next one.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    double cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
    /// Maps the linear fraction t (0..1) between two keys to the eased fraction.
    double Apply(double t) const;
};

struct RotateKey {
    double time = 0;
    double angle = 0;  // radians, added to the setup rotation
    Curve curve;
};
struct Vec2Key {
    double time = 0;
    Vec2 value;
    Curve curve;
};
struct AttachmentKey {
    double time = 0;
    std::string name;  // empty hides the slot's attachment
};
struct ColorKey {
    double time = 0;
    Color color;
    Curve curve;
};
struct EventKey {
    double time = 0;
    std::string name;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<RotateKey> rotate;
    std::vector<Vec2Key> translate;  // added to the setup position
    std::vector<Vec2Key> scale;      // multiplies the setup scale
};
struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

/// One named animation: bone and slot timelines and named events, over a duration in seconds.
class Animation {
public:
    std::string name;
    double duration = 0.0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // sorted by time

    /// Poses the skeleton at time (seconds into the animation) over its current pose, which the
    /// caller has reset to the setup pose.
    void Apply(Skeleton& skeleton, double time) const;
};

}  // namespace eng
