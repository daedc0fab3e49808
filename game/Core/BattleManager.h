#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "game/Core/BattleManagerControl.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "game/Resource/Battle/LevelLimitConfig.h"
#include "game/Resource/Battle/SpawnConfig.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/ShovelConfig.h"

namespace eng {
class SceneTree;
}

namespace game {

class BattleSun;

/// The battle facade for the whole run: what the level chooser hands to the battle, the running
/// battle's state and level modifiers, its limits and shovel, and the grid geometry, sun and
/// characters of the battle screen's control.
///
/// The delegating and geometry operations need a registered, live battle control; outside a
/// battle they do nothing and yield defaults.
class BattleManager : public eng::Node {
    ENG_CLASS(BattleManager, eng::Node)
public:
    static constexpr const char* kSunScene = "Prefab/Battle/BattleSun/BattleSun";
    static constexpr double kFootLine = 70.0;

    BattleManager();

    static BattleManager* Find(eng::SceneTree* tree);

    // In this order; BattleInit resets the level modifiers from pointScale on.
    eng::Weak<eng::Node> currentBattleControl;
    std::shared_ptr<BattleConfig> currentBattleConfig;
    std::shared_ptr<ShovelConfig> currentShovel;
    bool battleStart = false;
    bool battleEnd = false;
    int battleDifficult = 1;
    std::vector<std::shared_ptr<LevelLimitConfig>> limit;
    std::vector<std::shared_ptr<LevelDebuffConfig>> debuff;
    std::vector<std::shared_ptr<SpawnConfig>> addSpawn;
    std::vector<std::shared_ptr<PacketConfig>> seedBankAddPacket;
    bool sunAutomaticCollect = true;
    double pointScale = 1.0;
    bool laughLastFightMode = false;
    double laughLastFightModeExp = 0.0;
    double laughLastFightModeSun = 0.0;
    double plantHpScale = 1.0;
    double plantHpAdd = 0.0;
    double plantAnimeScale = 1.0;
    double zombieDropSun = 0.0;
    double zombieDropExp = 0.0;
    double zombieHpAdd = 0.0;
    double zombieHpScale = 1.0;
    bool zombieDieCreateTombstone = false;
    double zombieAnimeScale = 1.0;
    double zombieBodyScale = 1.0;
    bool bungiPutZombie = false;
    eng::Vec2 bungiPutZombieRange{6.0, 8.0};
    bool tombstoneRoundCreate = false;
    eng::Vec2 tombstoneRoundCreateRange{5.0, 8.0};
    eng::Vec2 tombstoneRoundCreateNum{3.0, 4.0};

    /// Shovel name to the path of its record, read when the facade is made.
    eng::DictPtr shovelDictionary;

    /// Registers the battle screen's control; the node must implement BattleManagerControl.
    void SetBattleControl(eng::Node* control);
    /// The registered control, none when it has gone or was never set.
    BattleManagerControl* GetBattleControl() const;

    void BattleInit();

    eng::Node* GetPlantControl() const;
    eng::Node* GetSunControl() const;
    eng::Node* GetSeedBank() const;
    eng::Node* GetLevelControl() const;
    int GetSun() const;
    int GetExp() const;
    void UseSun(int num);
    void AddSun(double num);

    eng::Vec2 GetBattleBeginPos() const;
    eng::Vec2 GetBattleGridSize() const;
    eng::Vec2 GetBattleGridNum() const;
    eng::Node* GetGridCell(eng::Vec2 pos) const;
    double GetGridX(double pos, bool outSide = false) const;
    eng::Vec2 GetGridPos(eng::Vec2 pos) const;
    eng::Vec2 GetCellPos(eng::Vec2 gridPos, bool checkCellZ = false) const;
    double GetLineHeight(double line) const;
    double GetRowPos(double row) const;

    BattleSun* CreateSun(double num, eng::Vec2 pos, double delay = 0.0);

    void ChangeLimit(const std::shared_ptr<LevelLimitConfig>& limitConfig, int id = 0);
    std::shared_ptr<LevelLimitConfig> GetLimit(const std::string& limitName, int id = 0) const;
    bool HasLimit(const std::string& limitName) const;

    void ClearPlant();
    void ClearZombie();
    void ClearCharacter();
    void PauseCharacter();
    void ResumeCharacter();

private:
    std::string CurrentShovelName() const;
    void FreeGroup(const char* group);
};

}  // namespace game
