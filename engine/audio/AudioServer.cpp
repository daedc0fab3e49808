/*
 * Decodes sound files through SDL_mixer and keeps the one backend that players start voices on.
 * Mixer and backend are tracked apart: `mixerOpen_` says that decoding is possible, `sdl_` that
 * the mixer runs on a real device with the SDL backend in use. So the null backend can be current
 * while a mixer on SDL's dummy driver decodes for it. Decode opens that silent mixer on first
 * need, and InitSdl replaces it with one on the device.
 */
#include "engine/audio/AudioServer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
}  // namespace

AudioServer& AudioServer::Get() {
    // Never destroyed: players freed during static teardown still stop their voices here.
    static AudioServer* server = new AudioServer();
    return *server;
}

bool AudioServer::OpenMixer(bool device, std::string* error) {
    // A mixer that Decode opened on the dummy driver has to go before the device can be opened.
    // This may drop the backend too, so InitSdl sets a new one whether or not the open succeeds.
    CloseMixer();
    // Without a device the silent driver still lets SDL_mixer decode, so lengths and data are real.
    const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied because changing the hint below can free the string SDL returned.
    std::string keep = previous ? previous : "";
    if (!device) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!device) {
        // The hint goes back at once, success or not, so a later InitSdl is not steered to the
        // dummy driver.
        if (previous)
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, keep.c_str(), SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!ok) {
        if (error) *error = SDL_GetError();
        return false;
    }
    if (device) {
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) {
            if (error) *error = std::string("only the '") + driver + "' driver is available";
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // No format changes allowed: SDL converts for the device, and the samples stay 16-bit stereo.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = kRate;
    channels_ = kChannels;
    mixerOpen_ = true;
    return true;
}

void AudioServer::CloseMixer() {
    if (!mixerOpen_) return;
    backend_.reset();  // a mixer backend lets go of its channels first
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen_ = false;
}

bool AudioServer::InitSdl() {
    AudioServer& s = Get();
    if (s.sdl_) return true;
    std::string error;
    if (s.OpenMixer(true, &error)) {
        s.backend_ = std::make_unique<SdlAudioBackend>();
        s.sdl_ = true;
        return true;
    }
    LogLine("audio: no sound device (" + error + "); playing silently");
    s.backend_ = std::make_unique<NullAudioBackend>();
    return false;
}

void AudioServer::UseNull() {
    if (sdl_) CloseMixer();
    sdl_ = false;
    // A null backend already in use is kept, and its voices with it.
    if (!dynamic_cast<NullAudioBackend*>(backend_.get())) backend_ = std::make_unique<NullAudioBackend>();
}

void AudioServer::Shutdown() {
    CloseMixer();
    // CloseMixer returns early when no mixer is open and then leaves the backend in place.
    backend_.reset();
    sdl_ = false;
}

AudioBackend& AudioServer::Backend() {
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    return *backend_;
}

NullAudioBackend* AudioServer::GetNullBackend() {
    return dynamic_cast<NullAudioBackend*>(&Backend());
}

std::shared_ptr<const AudioData> AudioServer::Decode(std::span<const uint8_t> bytes, std::string* error) {
    // Another part of the program may have shut SDL's audio down under the mixer.
    if (mixerOpen_ && !SDL_WasInit(SDL_INIT_AUDIO)) {
        // The SDL backend is destroyed while the mixer is still open, because its destructor halts
        // channels and frees chunks.
        if (sdl_) backend_ = std::make_unique<NullAudioBackend>();
        sdl_ = false;
        Mix_CloseAudio();
        Mix_Quit();
        mixerOpen_ = false;
    }
    if (!mixerOpen_ && !decoderBroken_) {
        std::string why;
        if (!OpenMixer(false, &why)) {
            // Keeps later calls from retrying and logging for each sound. A mixer opened by
            // InitSdl still decodes, as this flag is read only while none is open.
            decoderBroken_ = true;
            LogLine("audio: cannot start the sound decoder (" + why + "); every sound is silent");
        }
    }
    if (!mixerOpen_) {
        if (error) *error = "no sound decoder";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        if (error) *error = Mix_GetError();
        return nullptr;
    }
    auto data = std::make_shared<AudioData>();
    data->rate = rate_;
    data->channels = channels_;
    // `alen` counts bytes: 176400 bytes give 88200 samples, which is 44100 stereo frames or one
    // second.
    data->samples.resize(chunk->alen / sizeof(int16_t));
    std::memcpy(data->samples.data(), chunk->abuf, data->samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return data;
}

}  // namespace eng
