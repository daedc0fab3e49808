#include "engine/resource/Json.h"

#include <cstdint>
#include <cstdio>

namespace eng {

Value JsonToValue(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return Value();
        case Json::value_t::boolean: return Value(j.get<bool>());
        case Json::value_t::number_integer: return Value(j.get<int64_t>());
        case Json::value_t::number_unsigned: {
            // Beyond the signed range the number is kept as a real rather than wrapped negative.
            uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(INT64_MAX)) return Value(static_cast<double>(u));
            return Value(static_cast<int64_t>(u));
        }
        case Json::value_t::number_float: return Value(j.get<double>());
        case Json::value_t::string: return Value(j.get<std::string>());
        case Json::value_t::array: {
            auto a = std::make_shared<Array>();
            a->reserve(j.size());
            for (const auto& e : j) a->push_back(JsonToValue(e));
            return Value(a);
        }
        case Json::value_t::object: {
            auto d = std::make_shared<Dict>();
            for (auto it = j.begin(); it != j.end(); ++it) d->Set(it.key(), JsonToValue(it.value()));
            return Value(d);
        }
        default: return Value();
    }
}

Json ValueToJson(const Value& v) {
    switch (v.Type()) {
        case ValueType::Null: return nullptr;
        case ValueType::Bool: return v.AsBool();
        case ValueType::Int: return v.AsInt();
        case ValueType::Real: return v.AsReal();
        case ValueType::String: return v.AsString();
        case ValueType::Vec2: return Json::array({v.AsVec2().x, v.AsVec2().y});
        case ValueType::Color: {
            Color c = v.AsColor();
            auto b = [](double x) { return static_cast<unsigned>(Clamp(x, 0.0, 1.0) * 255.0 + 0.5); };
            char buf[16];
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
            return std::string(buf);
        }
        case ValueType::Array: {
            Json out = Json::array();
            if (auto a = v.AsArray())
                for (const auto& e : *a) out.push_back(ValueToJson(e));
            return out;
        }
        case ValueType::Dict: {
            Json out = Json::object();
            if (auto d = v.AsDict())
                for (const auto& [k, e] : *d) out[k] = ValueToJson(e);
            return out;
        }
        case ValueType::Object: return nullptr;
    }
    return nullptr;
}

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace eng
