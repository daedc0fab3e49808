#include "engine/app/HugePageHeap.h"

#include <unistd.h>
#include <cstdlib>
#include <string_view>

namespace eng {

namespace {
constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
}

std::optional<std::string> HugePageTunables(const char* current) {
    std::string value = current ? current : "";
    // Tunables are name=value pairs separated by colons.
    for (size_t start = 0; start <= value.size();) {
        size_t end = value.find(':', start);
        if (end == std::string::npos) end = value.size();
        std::string_view pair(value.data() + start, end - start);
        if (pair.substr(0, pair.find('=')) == kTunable) return std::nullopt;
        start = end + 1;
    }
    if (!value.empty()) value += ':';
    value += kTunable;
    value += "=1";
    return value;
}

void RestartWithHugePageHeap(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    std::optional<std::string> tunables = HugePageTunables(std::getenv("GLIBC_TUNABLES"));
    if (!tunables || !argv || !argv[0]) return;
    if (::setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
    ::execv("/proc/self/exe", argv);
    // Still here: the restart failed, and this run goes on with the heap it has.
#else
    (void)argv;
#endif
}

}  // namespace eng
