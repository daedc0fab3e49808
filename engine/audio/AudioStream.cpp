/*
 * Turns sound paths and in-memory files into streams that share decoded samples. Load looks for a
 * finished stream first, then for decoded data, and only then reads and decodes the file. Failures
 * end as empty AudioData instead of null, so callers get a stream of length 0. Static registration
 * sends sound paths met by ResourceLoader through the same cache.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/audio/AudioServer.h"
#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"

namespace eng {

ENG_REGISTER(AudioStream, "AudioStream") {
    ENG_METHOD(GetLength);
    ENG_METHOD(IsLoop);
}

namespace {

// Both maps own their entries, so samples stay in memory until ClearCache even when no player uses
// them. Keys are the paths as given, so two spellings of one file are decoded separately.
struct StreamCache {
    std::unordered_map<std::string, std::shared_ptr<const AudioData>> decoded;
    std::unordered_map<std::string, std::shared_ptr<AudioStream>> streams;  // by path and loop flag
};

StreamCache& Cache() {
    // Never destroyed: streams are objects, and the object registry may already be gone at exit.
    static StreamCache* cache = new StreamCache();
    return *cache;
}

bool IsSoundFile(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // Taking `unsigned char` matters: passing a negative `char` to tolower is undefined.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".wav" || ext == ".ogg" || ext == ".mp3";
}

// Decodes a file once; a missing or broken file decodes to silence, with one line the first time.
std::shared_ptr<const AudioData> DecodeFile(const std::string& path) {
    auto& decoded = Cache().decoded;
    // Silence stored for a failed file is found here too, so the file is not tried again before
    // ClearCache.
    if (auto it = decoded.find(path); it != decoded.end()) return it->second;
    auto file = Paths::Resolve(path, nullptr);
    std::shared_ptr<const AudioData> data;
    if (auto bytes = Paths::ReadText(file)) {
        std::string error;
        data = AudioServer::Get().Decode(
            std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), &error);
        if (!data) LogLine(file.string() + ": cannot decode sound (" + error + "); playing silence");
    } else {
        LogLine(file.string() + ": sound file not found; playing silence");
    }
    if (!data) data = std::make_shared<AudioData>();
    decoded[path] = data;
    return data;
}

// Sound files named in records and scenes ("stream": "Assets/Audio/x.ogg") load as streams.
[[maybe_unused]] const bool kRegistered = [] {
    for (const char* ext : {".wav", ".ogg", ".mp3", ".WAV", ".OGG", ".MP3"})
        ResourceLoader::RegisterFileLoader(ext, [](const std::string& path) -> std::shared_ptr<Resource> {
            // `loop` stays at its default, so a sound named this way plays once. Load handles
            // these extensions itself and does not call back into ResourceLoader.
            return AudioStream::Load(path);
        });
    return true;
}();

}  // namespace

std::shared_ptr<AudioStream> AudioStream::Load(const std::string& path, bool loop) {
    if (!IsSoundFile(path)) {
        // `loop` is not applied to a loaded record; it reaches only the silent fallback below.
        if (auto r = ResourceLoader::Load<AudioStream>(path)) return r;
        // The loader has said why.
        return Make(std::make_shared<AudioData>(), loop);
    }
    // "a.ogg" and "a.ogg#loop" are two streams, but DecodeFile gets the bare path for both, so
    // they share one set of samples.
    std::string key = loop ? path + "#loop" : path;
    auto& streams = Cache().streams;
    if (auto it = streams.find(key); it != streams.end()) return it->second;
    auto s = Make(DecodeFile(path), loop);
    s->SetPath(path);
    streams[key] = s;
    return s;
}

// Nothing is cached here: each call decodes again, and `name` serves only as the stream's path and
// in the log line.
std::shared_ptr<AudioStream> AudioStream::FromBytes(std::span<const uint8_t> bytes, bool loop,
                                                    const std::string& name) {
    std::string error;
    auto data = AudioServer::Get().Decode(bytes, &error);
    if (!data) {
        LogLine(name + ": cannot decode sound (" + error + "); playing silence");
        data = std::make_shared<AudioData>();
    }
    auto s = Make(std::move(data), loop);
    s->SetPath(name);
    return s;
}

std::shared_ptr<AudioStream> AudioStream::Make(std::shared_ptr<const AudioData> data, bool loop) {
    auto s = std::make_shared<AudioStream>();
    s->data_ = std::move(data);
    s->loop_ = loop;
    return s;
}

// Streams still held elsewhere keep their samples; the next Load of the same path decodes afresh
// and returns a different object.
void AudioStream::ClearCache() {
    Cache().decoded.clear();
    Cache().streams.clear();
}

// The random source is left untouched, so playing a plain stream does not shift later random
// picks. The stream must be owned by a shared_ptr, as Make ensures.
std::shared_ptr<AudioStream> AudioStream::Pick(Random&) {
    return std::static_pointer_cast<AudioStream>(shared_from_this());
}

}  // namespace eng
