#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Value.h"
#include "engine/resource/Resource.h"
#include "engine/scene/Tween.h"

namespace eng {

/// One key of a property track: the value the property has at `time`. The way to the next key
/// follows this key's transition and ease.
class PropertyKey : public Resource {
    ENG_CLASS(PropertyKey, Resource)
public:
    double time = 0.0;
    /// Written as the property is: a number, a flag, [x, y] for a vector, "#rrggbb" or [r, g, b, a]
    /// for a colour.
    Value value;
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;
};

/// Keys of one reflected property of one node, the node given by its path from the player's root.
class PropertyTrack : public Resource {
    ENG_CLASS(PropertyTrack, Resource)
public:
    /// Linear blends between keys (reals, vectors, colours); Stepped holds each key until the next.
    enum class Mode { Linear, Stepped };
    ENG_MEMBER_ENUM(Mode, Linear, Stepped)

    /// Path of the animated node from the player's root; "." is the root itself.
    std::string path = ".";
    std::string property;
    Mode mode = Mode::Linear;
    /// In time order (sorted when loaded).
    std::vector<std::shared_ptr<PropertyKey>> keys;

    void OnLoaded() override;
};

/// A named animation of an AnimationPlayer: property tracks over `length` seconds.
class PropertyAnimation : public Resource {
    ENG_CLASS(PropertyAnimation, Resource)
public:
    std::string name;
    double length = 1.0;
    bool loop = false;
    std::vector<std::shared_ptr<PropertyTrack>> tracks;

    void OnLoaded() override;
};

}  // namespace eng
