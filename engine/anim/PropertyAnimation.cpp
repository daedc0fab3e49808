/*
 * Registers the keyed property resources and checks them on loading, throwing a RecordError that
 * names the bad field.
 */
#include "engine/anim/PropertyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace eng {

ENG_REGISTER(PropertyKey, "PropertyKey") {
    ENG_PROP(time);
    ENG_PROP(value);
    ENG_PROP(trans);
    ENG_PROP(ease);
}

ENG_REGISTER(PropertyTrack, "PropertyTrack") {
    ENG_PROP(path);
    ENG_PROP(property);
    ENG_PROP(mode);
    ENG_PROP(keys);
}

ENG_REGISTER(PropertyAnimation, "PropertyAnimation") {
    ENG_PROP(name);
    ENG_PROP(length);
    ENG_PROP(loop);
    ENG_PROP(tracks);
}

void PropertyTrack::OnLoaded() {
    if (property.empty()) throw RecordError{"field 'property': a track needs a property"};
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i]) throw RecordError{"field 'keys[" + std::to_string(i) + "]': a key is required"};
        // The finite test also catches NaN, which passes the comparison with 0 and would break the
        // ordering the sort needs.
        if (!std::isfinite(keys[i]->time) || keys[i]->time < 0.0)
            throw RecordError{"field 'keys[" + std::to_string(i) + "].time': must be 0 or more"};
    }
    // Comes after the checks because the comparison dereferences each key. Stable, so keys sharing
    // a time keep their written order: times 1, 0.5, 1 become 0.5, 1, 1 with the first 1 still
    // ahead.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a->time < b->time; });
}

// A length of 0 and an empty track list both pass; a null track does not.
void PropertyAnimation::OnLoaded() {
    if (name.empty()) throw RecordError{"field 'name': an animation needs a name"};
    if (!std::isfinite(length) || length < 0.0) throw RecordError{"field 'length': must be 0 or more"};
    for (size_t i = 0; i < tracks.size(); ++i)
        if (!tracks[i]) throw RecordError{"field 'tracks[" + std::to_string(i) + "]': a track is required"};
}

}  // namespace eng
