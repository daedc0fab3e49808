#pragma once
#include <cstddef>

namespace eng {

/// Memory for the areas' small lists (contacts, watchers): blocks in powers of two cut from slabs
/// and given back to a free list of their size instead of the heap. Lists that grow and shrink as
/// contacts come and go trade blocks among themselves, so a steady crowd allocates nothing, and
/// slabs double up to a limit, so even a growing crowd allocates seldom. Single-threaded, like the
/// scene tree; the memory is kept for the whole run.
namespace list_pool {
void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes);
}  // namespace list_pool

template <typename T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(list_pool::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { list_pool::Give(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace eng
