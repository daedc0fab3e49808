#pragma once
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/BlockPool.h"

namespace eng {

/// Plays nothing. Keeps each voice's settings so tests can see what would be heard.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<const AudioData> data;
        double from = 0.0;
        bool loop = false;
        float gain = 1.0f;
        bool paused = false;
    };

    const char* Name() const override { return "null"; }
    bool IsRealTime() const override { return false; }
    VoiceId Start(std::shared_ptr<const AudioData> data, double from, bool loop, float gain) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetGain(VoiceId voice, float gain) override;
    void SetPaused(VoiceId voice, bool paused) override;

    /// The voice's settings, null once it stopped.
    const Voice* Find(VoiceId voice) const;
    size_t VoiceCount() const { return voices_.size(); }

private:
    // Pooled entries: headless battles start and stop voices by the hundred a second.
    std::unordered_map<VoiceId, Voice, std::hash<VoiceId>, std::equal_to<VoiceId>,
                       BlockAllocator<std::pair<const VoiceId, Voice>>>
        voices_;
};

}  // namespace eng
