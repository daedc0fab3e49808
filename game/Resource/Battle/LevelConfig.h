#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resource/Resource.h"
#include "game/Core/CharacterTypes.h"
#include "game/Resource/Battle/BackgroundConfig.h"
#include "game/Resource/Battle/BattleAwardConfig.h"
#include "game/Resource/Battle/BigRoundConfig.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Battle/LevelLimitConfig.h"
#include "game/Resource/Battle/SpawnPacketConfig.h"

namespace game {

/// A level's rules: sun, waves, events, pre-placed plants, awards, limits and special modes.
///
/// A level that cannot be played (no big round, an empty one, no background, a spawn of weight 0
/// or less) fails to load. Other breaches are reported at load and handled where the data is used,
/// since records may be shared: a fixed lane outside the rows is any lane, a spawn packet outside
/// the grid is not planted.
class LevelConfig : public eng::Resource {
    ENG_CLASS(LevelConfig, eng::Resource)
public:
    std::string name;
    /// -1 keeps the seed bank's own default.
    int initSun = 200;
    int initExp = 0;
    double startRoundTime = 24.0;
    std::shared_ptr<BackgroundConfig> background;
    std::vector<std::shared_ptr<BigRoundConfig>> bigRound;
    std::vector<std::shared_ptr<LevelEventConfig>> event;
    std::vector<std::shared_ptr<SpawnPacketConfig>> spawnPacket;
    /// The player's side.
    CAMP camp = CAMP::PLANT;
    std::shared_ptr<BattleAwardConfig> firstAward;
    std::shared_ptr<BattleAwardConfig> difficult1Award;
    std::shared_ptr<BattleAwardConfig> difficult1ClearAward;
    std::shared_ptr<BattleAwardConfig> difficult2Award;
    std::shared_ptr<BattleAwardConfig> difficult2ClearAward;
    std::shared_ptr<BattleAwardConfig> difficult3Award;
    std::shared_ptr<BattleAwardConfig> difficult3ClearAward;
    std::vector<std::shared_ptr<LevelLimitConfig>> limit;
    bool sunDrop = true;
    double sunDropTime = 12.0;
    double sunDropNum = 25.0;
    bool sunAutomaticCollect = false;
    std::vector<std::shared_ptr<LevelDebuffConfig>> removeDebuff;
    bool defendRowUse = false;
    int defendRow = -1;
    bool protalUse = false;
    int protalNum = 1;
    /// Columns in which portals stand, whole numbers.
    eng::Vec2 protalLimitRow{5.0, 8.0};
    double protalChangeTime = 30.0;

    /// Why the level cannot be played, as "field '...': ..."; empty when it can.
    std::string UnplayableReason() const;

    /// The level-start run: the level's events in order, then each debuff's events, debuff by
    /// debuff in the order given (the chosen ones). Later events see what earlier ones did.
    void ExecuteStartEvents(const std::vector<std::shared_ptr<LevelDebuffConfig>>& debuff) const;

    void OnLoaded() override;
};

}  // namespace game
