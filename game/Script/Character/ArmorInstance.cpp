#include "game/Script/Character/ArmorInstance.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "game/Core/AudioManager.h"
#include "game/Script/Character/BreakPointRule.h"

namespace game {

ENG_REGISTER(game::ArmorInstance, "ArmorInstance") {
    ENG_PROP(name);
    ENG_PROP(type);
    ENG_PROP(hpMax);
    ENG_PROP(hp);
    ENG_PROP(breakPoint);
    ENG_PROP(hitAudioStream);
    ENG_PROP(hpScale);
    ENG_PROP(config);
    ENG_PROP(breakPointStage);
    ENG_METHOD(Init, 1.0);
    ENG_METHOD(HpDecrease, true);
    ENG_SIGNAL(breakPointConvert);
    ENG_SIGNAL(hpEmpty);
    ENG_SIGNAL(hurt);
}

void ArmorInstance::Init(std::shared_ptr<ArmorConfig> armorConfig, double scale) {
    if (!armorConfig) return;
    config = std::move(armorConfig);
    name = config->name;
    type = config->type;
    breakPoint = config->breakPoint;
    hitAudioStream = config->hitAudioStream;
    hpScale = scale;
    hpMax = config->initHp * hpScale;
    hp = hpMax;
}

void ArmorInstance::PlayHitSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // One voice per piece name across the field: a new hit cuts the old sound off and starts over.
    if (audio->MemberCheck(name)) audio->MemberDelete(audio->MemberCheckGet(name));
    audio->MemberCheckAdd(audio->AudioPlay(hitAudioStream, "Sfx"), name);
}

double ArmorInstance::HpDecrease(double num, bool hitAudioPlay) {
    // A breaking piece leaves its wearer's list while its signals run; stay whole until the end.
    auto keepAlive = weak_from_this().lock();
    // The sound plays even when the hit takes nothing.
    if (hitAudioStream && hitAudioPlay) PlayHitSound();
    double cap = config ? config->maxHurt : ArmorConfig::kMaxHurtDefault;
    // Never below 0, even under a negative cap: a hit must not heal the piece. Also turns NaN into 0.
    num = num > 0.0 ? std::max(0.0, std::min(num, cap)) : 0.0;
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
