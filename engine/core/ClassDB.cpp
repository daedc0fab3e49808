/*
 * Keeps the process-wide table of reflected classes and answers lookups on it. Records link to
 * their parent, so kinship tests and member lookups walk from the class itself up to the root. A
 * parent's record has to exist before Declare can link a child to it; from then on Find and Create
 * reach the class by name.
 */
#include "engine/core/ClassDB.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace eng {

// Ids start at 1, so 0 is not handed out short of wrapping around. The counter takes no lock.
uint64_t NextConnectionId() {
    static uint64_t next = 0;
    return ++next;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

bool ClassInfo::IsA(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c->name_ == name) return true;
    return false;
}

// The nearest class wins, so a property redeclared in a subclass hides the inherited one. The
// result points into props_, and a later AddProperty on that class may invalidate it.
const PropertyInfo* ClassInfo::FindProperty(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const auto& p : c->props_)
            if (p.name == name) return &p;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const auto& m : c->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

const SignalInfo* ClassInfo::FindSignal(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_)
        for (const auto& s : c->signals_)
            if (s.name == name) return &s;
    return nullptr;
}

std::vector<const PropertyInfo*> ClassInfo::AllProperties() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->parent_) chain.push_back(c);
    std::vector<const PropertyInfo*> out;
    // The chain was gathered from derived to base, so walking it backwards puts the base first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& p : (*it)->props_) out.push_back(&p);
    return out;
}

// Built on first use, so static initialisers elsewhere can declare classes whatever order they run
// in.
std::unordered_map<std::string, std::unique_ptr<ClassInfo>>& ClassDB::Map() {
    static std::unordered_map<std::string, std::unique_ptr<ClassInfo>> map;
    return map;
}

ClassInfo* ClassDB::Find(std::string_view name) {
    auto& m = Map();
    auto it = m.find(std::string(name));
    return it == m.end() ? nullptr : it->second.get();
}

ClassInfo& ClassDB::Declare(std::string name, ClassInfo* parent, std::string origin) {
    auto& m = Map();
    if (auto it = m.find(name); it != m.end()) {
        // Runs from static initialisers, before any log capture: straight to stderr, then stop.
        std::fprintf(stderr, "class '%s' is registered twice: in %s and in %s\n", name.c_str(),
                     it->second->Origin().empty() ? "the engine" : it->second->Origin().c_str(),
                     origin.empty() ? "the engine" : origin.c_str());
        std::abort();
    }
    auto info = std::make_unique<ClassInfo>(name, parent, std::move(origin));
    // The record lives on the heap, so this reference survives the move and later rehashing.
    ClassInfo& ref = *info;
    m.emplace(std::move(name), std::move(info));
    return ref;
}

std::vector<const ClassInfo*> ClassDB::All() {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : Map()) out.push_back(info.get());
    return out;
}

std::unique_ptr<Object> ClassDB::Create(std::string_view name) {
    ClassInfo* c = Find(name);
    return c ? c->Create() : nullptr;
}

}  // namespace eng
