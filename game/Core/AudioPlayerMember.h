#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace game {

class AudioManager;

/// One sound of the audio service, tagged with a volume category.
class AudioPlayerMember : public eng::AudioStreamPlayer {
    ENG_CLASS(AudioPlayerMember, eng::AudioStreamPlayer)
public:
    AudioPlayerMember() : eng::AudioStreamPlayer("AudioPlayerMember") {}

    /// Frees itself when its sound finishes.
    bool once = true;
    /// Its volume category ("Music", "Sfx"); one outside the service's volume map keeps its own volume.
    std::string type;

    /// Emitted just before the member frees itself.
    eng::Signal<AudioPlayerMember*> over;

    /// Stops the sound, says so through over and frees the member.
    void Destroy();
    /// The service whose volumes this member follows.
    void SetManager(AudioManager* manager);
    /// Plays at its category's volume, when the category is one of the service's.
    void ApplyVolume();

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Weak<AudioManager> manager_;
};

}  // namespace game
