#pragma once
#include "engine/core/ObjectId.h"

namespace eng {

/// Weak reference to an object that may be freed by someone else. Reads as null once the object is
/// gone (generation-checked), so holders never touch freed memory.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : ptr_(object), id_(object ? object->GetId() : ObjectId{}) {}

    /// The pointer is only looked at once the id proves the object alive.
    T* Get() const { return ObjectRegistry::Resolve(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() {
        ptr_ = nullptr;
        id_ = {};
    }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* ptr_ = nullptr;
    ObjectId id_;
};

}  // namespace eng
