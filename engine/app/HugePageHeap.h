#pragma once
#include <optional>
#include <string>

namespace eng {

/// The frame reads thousands of small objects spread over the heap; with 4 KB pages most of its
/// time can go to address translation misses (worst on virtual machines). The C library backs its
/// heap with transparent huge pages when its tunable asks for it, and that tunable is read only at
/// program start, so a program that wants it starts itself again with the tunable set.
///
/// The value GLIBC_TUNABLES should have for a huge-page heap, given its value now (null when
/// unset), or nothing when it already says how the heap's pages are chosen (a choice made outside,
/// "=0" included, is kept).
std::optional<std::string> HugePageTunables(const char* current);

/// Starts this program again with the huge-page tunable set, when it is not set yet (argv as main
/// received it). Returns only when no restart was needed or the restart failed; either way the
/// program simply goes on.
void RestartWithHugePageHeap(char** argv);

}  // namespace eng
