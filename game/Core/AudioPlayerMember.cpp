/*
 * A sound player that keeps to its category's volume and announces its end through over before it
 * frees itself.
 */
#include "game/Core/AudioPlayerMember.h"

#include "engine/core/ClassDB.h"
#include "game/Core/AudioManager.h"

namespace game {

ENG_REGISTER(game::AudioPlayerMember, "AudioPlayerMember") {
    ENG_PROP(once);
    ENG_PROP(type);
    ENG_METHOD(Destroy);
    ENG_SIGNAL(over);
}

void AudioPlayerMember::OnReady() {
    Super::OnReady();
    // Read once, when the member becomes ready; changing once later has no effect on how it ends.
    if (once)
        finished.Connect(this, [this] {
            over.Emit(this);
            QueueFree();
        });
}

void AudioPlayerMember::SetManager(AudioManager* manager) {
    manager_ = manager;
}

void AudioPlayerMember::Destroy() {
    Stop();
    over.Emit(this);
    QueueFree();
}

void AudioPlayerMember::ApplyVolume() {
    // A category volume of 0.5 plays at -50 + 30 = -20 dB. Without a manager or a known category
    // the volume stays as it is.
    AudioManager* manager = manager_.Get();
    if (manager && manager->IsVolumeCategory(type))
        SetVolumeDb(AudioManager::VolumeToDb(manager->VolumGet(type)));
}

void AudioPlayerMember::Process(double delta) {
    Super::Process(delta);
    // Every frame, so a volume change reaches sounds already playing.
    ApplyVolume();
}

}  // namespace game
