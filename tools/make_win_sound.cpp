// Writes the win jingle game/Assets/Audio/Effect/GUI/BattleWord/Win.ogg: a rising major arpeggio
// that ends on a held chord, about two and a half seconds.
// Build and run from the repository root (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_win_sound tools/make_win_sound.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_win_sound
#include "OggWriter.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A soft plucked note (a sine with one overtone) added into s from `start` seconds.
void Note(std::vector<float>& s, double start, double seconds, double freq, double gain) {
    size_t from = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < n && from + i < s.size(); ++i) {
        double t = double(i) / kRate;
        double attack = std::min(1.0, t * 200.0);
        double env = attack * std::exp(-t * 2.2);
        double v = std::sin(2 * M_PI * freq * t) + 0.3 * std::sin(4 * M_PI * freq * t);
        s[from + i] += float(v * env * gain);
    }
}

}  // namespace

int main() {
    std::vector<float> s(static_cast<size_t>(2.6 * kRate), 0.0f);
    // C5 E5 G5 C6, then the chord held.
    const double arpeggio[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) Note(s, 0.14 * i, 0.5, arpeggio[i], 0.28);
    for (double f : {523.25, 659.25, 783.99, 1046.5}) Note(s, 0.62, 1.95, f, 0.16);
    const char* path = "game/Assets/Audio/Effect/GUI/BattleWord/Win.ogg";
    if (!WriteOgg(path, s, kRate)) {
        std::fprintf(stderr, "could not write %s (run from the repository root)\n", path);
        return 1;
    }
    return 0;
}
