// Writes the placeholder seed-bank and planting sounds under game/Assets/Audio/Effect/General as
// Ogg Vorbis: PacketPickUp.ogg (a short rising chirp, a card picked up), Error.ogg (a low double
// buzz, a card that cannot be used) and Plant/Plant1.ogg, Plant/Plant2.ogg (two soft thuds of earth,
// played at random by Plant/Plant.json).
// Build and run from the repository root (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_packet_sounds tools/make_packet_sounds.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_packet_sounds
#include "OggWriter.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A tone gliding from one pitch to another, with a soft start and end.
std::vector<float> Chirp(double seconds, double from, double to) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        double k = t / seconds;
        phase += 2 * M_PI * (from + (to - from) * k) / kRate;
        double envelope = std::min(1.0, t * 200.0) * (1.0 - k);
        s[i] = float(std::sin(phase) * 0.5 * envelope);
    }
    return s;
}

// Two short square-ish buzzes.
std::vector<float> Buzz(double seconds, double freq) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        double k = std::fmod(t, seconds / 2) / (seconds / 2);
        bool on = k < 0.7;
        double wave = std::tanh(3.0 * std::sin(2 * M_PI * freq * t));
        s[i] = on ? float(wave * 0.35 * (1.0 - k)) : 0.0f;
    }
    return s;
}

// A dull thud: a low falling tone under a burst of noise.
std::vector<float> Thud(double seconds, double freq, unsigned seed) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        seed = seed * 1103515245u + 12345u;
        double noise = double((seed >> 8) & 0xffff) / 32768.0 - 1.0;
        double tone = std::sin(2 * M_PI * freq * (1.0 - 0.5 * t / seconds) * t);
        s[i] = float((0.6 * tone + 0.4 * noise) * 0.5 * std::exp(-t * 18.0));
    }
    return s;
}

}  // namespace

int main() {
    const char* dir = "game/Assets/Audio/Effect/General/";
    std::string pickUp = std::string(dir) + "PacketPickUp.ogg";
    std::string error = std::string(dir) + "Error.ogg";
    std::string plant1 = std::string(dir) + "Plant/Plant1.ogg";
    std::string plant2 = std::string(dir) + "Plant/Plant2.ogg";
    if (!WriteOgg(pickUp.c_str(), Chirp(0.12, 600, 1200), kRate) ||
        !WriteOgg(error.c_str(), Buzz(0.3, 160), kRate) || !WriteOgg(plant1.c_str(), Thud(0.25, 110, 7), kRate) ||
        !WriteOgg(plant2.c_str(), Thud(0.22, 140, 99), kRate)) {
        std::fprintf(stderr, "could not write under %s (run from the repository root)\n", dir);
        return 1;
    }
    return 0;
}
