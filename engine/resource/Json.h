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
/// The kind of a JSON value as error lines name it ("text", "list", ...).
const char* JsonKind(const Json& j);
/// True when text is valid UTF-8, which is all JSON can hold.
bool IsValidUtf8(const std::string& text);

/// Deepest nesting of lists and objects that ParseJson accepts.
inline constexpr int kMaxJsonDepth = 512;

/// Parses text; nullopt on JSON nested deeper than kMaxJsonDepth and on invalid JSON (with the parser's
/// message in error when given).
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr);

}  // namespace eng
