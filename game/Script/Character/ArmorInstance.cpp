#include "game/Script/Character/ArmorInstance.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BreakPointRule.h"

namespace game {

ENG_REGISTER(game::ArmorInstance, "ArmorInstance") {
    c.Prop("name", &ArmorInstance::name);
    c.Prop("type", &ArmorInstance::type);
    c.Prop("hpMax", &ArmorInstance::hpMax);
    c.Prop("hp", &ArmorInstance::hp);
    c.Prop("breakPoint", &ArmorInstance::breakPoint);
    c.Prop("hpScale", &ArmorInstance::hpScale);
    c.Prop("config", &ArmorInstance::config);
    c.Prop("breakPointStage", &ArmorInstance::breakPointStage);
    c.Method("Init", &ArmorInstance::Init, {1.0});
    c.Method("HpDecrease", &ArmorInstance::HpDecrease, {true});
    c.Sig("breakPointConvert", &ArmorInstance::breakPointConvert);
    c.Sig("hpEmpty", &ArmorInstance::hpEmpty);
    c.Sig("hurt", &ArmorInstance::hurt);
}

void ArmorInstance::Init(std::shared_ptr<ArmorConfig> armorConfig, double scale) {
    if (!armorConfig) return;
    config = std::move(armorConfig);
    name = config->name;
    type = config->type;
    breakPoint = config->breakPoint;
    hpScale = scale;
    hpMax = config->initHp * hpScale;
    hp = hpMax;
}

double ArmorInstance::HpDecrease(double num, bool hitAudioPlay) {
    (void)hitAudioPlay;
    // A breaking piece leaves its wearer's list while its signals run; stay whole until the end.
    auto keepAlive = weak_from_this().lock();
    double cap = config ? config->maxHurt : ArmorConfig::kMaxHurtDefault;
    num = num > 0.0 ? std::min(num, cap) : 0.0;  // also turns NaN into 0
    hp -= num;
    int stage = BreakPointStageAfter(breakPoint, breakPointStage, hp, hpScale);
    if (hp <= 0.0) {
        hurt.Emit(this, num + hp);
        hpEmpty.Emit(this);
        return hp < 0.0 ? -hp : 0.0;
    }
    hurt.Emit(this, num);
    if (stage != breakPointStage) {
        breakPointStage = stage;
        breakPointConvert.Emit(this, stage);
    }
    return 0.0;
}

}  // namespace game
