/*
 * Counts a play position in game time without making sound, and either wraps it or stops and emits
 * finished at the stream's end.
 */
#include "game/Core/AudioPlayerMemberStandIn.h"

#include <cmath>

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::AudioStreamStandIn, "AudioStreamStandIn") {
    c.Prop("length", &AudioStreamStandIn::length);
    c.Prop("loop", &AudioStreamStandIn::loop);
}

ENG_REGISTER(game::AudioPlayerStandIn, "AudioPlayerStandIn") {
    c.Prop("stream", &AudioPlayerStandIn::stream);
    c.Prop("volumeDb", &AudioPlayerStandIn::volumeDb);
    c.Method("Play", &AudioPlayerStandIn::Play, {0.0});
    c.Method("Stop", &AudioPlayerStandIn::Stop);
    c.Sig("finished", &AudioPlayerStandIn::finished);
}

void AudioPlayerStandIn::Play(double from) {
    if (!stream) return;
    position_ = from > 0.0 ? from : 0.0;
    playing_ = true;
}

void AudioPlayerStandIn::Process(double delta) {
    if (!playing_ || !stream) return;
    position_ += delta;
    if (position_ < stream->length) return;
    // With length 2, position 2.5 wraps to 0.5. A looping stream of length 0 finishes instead,
    // since fmod by 0 gives NaN.
    if (stream->loop && stream->length > 0.0) {
        position_ = std::fmod(position_, stream->length);
        return;
    }
    // Cleared before the signal, so a listener that calls Play again is not stopped.
    playing_ = false;
    finished.Emit();
}

}  // namespace game
