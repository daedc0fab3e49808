#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

/// Linear gain of a volume in decibels: 0 dB is 1, +10 dB about 3.16, -50 dB about 0.003.
float DbToGain(double db);
/// Scales samples in place, saturating at the 16-bit range (so gains above 1 are louder, not wrapped).
void ApplyGain(int16_t* samples, size_t count, float gain);

}  // namespace eng
