#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioData.h"

namespace eng {

/// One sound being played by a backend; 0 is no voice.
using VoiceId = uint64_t;

/// Where voices go: the null backend keeps them as records, the SDL backend plays them on mixer channels.
/// Players keep the playback position themselves; the backend only sounds it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    /// Whether voices are heard on the wall clock (a device) rather than only in game time.
    virtual bool IsRealTime() const = 0;
    virtual VoiceId Start(std::shared_ptr<const AudioData> data, double from, bool loop, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    /// Called once a frame for each playing voice.
    virtual void Poll(VoiceId) {}

protected:
    static VoiceId NextVoiceId();
};

}  // namespace eng
