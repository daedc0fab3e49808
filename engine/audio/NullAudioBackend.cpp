/*
 * Records voices in a map and hands out the ids for both backends.
 */
#include "engine/audio/NullAudioBackend.h"

#include <atomic>

namespace eng {

// Counting starts at 1, leaving 0 for no voice. The counter is shared, so an id from an earlier
// backend cannot match a new voice.
VoiceId AudioBackend::NextVoiceId() {
    static std::atomic<VoiceId> next{0};
    return ++next;
}

VoiceId NullAudioBackend::Start(std::shared_ptr<const AudioData> data, double from, bool loop, float gain) {
    VoiceId id = NextVoiceId();
    voices_[id] = Voice{std::move(data), from, loop, gain, false};
    return id;
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

// The pointer holds until that voice stops; adding other voices does not move it.
const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace eng
