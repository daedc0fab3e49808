// Writes the placeholder GUI sounds under game/Assets/Audio/Effect/GUI/Button as Ogg Vorbis:
// ButtonClick.ogg (a short bright tick) and GraveButton.ogg (a low knock, for a dialog opening).
// Build and run from the repository root (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_button_sounds tools/make_button_sounds.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_button_sounds
#include "OggWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A decaying tone with a touch of noise at its start.
std::vector<float> Tone(double seconds, double freq, double decay, double noise) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    unsigned seed = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        seed = seed * 1103515245u + 12345u;
        double n = (double((seed >> 8) & 0xffff) / 32768.0 - 1.0) * noise * std::exp(-t * 200);
        s[i] = float((std::sin(2 * M_PI * freq * t) + n) * 0.6 * std::exp(-t * decay));
    }
    return s;
}

}  // namespace

int main() {
    const char* dir = "game/Assets/Audio/Effect/GUI/Button/";
    std::string click = std::string(dir) + "ButtonClick.ogg";
    std::string grave = std::string(dir) + "GraveButton.ogg";
    if (!WriteOgg(click.c_str(), Tone(0.08, 1800, 60, 0.5), kRate) ||
        !WriteOgg(grave.c_str(), Tone(0.35, 140, 12, 0.8), kRate)) {
        std::fprintf(stderr, "could not write under %s (run from the repository root)\n", dir);
        return 1;
    }
    return 0;
}
