// Input maps from arbitrary JSON: applied onto the game's defaults and written back out.
#include "engine/input/InputMap.h"
#include "game/Core/DefaultInputMap.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    auto json = fuzz::Parse(data, size);
    if (!json) return 0;
    eng::InputMap map = game::DefaultInputMap();
    std::string error;
    if (map.Apply(*json, &error)) {
        // What the map writes must read back as the same map.
        eng::InputMap again;
        if (!again.Apply(map.ToJson(), &error) || again.ToJson() != map.ToJson()) __builtin_trap();
    }
    fuzz::ClearLog();
    return 0;
}
