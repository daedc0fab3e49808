// Writes the placeholder seed-bank sounds under game/Assets/Audio/Effect/General as Ogg Vorbis:
// PacketPickUp.ogg (a short rising chirp, a card picked up) and Error.ogg (a low double buzz, a card
// that cannot be used).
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

}  // namespace

int main() {
    const char* dir = "game/Assets/Audio/Effect/General/";
    std::string pickUp = std::string(dir) + "PacketPickUp.ogg";
    std::string error = std::string(dir) + "Error.ogg";
    if (!WriteOgg(pickUp.c_str(), Chirp(0.12, 600, 1200), kRate) ||
        !WriteOgg(error.c_str(), Buzz(0.3, 160), kRate)) {
        std::fprintf(stderr, "could not write under %s (run from the repository root)\n", dir);
        return 1;
    }
    return 0;
}
