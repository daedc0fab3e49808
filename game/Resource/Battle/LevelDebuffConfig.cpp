#include "game/Resource/Battle/LevelDebuffConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(LevelDebuffConfig, "LevelDebuffConfig") {
    c.Prop("adventureUse", &LevelDebuffConfig::adventureUse);
    c.Prop("debuffName", &LevelDebuffConfig::debuffName);
    c.Prop("describe", &LevelDebuffConfig::describe);
    c.Prop("saveKey", &LevelDebuffConfig::saveKey);
    c.Prop("texture", &LevelDebuffConfig::texture);
    c.Prop("levelEvent", &LevelDebuffConfig::levelEvent);
}

}  // namespace game
