#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/ValueConv.h"

namespace eng {

struct PropertyInfo {
    std::string name;
    const TypeDesc* type = nullptr;
    std::function<Value(const Object&)> get;
    std::function<void(Object&, const Value&)> set;
    std::function<bool(const Value&)> accepts;
};

struct MethodInfo {
    std::string name;
    size_t minArgs = 0;
    size_t maxArgs = 0;
    std::function<Value(Object&, std::span<const Value>)> call;
    /// Index of the first given argument its parameter cannot take, or -1.
    std::function<int(std::span<const Value>)> badArg;
};

struct SignalInfo {
    std::string name;
    std::function<SignalBase&(Object&)> get;
};

/// Reflection data of one class: its properties, operations, signals and factory.
class ClassInfo {
public:
    ClassInfo(std::string name, ClassInfo* parent, std::string origin = {})
        : name_(std::move(name)), parent_(parent), origin_(std::move(origin)) {}

    const std::string& Name() const { return name_; }
    const ClassInfo* Parent() const { return parent_; }
    /// Where the class was registered (its source file).
    const std::string& Origin() const { return origin_; }
    bool IsA(const ClassInfo& other) const;
    bool IsA(std::string_view name) const;
    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }

    const PropertyInfo* FindProperty(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const SignalInfo* FindSignal(std::string_view name) const;
    /// Own properties of this class and its ancestors, base class first.
    std::vector<const PropertyInfo*> AllProperties() const;

    const std::vector<MethodInfo>& OwnMethods() const { return methods_; }

    void AddProperty(PropertyInfo p) { props_.push_back(std::move(p)); }
    void AddMethod(MethodInfo m) { methods_.push_back(std::move(m)); }
    void AddSignal(SignalInfo s) { signals_.push_back(std::move(s)); }
    void SetFactory(std::function<std::unique_ptr<Object>()> f) { factory_ = std::move(f); }

private:
    std::string name_;
    ClassInfo* parent_;
    std::string origin_;
    std::vector<PropertyInfo> props_;
    std::vector<MethodInfo> methods_;
    std::vector<SignalInfo> signals_;
    std::function<std::unique_ptr<Object>()> factory_;
};

class ClassDB {
public:
    static ClassInfo* Find(std::string_view name);
    /// Adds a class. A name registered twice stops the program with a line naming both places:
    /// loaders and scenes would otherwise build and read one class through the other's fields.
    static ClassInfo& Declare(std::string name, ClassInfo* parent, std::string origin = {});
    static std::unique_ptr<Object> Create(std::string_view name);
    /// Every registered class, in no particular order.
    static std::vector<const ClassInfo*> All();

private:
    static std::unordered_map<std::string, std::unique_ptr<ClassInfo>>& Map();
};

namespace detail {

template <typename F>
struct MemberFnTraits;
template <typename C, typename R, typename... A>
struct MemberFnTraits<R (C::*)(A...)> {
    using Ret = R;
    using Args = std::tuple<A...>;
    static constexpr size_t arity = sizeof...(A);
};
template <typename C, typename R, typename... A>
struct MemberFnTraits<R (C::*)(A...) const> : MemberFnTraits<R (C::*)(A...)> {};

template <typename T>
using Bare = std::remove_cvref_t<T>;

template <typename T, typename Fn, size_t... I>
Value Invoke(T& self, Fn fn, std::span<const Value> args, const std::vector<Value>& defaults, size_t required,
             std::index_sequence<I...>) {
    using Tr = MemberFnTraits<Fn>;
    auto arg = [&](size_t i) -> const Value& { return i < args.size() ? args[i] : defaults[i - required]; };
    if constexpr (std::is_void_v<typename Tr::Ret>) {
        (self.*fn)(ValueConv<Bare<std::tuple_element_t<I, typename Tr::Args>>>::From(arg(I))...);
        return Value();
    } else {
        return ValueConv<Bare<typename Tr::Ret>>::To(
            (self.*fn)(ValueConv<Bare<std::tuple_element_t<I, typename Tr::Args>>>::From(arg(I))...));
    }
}

template <typename Fn, size_t... I>
int FirstBadArg(std::span<const Value> args, std::index_sequence<I...>) {
    using Tr = MemberFnTraits<Fn>;
    int bad = -1;
    ((bad < 0 && I < args.size() &&
              !ValueConv<Bare<std::tuple_element_t<I, typename Tr::Args>>>::Accepts(args[I])
          ? (void)(bad = static_cast<int>(I))
          : (void)0),
     ...);
    return bad;
}

}  // namespace detail

/// Fluent registration of one class's reflected members.
template <typename T>
class ClassBuilder {
public:
    using Class = T;
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    /// A data member as a property; its type decides conversion and load-time checks. The member
    /// may belong to a base of T (a plain struct of fields shared by several classes).
    template <typename M, typename B>
    requires std::is_base_of_v<B, T> ClassBuilder& Prop(std::string name, M B::*member) {
        PropertyInfo p;
        p.name = std::move(name);
        p.type = ValueConv<M>::Desc();
        p.get = [member](const Object& o) { return ValueConv<M>::To(static_cast<const T&>(o).*member); };
        p.set = [member](Object& o, const Value& v) { static_cast<T&>(o).*member = ValueConv<M>::From(v); };
        p.accepts = [](const Value& v) { return ValueConv<M>::Accepts(v); };
        info_.AddProperty(std::move(p));
        return *this;
    }

