#pragma once
#include <cstdint>

namespace bench {

/// Calls of the global operator new since the program started (the bench replaces it to count).
uint64_t AllocCount();

}  // namespace bench
