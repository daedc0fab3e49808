#include "engine/physics/ListPool.h"

#include <algorithm>
#include <bit>
#include <new>

namespace eng::list_pool {

namespace {
constexpr std::size_t kMinShift = 4;        // 16-byte blocks at least
constexpr std::size_t kMaxShift = 16;       // lists over 64 KiB come from the heap
constexpr std::size_t kMaxSlab = 1u << 20;  // slabs double up to 1 MiB
constexpr std::size_t kHeader = 16;         // a slab's link, keeping the blocks 16-aligned

struct FreeBlock {
    FreeBlock* next;
};
struct SizeClass {
    FreeBlock* free = nullptr;
    std::size_t nextSlab = 8;  // blocks in its next slab
};
SizeClass g_classes[kMaxShift + 1];
// Every slab stays reachable from here, so leak checkers see the memory as kept, not lost.
void* g_slabs = nullptr;

std::size_t ShiftFor(std::size_t bytes) {
    return std::max(kMinShift, static_cast<std::size_t>(std::bit_width(std::max<std::size_t>(bytes, 1) - 1)));
}
}  // namespace

void* Take(std::size_t bytes) {
    std::size_t shift = ShiftFor(bytes);
    if (shift > kMaxShift) return ::operator new(bytes);
    SizeClass& c = g_classes[shift];
    if (!c.free) {
        std::size_t size = std::size_t{1} << shift;
        char* slab = static_cast<char*>(::operator new(kHeader + size * c.nextSlab));
        *reinterpret_cast<void**>(slab) = g_slabs;
        g_slabs = slab;
        for (std::size_t i = c.nextSlab; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(slab + kHeader + i * size);
            b->next = c.free;
            c.free = b;
        }
        if (size * c.nextSlab * 2 <= kMaxSlab) c.nextSlab *= 2;
    }
    FreeBlock* b = c.free;
    c.free = b->next;
    return b;
}

void Give(void* block, std::size_t bytes) {
    if (!block) return;
    std::size_t shift = ShiftFor(bytes);
    if (shift > kMaxShift) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = g_classes[shift].free;
    g_classes[shift].free = b;
}

}  // namespace eng::list_pool
