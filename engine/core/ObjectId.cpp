#include "engine/core/ObjectId.h"

namespace eng {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    // Never destroyed: objects held in other statics (record caches) unregister during exit.
    static auto* slots = new std::vector<Slot>(1);  // slot 0 is never used
    return *slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeList() {
    static auto* list = new std::vector<uint32_t>();
    return *list;
}

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back(Slot{});
        slotData_ = slots.data();
        slotCount_ = slots.size();
    }
    slots[index].object = object;
    return ObjectId{index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& s = slots[id.index];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // never hand out the null generation
    FreeList().push_back(id.index);
}

}  // namespace eng
