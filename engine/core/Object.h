#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/core/LiveCount.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Value.h"

namespace eng {

class ClassInfo;
class SignalBase;

/// Declares reflection hooks inside a class body. Pair with ENG_REGISTER in the class's .cpp file.
#define ENG_CLASS(Type, Base)                               \
public:                                                     \
    using Super = Base;                                     \
    static ::eng::ClassInfo& StaticClass();                 \
    const ::eng::ClassInfo& GetClassInfo() const override { \
        return StaticClass();                               \
    }                                                       \
                                                            \
private:

/// Root of every reflected engine and game type (nodes and data records).
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static ClassInfo& StaticClass();
    virtual const ClassInfo& GetClassInfo() const { return StaticClass(); }
    const std::string& GetClassName() const;
    /// True when this object's class is className or derives from it.
    bool IsClass(std::string_view className) const;

    ObjectId GetId() const { return id_; }

    bool HasProperty(std::string_view name) const;
    bool HasMethod(std::string_view name) const;
    /// Reads a property by name; prints one diagnostic line and yields null when the class lacks it.
    Value Get(std::string_view name) const;
    /// Writes a property by name; prints one diagnostic line and returns false when it is missing
    /// or the value cannot be converted.
    bool Set(std::string_view name, const Value& value);
    /// Calls an operation by name with dynamic arguments; one diagnostic line and no call when it is
    /// missing or the arguments do not fit (count or type).
    Value Call(std::string_view name, std::span<const Value> args = {});
    /// Calls an operation when the class has it, doing nothing otherwise; arguments that do not fit
    /// an operation it has print one line, as with Call.
    Value CallIfPresent(std::string_view name, std::span<const Value> args = {});
    SignalBase* GetSignal(std::string_view name);

private:
    ObjectId id_;
    [[no_unique_address]] LiveCounted<live::Objects> liveCount_;
};

}  // namespace eng
