#pragma once
#include <memory>
#include <string>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/BattleBGMConfig.h"
#include "game/Resource/Battle/LevelConfig.h"
#include "game/Resource/Packet/SeedBankConfig.h"
#include "game/Resource/Tutorial/TutorialConfig.h"

namespace game {

/// One playable level as the level chooser hands it to the battle. One whose level cannot be
/// played fails to load.
class BattleConfig : public eng::Resource {
    ENG_CLASS(BattleConfig, eng::Resource)
public:
    /// The level's record in the profile's save.
    std::string saveKey;
    std::shared_ptr<TutorialConfig> tutorial;
    /// None plays the default battle music.
    std::shared_ptr<BattleBGMConfig> bgm;
    std::shared_ptr<LevelConfig> level = std::make_shared<LevelConfig>();
    std::shared_ptr<SeedBankConfig> seedBank = std::make_shared<SeedBankConfig>();
    /// Every difficulty and debuff may be chosen without progress.
    bool isOpenAll = false;
    bool isAdventure = true;

    void OnLoaded() override;
};

}  // namespace game
