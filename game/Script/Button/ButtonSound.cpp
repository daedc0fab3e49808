/*
 * Loads a sound and plays it through the audio manager, doing nothing when either is not
 * available.
 */
#include "game/Script/Button/ButtonSound.h"

#include "engine/audio/AudioStream.h"
#include "game/Core/AudioManager.h"

namespace game {

void PlayButtonSound(const char* path) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (auto stream = eng::AudioStream::Load(path)) audio->AudioPlay(stream, "Sfx", 0.0, true, true);
}

}  // namespace game
