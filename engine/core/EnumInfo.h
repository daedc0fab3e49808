#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// The values and names of a reflected enumeration, so loaders can reject a number it lacks.
/// Declared next to the enum with ENG_ENUM (namespace scope) or ENG_MEMBER_ENUM (inside a class).
class EnumInfo {
public:
    template <typename E>
    static EnumInfo Make(std::initializer_list<E> values, std::string_view names) {
        EnumInfo info;
        size_t i = 0;
        for (E v : values) info.entries_.push_back({static_cast<int64_t>(v), NextName(names, i)});
        return info;
    }

    bool Has(int64_t value) const {
        for (const auto& e : entries_)
            if (e.first == value) return true;
        return false;
    }
    /// "0 (BODY) or 1 (FRONT)".
    std::string Describe() const {
        std::string out;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (i > 0) out += i + 1 == entries_.size() ? " or " : ", ";
            out += std::to_string(entries_[i].first) + " (" + entries_[i].second + ")";
        }
        return out;
    }
    const std::vector<std::pair<int64_t, std::string>>& Entries() const { return entries_; }

private:
    static std::string NextName(std::string_view names, size_t& at) {
        size_t end = names.find(',', at);
        if (end == std::string_view::npos) end = names.size();
        std::string_view name = names.substr(at, end - at);
        at = end + 1;
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        return std::string(name);
    }

    std::vector<std::pair<int64_t, std::string>> entries_;
};

/// Whether E has an ENG_ENUM declaration (found by argument-dependent lookup).
template <typename E>
concept ReflectedEnum = requires(E e) {
    { EngEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

}  // namespace eng

#define ENG_ENUM_BODY_(Type, ...)                                                                     \
    const ::eng::EnumInfo& EngEnumInfo(Type) {                                                        \
        using enum Type;                                                                              \
        static const ::eng::EnumInfo info = ::eng::EnumInfo::Make<Type>({__VA_ARGS__}, #__VA_ARGS__); \
        return info;                                                                                  \
    }

/// Lists every enumerator of a namespace-scope enum, in order: ENG_ENUM(CAMP, PLANT, ZOMBIE, ALL).
#define ENG_ENUM(Type, ...) [[maybe_unused]] inline ENG_ENUM_BODY_(Type, __VA_ARGS__)
/// The same for an enum declared inside a class, written in the class body after the enum.
#define ENG_MEMBER_ENUM(Type, ...) friend ENG_ENUM_BODY_(Type, __VA_ARGS__)
