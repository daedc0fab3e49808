#pragma once
#include <cstddef>
#include <new>

namespace eng {

/// Free lists of small blocks, for what the frame makes and drops by the hundred (tweens and their
/// steps, tree timers, task frames, signal connections): a dropped block waits on the list of its
/// size for the next request instead of going back to the heap, so a steady battle allocates
/// nothing for them. The engine runs on one thread; each thread has its own lists all the same.
/// Under AddressSanitizer every block comes from the heap, so a use after free is still caught.
namespace blockpool {

/// Blocks up to this many bytes are pooled; bigger ones come from the heap.
inline constexpr std::size_t kMaxBlock = 1024;

void* Allocate(std::size_t bytes);
/// `bytes` is the size the block was asked for.
void Free(void* block, std::size_t bytes) noexcept;
/// Blocks waiting on the lists (for tests).
std::size_t Idle();

}  // namespace blockpool

/// A standard allocator over the block pool, for containers and allocate_shared.
template <typename T>
struct BlockAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "the pool's blocks have the heap's alignment");
    using value_type = T;
    BlockAllocator() noexcept = default;
    template <typename U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(blockpool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { blockpool::Free(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

/// Class-level new and delete from the pool: derive (or declare them) in a type made per frame.
/// The sized delete gets the dynamic size through a virtual destructor.
struct BlockAllocated {
    static void* operator new(std::size_t bytes) { return blockpool::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { blockpool::Free(p, bytes); }
};

}  // namespace eng
