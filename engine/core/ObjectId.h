#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Object;

/// Generation-checked id of a live Object. An id stays unique for the whole run: once its object is
/// destroyed the slot's generation moves on, so every stale id resolves to null.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    /// Inline and branch-light: frame loops check a handle per entry. No slot has generation 0,
    /// so a null id never matches.
    static Object* Resolve(ObjectId id) {
        if (id.index >= slotCount_) return nullptr;
        const Slot& s = slotData_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // A view of Slots() kept up to date by Register, so Resolve needs no call.
    static inline const Slot* slotData_ = nullptr;
    static inline size_t slotCount_ = 0;
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

}  // namespace eng
