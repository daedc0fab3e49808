#include "engine/audio/AudioGain.h"

#include <algorithm>
#include <cmath>

namespace eng {

float DbToGain(double db) {
    if (std::isnan(db)) return 1.0f;
    // Below -120 dB nothing is audible; above +40 dB every sample saturates anyway.
    if (db <= -120.0) return 0.0f;
    return static_cast<float>(std::pow(10.0, std::min(db, 40.0) / 20.0));
}

void ApplyGain(int16_t* samples, size_t count, float gain) {
    if (gain == 1.0f) return;
    for (size_t i = 0; i < count; ++i) {
        float v = static_cast<float>(samples[i]) * gain;
        samples[i] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
}

}  // namespace eng
