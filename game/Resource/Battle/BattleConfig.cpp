#include "game/Resource/Battle/BattleConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(BattleConfig, "BattleConfig") {
    c.Prop("saveKey", &BattleConfig::saveKey);
    c.Prop("tutorial", &BattleConfig::tutorial);
    c.Prop("bgm", &BattleConfig::bgm);
    c.Prop("level", &BattleConfig::level);
    c.Prop("seedBank", &BattleConfig::seedBank);
    c.Prop("isOpenAll", &BattleConfig::isOpenAll);
    c.Prop("isAdventure", &BattleConfig::isAdventure);
}

void BattleConfig::OnLoaded() {
    if (!level) throw eng::RecordError{"field 'level': a battle needs a level"};
    // A level read from the file has checked itself; this catches the empty default one.
    if (std::string reason = level->UnplayableReason(); !reason.empty())
        throw eng::RecordError{"field 'level': " + reason};
    if (!seedBank) throw eng::RecordError{"field 'seedBank': a battle needs a seed bank"};
}

}  // namespace game
