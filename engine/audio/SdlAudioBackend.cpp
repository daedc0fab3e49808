/*
 * Plays voices on a fixed set of SDL_mixer channels, one voice to a channel. The audio thread only
 * applies the gain and marks a channel as done; Poll later releases the channel or restarts its
 * loop on the caller's thread. A voice that got no channel still has an id, which the other calls
 * ignore.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioGain.h"
#include "engine/core/Log.h"

namespace eng {

// The finished callback carries no user pointer, so it finds the backend through this.
SdlAudioBackend* SdlAudioBackend::active_ = nullptr;

SdlAudioBackend::SdlAudioBackend() {
    Mix_AllocateChannels(kChannels);
    active_ = this;
    Mix_ChannelFinished(&SdlAudioBackend::ChannelDone);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Unhooked first, so the halts below do not call back into an object being destroyed.
    Mix_ChannelFinished(nullptr);
    for (int c = 0; c < kChannels; ++c) Release(c);
    if (active_ == this) active_ = nullptr;
}

// Runs on the audio thread.
void SdlAudioBackend::ChannelDone(int channel) {
    if (active_ && channel >= 0 && channel < kChannels) active_->channels_[channel].done = true;
}

// Runs on the audio thread, on the channel's samples before they are mixed.
void SdlAudioBackend::GainEffect(int channel, void* stream, int len, void* self) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // Relaxed order is enough because the gain guards no other data; a change is heard from the
    // next buffer.
    float gain = backend->channels_[channel].gain.load(std::memory_order_relaxed);
    ApplyGain(static_cast<int16_t*>(stream), static_cast<size_t>(len) / sizeof(int16_t), gain);
}

int SdlAudioBackend::FindChannel(VoiceId voice) const {
    // Free channels hold voice 0, so searching for 0 would match one of them.
    if (voice == 0) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (channels_[c].voice == voice) return c;
    return -1;
}

void SdlAudioBackend::Release(int channel) {
    Channel& ch = channels_[channel];
    if (ch.chunk) {
        // Halting is synchronous: the mixer no longer reads the chunk's samples afterwards.
        Mix_HaltChannel(channel);
        Mix_FreeChunk(ch.chunk);
        ch.chunk = nullptr;
    }
    ch.voice = 0;
    // Let go only after the halt above, since the chunk points into these samples.
    ch.data.reset();
    ch.loopWholeNext = false;
}

bool SdlAudioBackend::PlayOn(int channel, size_t fromFrame, bool loop) {
    Channel& ch = channels_[channel];
    const AudioData& d = *ch.data;
    // Samples are interleaved: frame 100 of a stereo sound starts at sample 200.
    size_t offset = fromFrame * static_cast<size_t>(d.channels);
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(d.samples.data() + offset));
    Uint32 len = static_cast<Uint32>((d.samples.size() - offset) * sizeof(int16_t));
    if (ch.chunk) {
        Mix_HaltChannel(channel);
        Mix_FreeChunk(ch.chunk);
    }
    // The chunk only points at the shared samples; freeing it leaves them alone.
    ch.chunk = Mix_QuickLoad_RAW(bytes, len);
    // Cleared after the halt, whose callback may set it, and before playing; a stale flag would
    // make the next Poll end the new sound.
    ch.done = false;
    if (!ch.chunk) return false;
    // Effects go when a channel stops, so each start registers the gain again, before the first mix.
    Mix_RegisterEffect(channel, &SdlAudioBackend::GainEffect, nullptr, this);
    // The channel stays at full volume because Mix_Volume cannot amplify; GainEffect does all the
    // scaling, also above 1.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(channel, ch.chunk, loop ? -1 : 0) < 0) {
        LogLine(std::string("audio: cannot play a sound: ") + Mix_GetError());
        return false;
    }
    return true;
}

VoiceId SdlAudioBackend::Start(std::shared_ptr<const AudioData> data, double from, bool loop, float gain) {
    VoiceId id = NextVoiceId();
    if (!data || data->Frames() == 0) return id;  // silence needs no channel
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c) {
        // Not playing is not enough: a finished channel belongs to its voice until Poll has
        // released it or restarted its loop.
        if (channels_[c].voice == 0 && !Mix_Playing(c)) channel = c;
    }
    if (channel < 0) {
        LogLine("audio: all mixer channels busy; a sound is dropped");
        return id;
    }
    Channel& ch = channels_[channel];
    ch.voice = id;
    ch.data = std::move(data);
    ch.gain = gain;
    size_t frame = static_cast<size_t>(std::max(0.0, from) * ch.data->rate);
    // Keeps the offset inside the samples: at or past the end, a loop starts over and a single
    // play sounds its last frame.
    if (frame >= ch.data->Frames()) frame = loop ? 0 : ch.data->Frames() - 1;
    // The mixer would repeat only the tail it was given. A 2 s loop started at 1.5 s plays its
    // last 0.5 s once, then Poll starts the whole sound looping.
    ch.loopWholeNext = loop && frame > 0;
    if (!PlayOn(channel, frame, loop && frame == 0)) Release(channel);
    return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (int c = FindChannel(voice); c >= 0) Release(c);
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    if (int c = FindChannel(voice); c >= 0) channels_[c].gain = gain;
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    int c = FindChannel(voice);
    if (c < 0) return;
    if (paused)
        Mix_Pause(c);
    else
        Mix_Resume(c);
}

void SdlAudioBackend::Poll(VoiceId voice) {
    int c = FindChannel(voice);
    if (c < 0 || !channels_[c].done) return;
    if (channels_[c].loopWholeNext) {
        channels_[c].loopWholeNext = false;
        // The channel keeps its voice, data and gain, so the player's id stays valid across the
        // restart.
        if (!PlayOn(c, 0, true)) Release(c);
    } else {
        Release(c);
    }
}

}  // namespace eng
