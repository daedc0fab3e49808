// Writes the placeholder plant sound as Ogg Vorbis: three soft thumps of earth under
// game/Assets/Audio/Effect/General/Plant (played as a randomised set through Plant.json; the level-up
// plays it). Build and run from the repository root (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_plant_sounds tools/make_plant_sounds.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_plant_sounds
#include "OggWriter.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A low thump with a little rustle of noise on top, quickly fading.
std::vector<float> Thump(double seconds, double freq, unsigned seed) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        seed = seed * 1103515245u + 12345u;
        double noise = double((seed >> 8) & 0xffff) / 32768.0 - 1.0;
        phase += 2 * M_PI * freq * (1.0 - 0.4 * t / seconds) / kRate;
        double env = std::exp(-t * 18.0);
        s[i] = float((0.75 * std::sin(phase) + 0.25 * noise * std::exp(-t * 40.0)) * 0.7 * env);
    }
    return s;
}

}  // namespace

int main() {
    const std::string dir = "game/Assets/Audio/Effect/General/Plant/";
    const double freqs[] = {140.0, 120.0, 165.0};
    for (int i = 0; i < 3; ++i) {
        std::string path = dir + "Plant" + std::to_string(i + 1) + ".ogg";
        if (!WriteOgg(path.c_str(), Thump(0.3, freqs[i], 2000u + unsigned(i)), kRate)) {
            std::fprintf(stderr, "could not write %s (run from the repository root)\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
