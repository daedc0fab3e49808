#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/Resource/Character/ArmorConfig.h"

namespace game {

/// The live hit points and break stage of one worn armour piece.
class ArmorInstance : public eng::Object, public std::enable_shared_from_this<ArmorInstance> {
    ENG_CLASS(ArmorInstance, eng::Object)
public:
    std::string name = "Default";
    ArmorConfig::ARMORTYPE type = ArmorConfig::ARMORTYPE::BODY;
    double hpMax = 370.0;
    double hp = 370.0;
    /// The record's thresholds; never changed.
    std::vector<double> breakPoint;
    std::shared_ptr<eng::AudioStream> hitAudioStream;
    double hpScale = 1.0;
    /// Source record; its cap is read at every hit.
    std::shared_ptr<ArmorConfig> config;
    /// -1 while intact.
    int breakPointStage = -1;

    eng::Signal<ArmorInstance*, int> breakPointConvert;
    eng::Signal<ArmorInstance*> hpEmpty;
    eng::Signal<ArmorInstance*, double> hurt;

    void Init(std::shared_ptr<ArmorConfig> armorConfig, double scale = 1.0);
    /// Applies one hit and returns what is left of it once the piece has broken (0 while it holds:
    /// a holding piece absorbs the whole hit, even the part above its cap).
    double HpDecrease(double num, bool hitAudioPlay = true);

private:
    void PlayHitSound();
};

}  // namespace game
