// Writes the zombies' placeholder eating sounds as Ogg Vorbis: three bites under
// game/Assets/Audio/Effect/Zombie/Chomp (played as a randomised set through Chomp.json) and a
// swallow, Gulp/Gulp.ogg. Build and run from the repository root (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_zombie_sounds tools/make_zombie_sounds.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_zombie_sounds
#include "OggWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A crunch: a burst of noise through a falling resonance, twice in quick succession.
std::vector<float> Bite(double seconds, double freq, unsigned seed) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        seed = seed * 1103515245u + 12345u;
        double noise = double((seed >> 8) & 0xffff) / 32768.0 - 1.0;
        double local = std::fmod(t, seconds / 2.0);
        phase += 2 * M_PI * freq * (1.0 - 0.5 * local / (seconds / 2.0)) / kRate;
        double env = std::exp(-local * 30.0);
        s[i] = float((0.5 * noise + 0.5 * std::sin(phase)) * 0.6 * env);
    }
    return s;
}

// A swallow: a low tone gliding down.
std::vector<float> Gulp(double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        phase += 2 * M_PI * (260.0 - 160.0 * t / seconds) / kRate;
        s[i] = float(std::sin(phase) * 0.6 * std::sin(M_PI * t / seconds));
    }
    return s;
}

}  // namespace

int main() {
    const std::string dir = "game/Assets/Audio/Effect/Zombie/";
    const double freqs[] = {420.0, 360.0, 500.0};
    for (int i = 0; i < 3; ++i) {
        std::string path = dir + "Chomp/Chomp" + std::to_string(i + 1) + ".ogg";
        if (!WriteOgg(path.c_str(), Bite(0.24, freqs[i], 1000u + unsigned(i)), kRate)) {
            std::fprintf(stderr, "could not write %s (run from the repository root)\n", path.c_str());
            return 1;
        }
    }
    std::string gulp = dir + "Gulp/Gulp.ogg";
    if (!WriteOgg(gulp.c_str(), Gulp(0.4), kRate)) {
        std::fprintf(stderr, "could not write %s (run from the repository root)\n", gulp.c_str());
        return 1;
    }
    return 0;
}
