#include "engine/resource/Json.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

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

namespace {
// Deepest nesting of lists and objects in text, counted up to limit + 1. Brackets inside strings
// don't count; for text that is not valid JSON the count may be off, but the parser rejects it.
int NestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

const char* JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "int";
        case Json::value_t::number_float: return "real";
        case Json::value_t::string: return "text";
        case Json::value_t::array: return "list";
        case Json::value_t::object: return "object";
        default: return "?";
    }
}

bool IsValidUtf8(const std::string& text) {
    // The serializer's strict mode is the UTF-8 check that reading the text back applies.
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
    // Conversion and printing recurse once per level, so a hostile file must not nest deeper than
    // the stack allows; no designer record or save comes near this limit.
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace eng
