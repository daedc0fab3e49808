#pragma once
#include <cstdint>
#include <random>

namespace eng {

/// The game's one seedable random source, so a battle replays exactly from its seed.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    /// Uniform real in [0, 1).
    double Randf() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    double RandfRange(double lo, double hi) { return lo + (hi - lo) * Randf(); }
    /// Uniform integer in [lo, hi] (inclusive); lo when hi < lo.
    int64_t RandiRange(int64_t lo, int64_t hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int64_t>(lo, hi)(gen_);
    }
    uint32_t Randi() { return static_cast<uint32_t>(gen_()); }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
