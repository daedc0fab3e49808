// Writes the front end's placeholder music loops: game/Assets/Audio/BGM/MainMenu.wav (a slow
// waltz of soft plucks) and game/Assets/Audio/BGM/ZenGarden.ogg (sparse bell tones over a drone).
// Each ends where it begins, so it loops without a click. Build and run from the repository root
// (needs libvorbis-dev):
//   g++ -O2 -o /tmp/make_menu_music tools/make_menu_music.cpp -lvorbisenc -lvorbis -logg -lm
//   /tmp/make_menu_music
#include "OggWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Adds a plucked tone (a few decaying harmonics) at `start` seconds.
void Pluck(std::vector<float>& s, double start, double freq, double length, double gain, double decay) {
    size_t from = static_cast<size_t>(start * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < n && from + i < s.size(); ++i) {
        double t = double(i) / kRate;
        double env = std::exp(-t * decay) * std::min(1.0, t * 200.0);
        double v = std::sin(2 * M_PI * freq * t) + 0.3 * std::sin(4 * M_PI * freq * t) +
                   0.1 * std::sin(6 * M_PI * freq * t);
        s[from + i] += float(v * env * gain);
    }
}

// Fades the first and last 10 ms so the loop joins without a click.
void SoftenEnds(std::vector<float>& s) {
    size_t edge = kRate / 100;
    for (size_t i = 0; i < edge && i < s.size(); ++i) {
        float w = float(i) / float(edge);
        s[i] *= w;
        s[s.size() - 1 - i] *= w;
    }
}

std::vector<float> MenuWaltz() {
    // Eight bars of 3/4 at 120 beats a minute: bass on one, chord on two and three.
    const double beat = 0.5;
    const int bass[8] = {-21, -16, -19, -14, -21, -16, -24, -19};
    const int chord[8][2] = {{-9, -5}, {-4, 0}, {-7, -3}, {-2, 2}, {-9, -5}, {-4, 0}, {-12, -8}, {-7, -3}};
    const int melody[24] = {3, 5, 7, 8, 7, 5, 3, 0, 3, 5, 3, 2, 3, 5, 7, 8, 10, 12, 10, 8, 7, 5, 3, 2};
    std::vector<float> s(static_cast<size_t>(8 * 3 * beat * kRate), 0.0f);
    for (int bar = 0; bar < 8; ++bar) {
        double t0 = bar * 3 * beat;
        Pluck(s, t0, Note(bass[bar]), 1.4, 0.30, 3.0);
        for (int b = 1; b < 3; ++b)
            for (int k = 0; k < 2; ++k) Pluck(s, t0 + b * beat, Note(chord[bar][k]), 0.45, 0.12, 8.0);
    }
    for (int i = 0; i < 24; ++i) Pluck(s, i * beat, Note(melody[i]), 0.5, 0.16, 5.0);
    SoftenEnds(s);
    return s;
}

std::vector<float> ZenGarden() {
    const double length = 12.0;
    std::vector<float> s(static_cast<size_t>(length * kRate), 0.0f);
    // A quiet drone whose periods fit the loop exactly.
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        s[i] = float(0.06 * std::sin(2 * M_PI * 110.0 * t) * (0.8 + 0.2 * std::sin(2 * M_PI * t / length)));
    }
    const struct {
        double at;
        int note;
    } bells[] = {{0.0, 3}, {1.5, 10}, {3.0, 7}, {4.5, 15}, {6.0, 12}, {7.5, 10}, {9.0, 5}, {10.5, 7}};
    for (const auto& b : bells) Pluck(s, b.at, Note(b.note), 1.5, 0.2, 2.0);
    SoftenEnds(s);
    return s;
}

bool WriteWav(const char* path, const std::vector<float>& samples) {
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, out); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, out); };
    uint32_t bytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, out);
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, out);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, out);
    u32(bytes);
    for (float f : samples) {
        auto v = int16_t(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
        std::fwrite(&v, 2, 1, out);
    }
    return std::fclose(out) == 0;
}

}  // namespace

int main() {
    const std::string dir = "game/Assets/Audio/BGM/";
    if (!WriteWav((dir + "MainMenu.wav").c_str(), MenuWaltz()) ||
        !WriteOgg((dir + "ZenGarden.ogg").c_str(), ZenGarden(), kRate)) {
        std::fprintf(stderr, "could not write under %s (run from the repository root)\n", dir.c_str());
        return 1;
    }
    return 0;
}
