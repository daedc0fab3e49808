#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace eng {

using Json = nlohmann::ordered_json;

/// Generic conversion: objects become ordered dictionaries, arrays lists.
Value JsonToValue(const Json& j);
/// Vectors are written as [x, y], colours as "#rrggbbaa", objects as null.
Json ValueToJson(const Value& v);
/// Parses text; nullopt on invalid JSON (with the parser's message in error when given).
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr);

}  // namespace eng
