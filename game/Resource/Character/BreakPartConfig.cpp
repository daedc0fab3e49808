#include "game/Resource/Character/BreakPartConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::BreakPartConfig, "BreakPartConfig") {
    c.Prop("name", &BreakPartConfig::name);
    c.Prop("anime", &BreakPartConfig::anime);
    c.Prop("texture", &BreakPartConfig::texture);
}

void BreakPartConfig::OnLoaded() {
    if (anime != ANIMETYPE::DROP) throw eng::RecordError{"field 'anime': must be 0 (DROP)"};
}

}  // namespace game
