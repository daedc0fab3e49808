// Writes the zombies' placeholder sounds as Ogg Vorbis under game/Assets/Audio/Effect/Zombie:
// three bites in Chomp/ (played as a randomised set through Chomp.json), a swallow, Gulp/Gulp.ogg,
// two body thuds in Falling/ (the set Falling.json) and the armour hits in Armor/ (cone, bucket,
// door). Build and run from the repository root (needs libvorbis-dev):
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

// A body hitting the ground: a low thump with a little noise, dying away fast.
std::vector<float> Thud(double seconds, double freq, unsigned seed) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        seed = seed * 1103515245u + 12345u;
        double noise = double((seed >> 8) & 0xffff) / 32768.0 - 1.0;
        phase += 2 * M_PI * freq * (1.0 - 0.4 * t / seconds) / kRate;
        double env = std::exp(-t * 14.0);
        s[i] = float((0.8 * std::sin(phase) + 0.25 * noise * std::exp(-t * 40.0)) * 0.7 * env);
    }
    return s;
}

// A hit on armour: a partial series with a shape of its own (dull for plastic, ringing for metal).
std::vector<float> Knock(double seconds, double freq, double decay, double ring) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        double v = std::sin(2 * M_PI * freq * t) + ring * std::sin(2 * M_PI * freq * 2.76 * t) +
                   ring * 0.5 * std::sin(2 * M_PI * freq * 5.4 * t);
        s[i] = float(v / (1.0 + 1.5 * ring) * 0.6 * std::exp(-t * decay));
    }
    return s;
}

bool Write(const std::string& path, const std::vector<float>& samples) {
    if (WriteOgg(path.c_str(), samples, kRate)) return true;
    std::fprintf(stderr, "could not write %s (run from the repository root)\n", path.c_str());
    return false;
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
    if (!Write(dir + "Falling/Falling1.ogg", Thud(0.35, 70.0, 77u)) ||
        !Write(dir + "Falling/Falling2.ogg", Thud(0.4, 58.0, 91u)) ||
        !Write(dir + "Armor/ConeHit.ogg", Knock(0.18, 300.0, 30.0, 0.2)) ||
        !Write(dir + "Armor/BucketHit.ogg", Knock(0.35, 520.0, 12.0, 0.9)) ||
        !Write(dir + "Armor/ScreendoorHit.ogg", Knock(0.3, 380.0, 14.0, 0.7)))
        return 1;
    return 0;
}
