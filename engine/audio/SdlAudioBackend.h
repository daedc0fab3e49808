#pragma once
#include <array>
#include <atomic>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

/// Plays voices on SDL_mixer channels of an open device. Each channel carries a software gain effect, so
/// volumes above 0 dB are louder (the mixer's own channel volume stops at 0 dB).
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    /// Takes over the mixer channels; the mixer must be open in 16-bit format.
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    const char* Name() const override { return "sdl"; }
    bool IsRealTime() const override { return true; }
    VoiceId Start(std::shared_ptr<const AudioData> data, double from, bool loop, float gain) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Poll(VoiceId voice) override;

private:
    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<const AudioData> data;
        Mix_Chunk* chunk = nullptr;
        bool loopWholeNext = false;  // started from a position: the loop then plays the whole sound
        std::atomic<float> gain{1.0f};
        std::atomic<bool> done{false};
    };
    static void GainEffect(int channel, void* stream, int len, void* self);
    static void ChannelDone(int channel);
    int FindChannel(VoiceId voice) const;
    void Release(int channel);
    bool PlayOn(int channel, size_t fromFrame, bool loop);

    std::array<Channel, kChannels> channels_;
    static SdlAudioBackend* active_;
};

}  // namespace eng
