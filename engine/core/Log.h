#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

/// Diagnostics are plain lines on stderr. Tests can capture them.
void LogLine(std::string_view line);
void SetLogCapture(std::string* sink);  // null restores stderr

}  // namespace eng
