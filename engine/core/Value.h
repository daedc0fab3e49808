#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

namespace eng {

class Value;
class Dict;
class Object;

using Array = std::vector<Value>;

using ArrayPtr = std::shared_ptr<Array>;
using DictPtr = std::shared_ptr<Dict>;

/// Reference to an engine object held in a Value: resources are held strongly, nodes weakly.
struct ObjectRef {
    std::shared_ptr<Object> strong;
    ObjectId weak;
    Object* Get() const;
    bool operator==(const ObjectRef& o) const { return Get() == o.Get(); }
};

enum class ValueType { Null, Bool, Int, Real, String, Vec2, Color, Array, Dict, Object };

const char* ValueTypeName(ValueType t);

/// Dynamic value for designer data, the save and reflected calls. Arrays and dictionaries are
/// shared references, as the data they model is: changing a sub-record changes it for every holder.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<int64_t>(i)) {}
    Value(int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(float d) : v_(static_cast<double>(d)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(Vec2 p) : v_(p) {}
    Value(Color c) : v_(c) {}
    Value(ArrayPtr a) : v_(std::move(a)) {}
    Value(DictPtr d) : v_(std::move(d)) {}
    Value(ObjectRef o) : v_(std::move(o)) {}
    Value(Object* o);

    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;
    ~Value() {
        if (IsArray() || IsDict()) ReleaseNested();
    }

    static Value NewArray();
    static Value NewDict();

    ValueType Type() const { return static_cast<ValueType>(v_.index()); }
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsBool() const { return Type() == ValueType::Bool; }
    bool IsInt() const { return Type() == ValueType::Int; }
    bool IsReal() const { return Type() == ValueType::Real; }
    bool IsNumber() const { return IsInt() || IsReal(); }
    bool IsString() const { return Type() == ValueType::String; }
    bool IsVec2() const { return Type() == ValueType::Vec2; }
    bool IsColor() const { return Type() == ValueType::Color; }
    bool IsArray() const { return Type() == ValueType::Array; }
    bool IsDict() const { return Type() == ValueType::Dict; }
    bool IsObject() const { return Type() == ValueType::Object; }

    bool AsBool(bool def = false) const;
    int64_t AsInt(int64_t def = 0) const;
    double AsReal(double def = 0.0) const;
    const std::string& AsString() const;
    Vec2 AsVec2(Vec2 def = {}) const;
    Color AsColor(Color def = {}) const;
    /// Shared array/dict, or null when the value is not one.
    ArrayPtr AsArray() const;
    DictPtr AsDict() const;
    Object* AsObject() const;
    const ObjectRef* AsObjectRef() const { return std::get_if<ObjectRef>(&v_); }

    /// Dictionary lookup shortcut: null Value when not a dict or the key is missing.
    const Value& operator[](std::string_view key) const;
    /// Array index shortcut: null Value when out of range.
    const Value& At(size_t i) const;
    size_t Size() const;

    /// Structural equality (numbers compare by value across int and real).
    bool operator==(const Value& o) const;

    std::string ToString() const;

private:
    /// Frees unshared nested lists and dictionaries from a work list rather than by recursion, so
    /// no depth of nesting can overflow the stack.
    void ReleaseNested() noexcept;

    std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, Color, ArrayPtr, DictPtr,
                 ObjectRef>
        v_;
};

/// Dictionary that keeps insertion order (profile order in the save and several packaged lists
/// depend on it). Lookups are linear, which suits the small maps designers write.
class Dict {
public:
    using Entry = std::pair<std::string, Value>;

    Value* Find(std::string_view key);
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Returns the value under key, inserting null at the end when missing.
    Value& operator[](std::string_view key);
    void Set(std::string_view key, Value v);
    bool Erase(std::string_view key);
    /// Renames a key in place, keeping its position; false when from is missing or to exists.
    bool RenameKey(std::string_view from, std::string_view to);
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    std::vector<Entry>& Entries() { return entries_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

inline Value Value::NewArray() {
    return Value(std::make_shared<Array>());
}
inline Value Value::NewDict() {
    return Value(std::make_shared<Dict>());
}

const Value& NullValue();

}  // namespace eng