    /// A property through a getter and setter.
    template <typename G, typename S>
    ClassBuilder& Prop(std::string name, G T::*getter, S T::*setter) {
        using M = detail::Bare<typename detail::MemberFnTraits<G T::*>::Ret>;
        PropertyInfo p;
        p.name = std::move(name);
        p.type = ValueConv<M>::Desc();
        p.get = [getter](const Object& o) { return ValueConv<M>::To((static_cast<const T&>(o).*getter)()); };
        p.set = [setter](Object& o, const Value& v) { (static_cast<T&>(o).*setter)(ValueConv<M>::From(v)); };
        p.accepts = [](const Value& v) { return ValueConv<M>::Accepts(v); };
        info_.AddProperty(std::move(p));
        return *this;
    }

    /// An operation callable by name. Trailing defaults fill arguments the caller leaves out.
    template <typename Fn>
    ClassBuilder& Method(std::string name, Fn fn, std::vector<Value> defaults = {}) {
        using Tr = detail::MemberFnTraits<Fn>;
        MethodInfo m;
        m.name = std::move(name);
        // Defaults fill the last parameters; extra ones would have nothing to fill.
        if (defaults.size() > Tr::arity) defaults.resize(Tr::arity);
        m.maxArgs = Tr::arity;
        m.minArgs = Tr::arity - defaults.size();
        size_t required = m.minArgs;
        m.badArg = [](std::span<const Value> args) {
            return detail::FirstBadArg<Fn>(args, std::make_index_sequence<Tr::arity>{});
        };
        m.call = [fn, defaults = std::move(defaults), required](Object& o, std::span<const Value> args) {
            return detail::Invoke(static_cast<T&>(o), fn, args, defaults, required,
                                  std::make_index_sequence<Tr::arity>{});
        };
        info_.AddMethod(std::move(m));
        return *this;
    }

    template <typename... A>
    ClassBuilder& Sig(std::string name, Signal<A...> T::*member) {
        info_.AddSignal(SignalInfo{
            std::move(name), [member](Object& o) -> SignalBase& { return static_cast<T&>(o).*member; }});
        return *this;
    }

    ClassInfo& Info() { return info_; }

private:
    ClassInfo& info_;
};

struct ClassRegistrar {
    explicit ClassRegistrar(void (*fn)()) { fn(); }
};

template <typename T>
void SetFactoryIfPossible(ClassInfo& info) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.SetFactory([] { return std::unique_ptr<Object>(new T()); });
    }
}

}  // namespace eng

#define ENG_CONCAT_INNER(a, b) a##b
#define ENG_CONCAT(a, b) ENG_CONCAT_INNER(a, b)

// Registration by member, so a reflected name is always its member's name. Use inside ENG_REGISTER.
/// A data member as a property: ENG_PROP(hp).
#define ENG_PROP(member) c.Prop(#member, &std::remove_reference_t<decltype(c)>::Class::member)
/// An operation, with the values of its trailing defaults: ENG_METHOD(Icetrap, 0.0).
#define ENG_METHOD(member, ...) \
    c.Method(#member, &std::remove_reference_t<decltype(c)>::Class::member, {__VA_ARGS__})
/// A signal member: ENG_SIGNAL(timeout).
#define ENG_SIGNAL(member) c.Sig(#member, &std::remove_reference_t<decltype(c)>::Class::member)

/// Defines Type::StaticClass and registers the class's members. Follow with a body that uses `c`,
/// a ClassBuilder<Type>. Use the fully qualified type and a plain name.
#define ENG_REGISTER(Type, Name)                                                                        \
    ::eng::ClassInfo& Type::StaticClass() {                                                             \
        static ::eng::ClassInfo& info = ::eng::ClassDB::Declare(Name, &Super::StaticClass(), __FILE__); \
        return info;                                                                                    \
    }                                                                                                   \
    static void ENG_CONCAT(EngBind_, __LINE__)(::eng::ClassBuilder<Type> & c);                          \
    static ::eng::ClassRegistrar ENG_CONCAT(engRegistrar_, __LINE__)([] {                               \
        ::eng::ClassInfo& info = Type::StaticClass();                                                   \
        ::eng::SetFactoryIfPossible<Type>(info);                                                        \
        ::eng::ClassBuilder<Type> builder(info);                                                        \
        ENG_CONCAT(EngBind_, __LINE__)(builder);                                                        \
    });                                                                                                 \
    static void ENG_CONCAT(EngBind_, __LINE__)([[maybe_unused]] ::eng::ClassBuilder<Type> & c)
