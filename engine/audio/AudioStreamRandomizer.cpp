/*
 * Chooses one listed stream for each play and asks it to pick in turn, so nested sets resolve to a
 * stream. An empty set, a null entry or the set itself gives null.
 */
#include "engine/audio/AudioStreamRandomizer.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Random.h"

namespace eng {

ENG_REGISTER(AudioStreamRandomizer, "AudioStreamRandomizer") {
    ENG_PROP(streams);
}

std::shared_ptr<AudioStream> AudioStreamRandomizer::Pick(Random& random) {
    if (streams.empty()) return nullptr;
    auto& chosen =
        streams[static_cast<size_t>(random.RandiRange(0, static_cast<int64_t>(streams.size()) - 1))];
    // A set may list other sets.
    return chosen && chosen.get() != this ? chosen->Pick(random) : nullptr;
}

}  // namespace eng
