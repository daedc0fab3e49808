/*
 * Maps C++ field and argument types to and from Value, one ValueConv specialization per kind of
 * type. To wraps a C++ value, From unwraps one, Accepts tells whether a Value fits, and Desc
 * describes the type for code that has no T at hand. From does not report a misfit but yields a
 * default or a converted value, so Accepts has to be asked first wherever bad data must be
 * refused. The specializations for vectors and weak handles build on those of the type they hold.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace eng {

class Resource;
class ClassInfo;

/// What a reflected field holds, so loaders can convert designer data and report type errors.
struct TypeDesc {
    // With Value's own conversion, Desc leaves this at Null.
    ValueType kind = ValueType::Null;  // Null here means "any Value"
    bool isEnum = false;
    bool isResource = false;  // object held strongly (a data record or scene)
    // A function rather than a pointer to the class, so StaticClass runs when someone asks and not
    // while the description is built.
    const ClassInfo* (*objectClass)() = nullptr;
    // Null for a plain ArrayPtr, whose elements may be anything.
    const TypeDesc* element = nullptr;   // for arrays of a typed element
    const EnumInfo* enumInfo = nullptr;  // the values an enum field may take
};

// Declared without a body, so a type with no specialization below fails to compile when it is
// converted. Signal's DynamicArg relies on this to detect arguments that have no Value form.
// Enable is there for the enable_if conditions.
template <typename T, typename Enable = void>
struct ValueConv;

template <>
struct ValueConv<Value> {
    // Lists and dictionaries stay shared with the source, as copying a Value copies their pointer.
    static Value To(const Value& v) { return v; }
    static Value From(const Value& v) { return v; }
    static bool Accepts(const Value&) { return true; }
    static const TypeDesc* Desc() {
        static TypeDesc d{};
        return &d;
    }
};

template <>
struct ValueConv<bool> {
    static Value To(bool v) { return Value(v); }
    static bool From(const Value& v) { return v.AsBool(); }
    // Stricter than From, which would also turn the number 1 into true.
    static bool Accepts(const Value& v) { return v.IsBool(); }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Bool};
        return &d;
    }
};

template <typename T>
struct ValueConv<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Value To(T v) { return Value(static_cast<int64_t>(v)); }
    // The cast does not check the range: 300 read as uint8_t becomes 44. Accepts is what keeps
    // such numbers out.
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
    /// Whole numbers within T's range; a real is taken when it has no fraction.
    static bool Accepts(const Value& v) {
        // A real passes when converting to an integer and back gives the same number: 3.0 does,
        // 3.5 comes back as 3.0 and does not. NaN equals nothing, and an infinity comes back as 0,
        // so both are refused.
        if (!v.IsInt() && !(v.IsReal() && v.AsReal() == static_cast<double>(v.AsInt()))) return false;
        int64_t i = v.AsInt();
        if constexpr (std::is_unsigned_v<T>) {
            // The sign is tested before the cast, since -1 would turn into the largest uint64_t
            // and pass for that type. For uint8_t, 255 passes and 256 does not.
            return i >= 0 && static_cast<uint64_t>(i) <= std::numeric_limits<T>::max();
        } else {
            return i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max();
        }
    }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Int};
        return &d;
    }
};

/// A reflected enum must list its enumerators (ENG_ENUM), so that a number it lacks is refused.
template <typename T>
struct ValueConv<T, std::enable_if_t<std::is_enum_v<T>>> {
    static_assert(ReflectedEnum<T>, "declare the enum's values with ENG_ENUM or ENG_MEMBER_ENUM");
    static Value To(T v) { return Value(static_cast<int64_t>(v)); }
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
    // Reals are refused even when whole, unlike for integer fields: 2.0 does not fit an enum that
    // has 2.
    static bool Accepts(const Value& v) { return v.IsInt() && EngEnumInfo(T{}).Has(v.AsInt()); }
    static const TypeDesc* Desc() {
        // Keeps the address of the enum's info, which therefore has to live as long as this
        // static.
        static TypeDesc d{.kind = ValueType::Int, .isEnum = true, .enumInfo = &EngEnumInfo(T{})};
        return &d;
    }
};

template <typename T>
struct ValueConv<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Value To(T v) { return Value(static_cast<double>(v)); }
    static T From(const Value& v) { return static_cast<T>(v.AsReal()); }
    // Integers fit a real field, so 5 can stand for 5.0; a bool does not, though From would
    // convert it.
    static bool Accepts(const Value& v) { return v.IsNumber(); }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Real};
        return &d;
    }
};

template <>
struct ValueConv<std::string> {
    static Value To(const std::string& v) { return Value(v); }
    // Other types come out as their printed form: 5 gives "5" and a null Value gives "null", not
    // an empty string.
    static std::string From(const Value& v) { return v.IsString() ? v.AsString() : v.ToString(); }
    static bool Accepts(const Value& v) { return v.IsString(); }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::String};
        return &d;
    }
};

template <>
struct ValueConv<Vec2> {
    static Value To(Vec2 v) { return Value(v); }
    // Anything but a vector gives the default Vec2.
    static Vec2 From(const Value& v) { return v.AsVec2(); }
    static bool Accepts(const Value& v) { return v.IsVec2(); }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Vec2};
        return &d;
    }
};

template <>
struct ValueConv<Color> {
    static Value To(Color v) { return Value(v); }
    static Color From(const Value& v) { return v.AsColor(); }
    static bool Accepts(const Value& v) { return v.IsColor(); }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Color};
        return &d;
    }
};

template <>
struct ValueConv<ArrayPtr> {
    // A null pointer becomes a null Value instead of a list-typed Value with nothing behind it, so
    // IsNull is true for it.
    static Value To(const ArrayPtr& v) { return v ? Value(v) : Value(); }
    // Hands over the shared list itself, so changes made through the field show in the source
    // Value.
    static ArrayPtr From(const Value& v) { return v.AsArray(); }
    static bool Accepts(const Value& v) { return v.IsArray() || v.IsNull(); }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Array};
        return &d;
    }
};

template <>
struct ValueConv<DictPtr> {
    // Null pointers and sharing work as for ArrayPtr.
    static Value To(const DictPtr& v) { return v ? Value(v) : Value(); }
    static DictPtr From(const Value& v) { return v.AsDict(); }
    static bool Accepts(const Value& v) { return v.IsDict() || v.IsNull(); }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Dict};
        return &d;
    }
};

// Gives the class lookup the plain function type that TypeDesc::objectClass stores.
template <typename T>
const ClassInfo* StaticClassOf() {
    return &T::StaticClass();
}

/// Strongly held objects: data records, scenes.
template <typename T>
struct ValueConv<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Value To(const std::shared_ptr<T>& v) {
        if (!v) return Value();
        // Holds the object strongly, so it lives at least as long as the Value; the id goes along
        // with it.
        return Value(ObjectRef{std::static_pointer_cast<Object>(v), v->GetId()});
    }
    static std::shared_ptr<T> From(const Value& v) {
        const ObjectRef* r = v.AsObjectRef();
        // A weak reference carries no ownership to share, so a Value made from a raw pointer does
        // not fit here even if the class is right.
        if (!r || !r->strong) return nullptr;
        return std::dynamic_pointer_cast<T>(r->strong);
    }
    // Null is a valid way to clear the field. Another Value for which From gives null, through a
    // wrong class or a weak reference, is refused.
    static bool Accepts(const Value& v) { return v.IsNull() || From(v) != nullptr; }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Object, false, true, &StaticClassOf<T>};
        return &d;
    }
};

/// Weakly held objects: nodes.
template <typename T>
struct ValueConv<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Value To(T* v) { return v ? Value(static_cast<Object*>(v)) : Value(); }
    // Takes strong and weak references alike, but the pointer it returns owns nothing.
    static T* From(const Value& v) { return dynamic_cast<T*>(v.AsObject()); }
    // A reference to a freed object is still of object type, not null, so it is refused rather
    // than taken as an empty field.
    static bool Accepts(const Value& v) { return v.IsNull() || From(v) != nullptr; }
    static const TypeDesc* Desc() {
        static TypeDesc d{ValueType::Object, false, false, &StaticClassOf<T>};
        return &d;
    }
};

template <typename T>
struct ValueConv<Weak<T>> {
    static Value To(const Weak<T>& v) { return ValueConv<T*>::To(v.Get()); }
    static Weak<T> From(const Value& v) { return Weak<T>(ValueConv<T*>::From(v)); }
    static bool Accepts(const Value& v) { return ValueConv<T*>::Accepts(v); }
    // Shares the description of T*, so readers of a TypeDesc see both kinds of field alike.
    static const TypeDesc* Desc() { return ValueConv<T*>::Desc(); }
};

template <typename T>
struct ValueConv<std::vector<T>> {
    static Value To(const std::vector<T>& v) {
        // Builds a new list, so unlike with ArrayPtr, later edits to the Value do not reach the
        // vector.
        auto a = std::make_shared<Array>();
        a->reserve(v.size());
        for (const auto& e : v) a->push_back(ValueConv<T>::To(e));
        return Value(a);
    }
    static std::vector<T> From(const Value& v) {
        std::vector<T> out;
        // A Value that is no list gives an empty vector. The local pointer keeps the list alive
        // during the loop.
        if (auto a = v.AsArray()) {
            out.reserve(a->size());
            for (const auto& e : *a) out.push_back(ValueConv<T>::From(e));
        }
        return out;
    }
    static bool Accepts(const Value& v) {
        auto a = v.AsArray();
        // Null counts as an empty list; any other non-list is refused.
        if (!a) return v.IsNull();
        // One unfit element refuses the whole list, since From would quietly put a default or
        // converted value in its place.
        for (const auto& e : *a)
            if (!ValueConv<T>::Accepts(e)) return false;
        return true;
    }
    static const TypeDesc* Desc() {
        // Points to the element's own description, so nested vectors form a chain:
        // std::vector<std::vector<int>> leads from list to list to int.
        static TypeDesc d{ValueType::Array, false, false, nullptr, ValueConv<T>::Desc()};
        return &d;
    }
};

}  // namespace eng
