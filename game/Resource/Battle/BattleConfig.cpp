#include "game/Resource/Battle/BattleConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::BattleConfig, "BattleConfig") {
    ENG_PROP(saveKey);
    ENG_PROP(tutorial);
    ENG_PROP(bgm);
    ENG_PROP(level);
    ENG_PROP(seedBank);
    ENG_PROP(isOpenAll);
    ENG_PROP(isAdventure);
}

void BattleConfig::OnLoaded() {
    if (!level) throw eng::RecordError{"field 'level': a battle needs a level"};
    // A level read from the file has checked itself; this catches the empty default one.
    if (std::string reason = level->UnplayableReason(); !reason.empty())
        throw eng::RecordError{"field 'level': " + reason};
    if (!seedBank) throw eng::RecordError{"field 'seedBank': a battle needs a seed bank"};
}

}  // namespace game
