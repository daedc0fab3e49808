#include "engine/core/BlockPool.h"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define ENG_BLOCKPOOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_BLOCKPOOL_OFF 1
#endif
#endif

namespace eng::blockpool {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kMaxBlock / kGrain;
// Each list keeps at most this many bytes idle, so a burst leaves no lasting hoard (unused while
// the pool is off under the sanitizer).
[[maybe_unused]] constexpr std::size_t kIdleBytesPerClass = 512 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    FreeBlock* head[kClasses] = {};
    std::size_t count[kClasses] = {};
};

thread_local Lists lists;

[[maybe_unused]] std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kGrain;
}

}  // namespace

void* Allocate(std::size_t bytes) {
#ifndef ENG_BLOCKPOOL_OFF
    if (bytes <= kMaxBlock) {
        std::size_t c = ClassOf(bytes);
        if (FreeBlock* b = lists.head[c]) {
            lists.head[c] = b->next;
            --lists.count[c];
            return b;
        }
        // Every block of a class has the class's full size, so any request of the class fits it.
        return ::operator new((c + 1) * kGrain);
    }
#endif
    return ::operator new(bytes);
}

void Free(void* block, [[maybe_unused]] std::size_t bytes) noexcept {
    if (!block) return;
#ifndef ENG_BLOCKPOOL_OFF
    if (bytes <= kMaxBlock) {
        std::size_t c = ClassOf(bytes);
        if (lists.count[c] * (c + 1) * kGrain < kIdleBytesPerClass) {
            auto* b = static_cast<FreeBlock*>(block);
            b->next = lists.head[c];
            lists.head[c] = b;
            ++lists.count[c];
            return;
        }
        ::operator delete(block);
        return;
    }
#endif
    ::operator delete(block);
}

std::size_t Idle() {
    std::size_t n = 0;
    for (std::size_t c : lists.count) n += c;
    return n;
}

}  // namespace eng::blockpool
