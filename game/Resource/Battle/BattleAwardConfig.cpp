#include "game/Resource/Battle/BattleAwardConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::BattleAwardConfig, "BattleAwardConfig") {
    c.Prop("type", &BattleAwardConfig::type);
    c.Prop("saveKey", &BattleAwardConfig::saveKey);
    c.Prop("texture", &BattleAwardConfig::texture);
    c.Prop("packet", &BattleAwardConfig::packet);
}

void BattleAwardConfig::OnLoaded() {
    if (type < TYPE::WALLET || type > TYPE::CUP)
        throw eng::RecordError{"field 'type': must be 0 (WALLET), 1 (PACKET), 2 (EVOLUTION) or 3 (CUP)"};
}

}  // namespace game
