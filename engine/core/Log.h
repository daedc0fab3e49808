#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

/// Diagnostics are plain lines on stderr. Tests can capture them.
void LogLine(std::string_view line);
void SetLogCapture(std::string* sink);  // null restores stderr

/// Lines that help while developing but are normal in play (an event no state answers, say): written
/// like LogLine only while debug lines are switched on (off by default).
void LogDebug(std::string_view line);
void SetLogDebug(bool on);
bool LogDebugOn();

}  // namespace eng
