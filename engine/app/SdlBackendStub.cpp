#include "engine/app/Backend.h"

namespace eng {

// Replaced by the SDL2 presentation backend.
std::unique_ptr<Backend> MakeSdlBackend() { return nullptr; }

}  // namespace eng
