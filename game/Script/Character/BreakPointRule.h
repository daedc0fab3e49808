#pragma once
#include <vector>

namespace game {

/// The break stage after hit points have fallen to hp: the first threshold after the current stage
/// that lies below hp (scaled) at index i gives stage i - 1; with none the stage stays. Stages only
/// rise, and one hit that passes several thresholds goes straight to the last one it reaches.
inline int BreakPointStageAfter(const std::vector<double>& breakPoint, int stage, double hp, double hpScale) {
    for (size_t i = static_cast<size_t>(stage + 1); i < breakPoint.size(); ++i)
        if (breakPoint[i] * hpScale < hp) return static_cast<int>(i) - 1;
    return stage;
}

}  // namespace game
