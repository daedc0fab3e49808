#pragma once

namespace eng {

/// Kinds whose instances are counted (see LiveCounted).
namespace live {
struct Objects;
struct Nodes;
struct Tasks;
struct Tweens;
struct Timers;
}  // namespace live

/// A member that counts the living instances of its holder's kind. The engine runs on one
/// thread, so plain counters do; [[no_unique_address]] keeps the member free.
template <typename Kind>
class LiveCounted {
public:
    LiveCounted() noexcept { ++alive; }
    LiveCounted(const LiveCounted&) noexcept { ++alive; }
    LiveCounted& operator=(const LiveCounted&) = default;
    ~LiveCounted() { --alive; }
    static inline long alive = 0;
};

/// How many objects, nodes, coroutine task frames, tweens and timers (timer nodes and tree
/// timers) are alive now, for leak checks in tests and benchmarks.
struct LiveCounts {
    long objects = 0;
    long nodes = 0;
    long tasks = 0;
    long tweens = 0;
    long timers = 0;
    bool operator==(const LiveCounts&) const = default;
};

inline LiveCounts GetLiveCounts() {
    return {LiveCounted<live::Objects>::alive, LiveCounted<live::Nodes>::alive,
            LiveCounted<live::Tasks>::alive, LiveCounted<live::Tweens>::alive,
            LiveCounted<live::Timers>::alive};
}

}  // namespace eng
