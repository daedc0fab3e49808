// Writes the placeholder sounds of a level's opening and waves as Ogg Vorbis:
// game/Assets/Audio/BGM/ChooseYourSeeds.ogg and FireModeBGM.ogg (short tunes that loop cleanly) and,
// under game/Assets/Audio/Effect/GUI/BattleWord/, ReadySetPlant.ogg (three calls over 2 s),
// ZombieCommingFirst.ogg (a low groan) and ZombieComming.ogg (a rising siren for a huge wave).
// Build and run from the repository root (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_level_sounds tools/make_level_sounds.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_level_sounds
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "OggWriter.h"

namespace {

constexpr int kRate = 44100;

void Note(std::vector<float>& out, double start, double seconds, double freq, double gain) {
    size_t from = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(seconds * kRate);
    if (out.size() < from + n) out.resize(from + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double env = std::min(1.0, t * 80.0) * std::min(1.0, (seconds - t) * 40.0);
        double tone = std::sin(2 * M_PI * freq * t) + 0.3 * std::sin(4 * M_PI * freq * t);
        out[from + i] += float(tone * env * gain);
    }
}

// A tune of `notes` (semitones from A3, -99 for a rest) on a steady beat; its length is a whole
// number of beats, so it loops without a seam.
std::vector<float> Tune(const std::vector<int>& notes, double beat, const std::vector<int>& bass) {
    std::vector<float> out(static_cast<size_t>(notes.size() * beat * kRate), 0.0f);
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i] != -99) Note(out, i * beat, beat * 0.9, 220.0 * std::pow(2.0, notes[i] / 12.0), 0.22);
    for (size_t i = 0; i < bass.size(); ++i)
        Note(out, i * beat * 4, beat * 3.8, 110.0 * std::pow(2.0, bass[i] / 12.0), 0.18);
    out.resize(static_cast<size_t>(notes.size() * beat * kRate));
    return out;
}

std::vector<float> Groan(double seconds, double from, double to) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / out.size();
        double freq = from + (to - from) * t + 6.0 * std::sin(t * 40.0);
        phase += 2 * M_PI * freq / kRate;
        double env = std::sin(M_PI * t);
        out[i] =
            float((std::sin(phase) + 0.5 * std::sin(2.0 * phase) + 0.25 * std::sin(3.0 * phase)) * 0.3 * env);
    }
    return out;
}

}  // namespace

int main() {
    const std::string bgm = "game/Assets/Audio/BGM/";
    const std::string word = "game/Assets/Audio/Effect/GUI/BattleWord/";
    std::vector<float> ready;
    Note(ready, 0.0, 0.45, 392.0, 0.4);
    Note(ready, 0.7, 0.45, 440.0, 0.4);
    Note(ready, 1.4, 0.55, 587.0, 0.5);
    struct Out {
        std::string path;
        std::vector<float> samples;
    } outs[] = {
        {bgm + "ChooseYourSeeds.ogg",
         Tune({0, 3, 7, 3, 5, 8, 12, 8, 3, 7, 10, 7, 2, 5, 7, -99}, 0.3, {0, 5, 3, -2})},
        {bgm + "FireModeBGM.ogg",
         Tune({0, 0, 7, 5, 3, 5, 7, -99, 0, 3, 5, 3, 2, -2, 0, -99}, 0.25, {0, -4, -2, -5})},
        {word + "ReadySetPlant.ogg", ready},
        {word + "ZombieCommingFirst.ogg", Groan(1.6, 90.0, 70.0)},
        {word + "ZombieComming.ogg", Groan(2.2, 300.0, 700.0)},
    };
    for (const Out& out : outs)
        if (!WriteOgg(out.path.c_str(), out.samples, kRate)) {
            std::fprintf(stderr, "could not write %s (run from the repository root)\n", out.path.c_str());
            return 1;
        }
    return 0;
}
