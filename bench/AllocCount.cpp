/*
 * Replaces the global operator new and delete with malloc and free versions in which each form of
 * new adds to one shared counter. A benchmark reads AllocCount before and after its frames and
 * takes the difference.
 */
#include "bench/AllocCount.h"

#include <cstdlib>
#include <new>

namespace {
uint64_t g_allocs = 0;

void* Allocate(std::size_t n) {
    ++g_allocs;
    // malloc(0) may return null, which would look like a failure here, so a zero-byte request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
uint64_t AllocCount() {
    return g_allocs;
}
}  // namespace bench

// The benchmarks are single-threaded, so a plain counter does.
void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++g_allocs;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++g_allocs;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
