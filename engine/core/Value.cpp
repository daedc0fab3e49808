/*
 * Implements the dynamic Value and its ordered Dict: lookup, lenient conversion, comparison,
 * printing and teardown. The As methods never fail: they return the stored value, a converted one
 * or a fallback, so a caller that must tell a bad type from a default has to check the type first.
 * Lookups that miss share one constant null Value, which lets them be chained. Lists and
 * dictionaries are reached through shared pointers, so an edit through one holder shows in the
 * others, and destruction takes apart just those with a single holder left.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Object.h"

namespace eng {

// The pointer leads into the entry vector, so adding or erasing an entry can leave it dangling.
Value* Dict::Find(std::string_view key) {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

const Value* Dict::Find(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

// The returned reference lasts until the next insertion or erasure, as the entries may move. Use
// Find or Has to test for a key without adding it.
Value& Dict::operator[](std::string_view key) {
    if (Value* v = Find(key)) return *v;
    entries_.emplace_back(std::string(key), Value());
    return entries_.back().second;
}

void Dict::Set(std::string_view key, Value v) { (*this)[key] = std::move(v); }

bool Dict::Erase(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            // Later entries shift down and keep their order. The iterator is invalid after this,
            // hence the immediate return.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

bool Dict::RenameKey(std::string_view from, std::string_view to) {
    // Has to come before the next test, which would otherwise refuse to rename an existing key to
    // itself.
    if (from == to) return Has(from);
    // Keeps keys unique: with two equal keys, Find would reach just the first.
    if (Has(to)) return false;
    for (auto& e : entries_) {
        if (e.first == from) {
            e.first = std::string(to);
            return true;
        }
    }
    return false;
}

Object* ObjectRef::Get() const {
    // A strong reference needs no registry lookup. A weak one gives null once its object has
    // unregistered.
    if (strong) return strong.get();
    return ObjectRegistry::Resolve(weak);
}

void Value::ReleaseNested() noexcept {
    // Only containers this value alone holds are taken apart; shared ones stay whole for their
    // other holders, whose own destruction takes them apart in turn.
    std::vector<Value> pending;
    auto takeChildren = [&pending](Value& v) {
        auto keep = [&pending](Value& child) {
            // Numbers, text and other leaves stay where they are and go with their list, as they
            // cannot nest further.
            if (child.IsArray() || child.IsDict()) pending.push_back(std::move(child));
        };
        // The null test matters because a moved-from Value still reports its list or dictionary
        // type while its pointer is empty.
        if (auto* a = std::get_if<ArrayPtr>(&v.v_); a && *a && a->use_count() == 1) {
            for (Value& e : **a) keep(e);
        } else if (auto* d = std::get_if<DictPtr>(&v.v_); d && *d && d->use_count() == 1) {
            for (auto& e : **d) keep(e.second);
        }
    };
    takeChildren(*this);
    while (!pending.empty()) {
        // Moved to a local before the pop because takeChildren may push to pending and reallocate
        // it. When v is destroyed at the end of the pass, its nested containers are already moved
        // out, so its destructor goes no deeper. For [[[]]] the outer list hands over the middle
        // one, which hands over the inner one, one pass each.
        Value v = std::move(pending.back());
        pending.pop_back();
        takeChildren(v);
    }
}

Value::Value(Object* o) {
    // Stores the id and no strong pointer, so the Value does not keep the object alive. A null
    // pointer leaves a plain null Value.
    if (o) v_ = ObjectRef{nullptr, o->GetId()};
}

const char* ValueTypeName(ValueType t) {
    switch (t) {
        case ValueType::Null: return "null";
        case ValueType::Bool: return "bool";
        case ValueType::Int: return "int";
        case ValueType::Real: return "real";
        case ValueType::String: return "text";
        case ValueType::Vec2: return "vector";
        case ValueType::Color: return "colour";
        case ValueType::Array: return "list";
        case ValueType::Dict: return "dictionary";
        case ValueType::Object: return "object";
    }
    // Reached only for a number outside the enumerators, as the cases above cover them all.
    return "?";
}

bool Value::AsBool(bool def) const {
    switch (Type()) {
        case ValueType::Bool: return std::get<bool>(v_);
        case ValueType::Int: return std::get<int64_t>(v_) != 0;
        case ValueType::Real: return std::get<double>(v_) != 0.0;
        case ValueType::Null: return def;
        // Text, lists and the other types are not judged by content: even "true" gives def.
        default: return def;
    }
}

int64_t Value::AsInt(int64_t def) const {
    switch (Type()) {
        case ValueType::Int: return std::get<int64_t>(v_);
        case ValueType::Real: {
            double d = std::get<double>(v_);
            // NaN and the infinities have no whole-number form.
            if (!std::isfinite(d)) return def;
            // Out-of-range reals saturate instead of overflowing the conversion.
            if (d >= 9223372036854775807.0) return INT64_MAX;
            if (d <= -9223372036854775808.0) return INT64_MIN;
            // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
            return static_cast<int64_t>(d);
        }
        case ValueType::Bool: return std::get<bool>(v_) ? 1 : 0;
        default: return def;
    }
}

double Value::AsReal(double def) const {
    switch (Type()) {
        // A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
        case ValueType::Int: return static_cast<double>(std::get<int64_t>(v_));
        case ValueType::Real: return std::get<double>(v_);
        case ValueType::Bool: return std::get<bool>(v_) ? 1.0 : 0.0;
        default: return def;
    }
}

// The reference points into this Value, or to a shared empty string for other types, so it must
// not be kept past a change to the Value.
const std::string& Value::AsString() const {
    static const std::string empty;
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return empty;
}

Vec2 Value::AsVec2(Vec2 def) const {
    if (auto* p = std::get_if<Vec2>(&v_)) return *p;
    return def;
}

Color Value::AsColor(Color def) const {
    if (auto* c = std::get_if<Color>(&v_)) return *c;
    return def;
}

ArrayPtr Value::AsArray() const {
    if (auto* a = std::get_if<ArrayPtr>(&v_)) return *a;
    return nullptr;
}

DictPtr Value::AsDict() const {
    if (auto* d = std::get_if<DictPtr>(&v_)) return *d;
    return nullptr;
}

// Null means either that this is no object or that the object has been freed; IsObject tells the
// two apart.
Object* Value::AsObject() const {
    if (auto* o = std::get_if<ObjectRef>(&v_)) return o->Get();
    return nullptr;
}

const Value& NullValue() {
    static const Value v;
    return v;
}

// A miss returns a real null Value, so v["a"]["b"].At(0) works with any step missing. A key that
// stores null looks the same as a missing one.
const Value& Value::operator[](std::string_view key) const {
    if (auto* d = std::get_if<DictPtr>(&v_)) {
        if (*d)
            if (const Value* v = (*d)->Find(key)) return *v;
    }
    return NullValue();
}

const Value& Value::At(size_t i) const {
    if (auto* a = std::get_if<ArrayPtr>(&v_)) {
        if (*a && i < (*a)->size()) return (**a)[i];
    }
    return NullValue();
}

size_t Value::Size() const {
    if (auto* a = std::get_if<ArrayPtr>(&v_)) return *a ? (*a)->size() : 0;
    if (auto* d = std::get_if<DictPtr>(&v_)) return *d ? (*d)->Size() : 0;
    return 0;
}

bool Value::operator==(const Value& o) const {
    if (IsNumber() && o.IsNumber()) {
        // Compared as integers because doubles would merge neighbours: 2^53 and 2^53 + 1 become
        // equal once converted. With one real involved, 3 equals 3.0.
        if (IsInt() && o.IsInt()) return AsInt() == o.AsInt();
        return AsReal() == o.AsReal();
    }
    // Bool is not a number here, so true and 1 are unequal.
    if (Type() != o.Type()) return false;
    switch (Type()) {
        case ValueType::Array: {
            auto a = AsArray(), b = o.AsArray();
            // The same shared list needs no walk. This also makes two null pointers equal, so the
            // next line can treat one null as a difference.
            if (a == b) return true;
            if (!a || !b || a->size() != b->size()) return false;
            for (size_t i = 0; i < a->size(); ++i)
                if (!((*a)[i] == (*b)[i])) return false;
            return true;
        }
        case ValueType::Dict: {
            auto a = AsDict(), b = o.AsDict();
            if (a == b) return true;
            if (!a || !b || a->Size() != b->Size()) return false;
            // Entries are compared by position, so {a: 1, b: 2} and {b: 2, a: 1} are unequal.
            for (size_t i = 0; i < a->Size(); ++i) {
                const auto& ea = a->Entries()[i];
                const auto& eb = b->Entries()[i];
                if (ea.first != eb.first || !(ea.second == eb.second)) return false;
            }
            return true;
        }
        // For objects this compares what the references resolve to, so a strong and a weak
        // reference to one object are equal.
        default: return v_ == o.v_;
    }
}

std::string Value::ToString() const {
    // Large enough for a colour: %g needs at most 13 characters for a double, so four of them plus
    // 8 for brackets and separators make 60.
    char buf[96];
    switch (Type()) {
        case ValueType::Null: return "null";
        case ValueType::Bool: return AsBool() ? "true" : "false";
        case ValueType::Int: return std::to_string(AsInt());
        // %g keeps six significant digits, so 1234567.0 prints as 1.23457e+06; the text is for
        // reading, not for restoring the number.
        case ValueType::Real: std::snprintf(buf, sizeof buf, "%g", AsReal()); return buf;
        case ValueType::String: return AsString();
        case ValueType::Vec2: {
            Vec2 p = AsVec2();
            std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
            return buf;
        }
        case ValueType::Color: {
            Color c = AsColor();
            std::snprintf(buf, sizeof buf, "(%g, %g, %g, %g)", c.r, c.g, c.b, c.a);
            return buf;
        }
        case ValueType::Array: {
            std::string s = "[";
            auto a = AsArray();
            for (size_t i = 0; a && i < a->size(); ++i) s += (i ? ", " : "") + (*a)[i].ToString();
            return s + "]";
        }
        case ValueType::Dict: {
            std::string s = "{";
            auto d = AsDict();
            bool first = true;
            if (d)
                for (auto& [k, v] : *d) {
                    s += (first ? "" : ", ") + k + ": " + v.ToString();
                    first = false;
                }
            return s + "}";
        }
        case ValueType::Object: {
            Object* o = AsObject();
            return o ? "<" + o->GetClassName() + ">" : "<freed>";
        }
    }
    return "";
}

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    // Alpha starts at 255, so a six-digit colour is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    size_t len = 0;
    while (text[1 + len]) ++len;
    // Short forms such as #fff are refused.
    if (len != 6 && len != 8) return false;
    for (size_t i = 0; i < len / 2; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + k];
            unsigned d;
            if (ch >= '0' && ch <= '9') d = ch - '0';
            else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
            else return false;
            // The first digit is the high one: "80" gives 8 * 16 + 0 = 128.
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    // Written only after all digits have parsed, so a failure leaves out unchanged.
    out = FromRgba8(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace eng
