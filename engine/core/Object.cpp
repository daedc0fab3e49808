/*
 * Lets callers reach an object's properties, operations and signals by name at run time. Lookups
 * start from the virtual GetClassInfo, so they use the object's own class even through an Object
 * pointer. Get, Set and Call find the entry, log a line when it is missing, and otherwise run the
 * entry's function on this object; writes and calls first check that the value or arguments fit.
 * Construction takes an id from ObjectRegistry and destruction gives it back, which is how handles
 * learn that the object is gone.
 */
#include "engine/core/Object.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"

namespace eng {

ClassInfo& Object::StaticClass() {
    static ClassInfo& info = ClassDB::Declare("Object", nullptr);
    return info;
}

Object::Object() : id_(ObjectRegistry::Register(this)) {}

Object::~Object() {
    // Runs after the derived destructors, so the id still resolves to this object while they run.
    ObjectRegistry::Unregister(id_);
}

const std::string& Object::GetClassName() const {
    return GetClassInfo().Name();
}

bool Object::IsClass(std::string_view className) const {
    return GetClassInfo().IsA(className);
}

bool Object::HasProperty(std::string_view name) const {
    return GetClassInfo().FindProperty(name) != nullptr;
}

bool Object::HasMethod(std::string_view name) const {
    return GetClassInfo().FindMethod(name) != nullptr;
}

Value Object::Get(std::string_view name) const {
    const PropertyInfo* p = GetClassInfo().FindProperty(name);
    if (!p) {
        LogLine(GetClassName() + " has no property '" + std::string(name) + "'");
        return Value();
    }
    return p->get(*this);
}

bool Object::Set(std::string_view name, const Value& value) {
    const PropertyInfo* p = GetClassInfo().FindProperty(name);
    if (!p) {
        LogLine(GetClassName() + " has no property '" + std::string(name) + "'");
        return false;
    }
    // Checked before set runs, so a refused value leaves the property untouched.
    if (!p->accepts(value)) {
        LogLine(GetClassName() + "." + std::string(name) + " cannot take a " + ValueTypeName(value.Type()));
        return false;
    }
    p->set(*this, value);
    return true;
}

namespace {

/// Whether the arguments bind to the operation; when not, one line says which and why.
bool ArgsBind(const Object& o, const MethodInfo& m, std::span<const Value> args) {
    if (args.size() < m.minArgs || args.size() > m.maxArgs) {
        LogLine(o.GetClassName() + "." + m.name + " takes " + std::to_string(m.minArgs) + " to " +
                std::to_string(m.maxArgs) + " arguments, not " + std::to_string(args.size()));
        return false;
    }
    // Comes after the count check, so badArg sees a count within the limits. A negative result
    // means that all arguments fit; 0 means the first one, logged as argument 1.
    if (int bad = m.badArg(args); bad >= 0) {
        LogLine(o.GetClassName() + "." + m.name + " cannot take a " +
                ValueTypeName(args[static_cast<size_t>(bad)].Type()) + " as argument " +
                std::to_string(bad + 1));
        return false;
    }
    return true;
}

}  // namespace

Value Object::Call(std::string_view name, std::span<const Value> args) {
    const MethodInfo* m = GetClassInfo().FindMethod(name);
    if (!m) {
        LogLine(GetClassName() + " has no operation '" + std::string(name) + "'");
        return Value();
    }
    return ArgsBind(*this, *m, args) ? m->call(*this, args) : Value();
}

Value Object::CallIfPresent(std::string_view name, std::span<const Value> args) {
    // A missing operation is fine here; one that is there but cannot take these arguments is a fault.
    const MethodInfo* m = GetClassInfo().FindMethod(name);
    // A null m ends the test before ArgsBind, so a missing operation logs nothing.
    return m && ArgsBind(*this, *m, args) ? m->call(*this, args) : Value();
}

SignalBase* Object::GetSignal(std::string_view name) {
    const SignalInfo* s = GetClassInfo().FindSignal(name);
    // Unlike Get and Call, a missing name is not logged here; the caller has to test for null.
    return s ? &s->get(*this) : nullptr;
}

}  // namespace eng
