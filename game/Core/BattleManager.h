#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "game/Core/BattleManagerControl.h"
#include "game/Core/CharacterTypes.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "game/Resource/Battle/LevelLimitConfig.h"
#include "game/Resource/Battle/SpawnConfig.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/ShovelConfig.h"

namespace eng {
class SceneTree;
class Area2D;
}  // namespace eng

namespace game {

class BattleSun;
class BattleCharacter;
class BattlePlant;
class PlantGridCell;
class BattleZombie;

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
    /// The cell of the plant control's array; -1 addresses the last (off-field) column or row, and a
    /// position outside the array yields none.
    PlantGridCell* GetGridCell(eng::Vec2 pos) const;
    double GetGridX(double pos, bool outSide = false) const;
    eng::Vec2 GetGridPos(eng::Vec2 pos) const;
    /// The foot point of a cell; with checkCellZ raised by the cell's height, as the cell is drawn.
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

    // ---- Character and target queries (BattleManagerQueries.cpp) ----
    // Sources are the scene groups, in scene-tree order, or the areas overlapping a check area, in
    // the engine's order, with each area's parent as the character (one entry per area). The lists
    // hold this frame's characters: use them at once, or keep Weak references. The forms with an
    // `out` list refill the caller's storage, so a query made every frame need not allocate.
    using CAMP = game::CAMP;
    using CharacterList = std::vector<BattleCharacter*>;
    /// Characters at or right of this x are off the field unless a query asks for all.
    static constexpr double kFieldEndX = 1050.0;

    std::vector<BattlePlant*> GetPlant(bool checkAll = false) const;
    std::vector<BattlePlant*> FindPlant(const std::string& plantName) const;
    int GetPlantNum() const;
    std::vector<BattleZombie*> GetZombie(bool checkAll = false) const;
    std::vector<BattleZombie*> FindZombie(const std::string& zombieName) const;
    int GetZombieNum() const;
    std::vector<eng::Node*> GetCharacterPacketGroup(const std::string& groupName) const;
    CharacterList GetCharcater(bool checkAll = false) const;
    void GetCharcater(bool checkAll, CharacterList& out) const;
    int GetCharacterNum() const;
    /// Without an area: the whole field.
    CharacterList GetCharacterFromArea(eng::Area2D* checkArea, bool checkAll = false) const;
    void GetCharacterFromArea(eng::Area2D* checkArea, bool checkAll, CharacterList& out) const;
    /// Without a list (null): the whole field; an empty list gives an empty result.
    CharacterList GetCharacterFromArray(const CharacterList* arr, bool checkAll = false) const;
    CharacterList GetRowCharacter(double row, bool checkAll = false) const;
    void GetRowCharacter(double row, bool checkAll, CharacterList& out) const;
    CharacterList GetColumnCharacter(double column, bool checkAll = false) const;
    CharacterList GetRowColumnCharacter(double row, double column, bool checkAll = false) const;
    CharacterList GetTargetCharacter(CAMP camp, bool checkAll = false) const;
    void GetTargetCharacter(CAMP camp, bool checkAll, CharacterList& out) const;
    CharacterList GetTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea, bool checkAll = false) const;
    void GetTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea, bool checkAll,
                                    CharacterList& out) const;
    /// Whether GetTargetCharacter / GetTargetCharacterFromArea would find anyone; stops at the first.
    bool HasTargetCharacter(CAMP camp, bool checkAll = false) const;
    bool HasTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea, bool checkAll = false) const;
    CharacterList GetTargetCharacterFromArray(CAMP camp, const CharacterList* arr,
                                              bool checkAll = false) const;
    void GetTargetCharacterFromArray(CAMP camp, const CharacterList* arr, bool checkAll,
                                     CharacterList& out) const;
    /// The leftmost target; none when there is none or it stands at x 1050 or beyond.
    BattleCharacter* GetNearTargetCharacter(CAMP camp, bool checkAll = false) const;
    BattleCharacter* GetNearTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea,
                                                    bool checkAll = false) const;
    /// Sorts the caller's list leftmost first (then topmost) and returns its first entry.
    static BattleCharacter* GetNearCharacterFromArray(CharacterList& arr);
    // ---- end of the queries ----

private:
    /// Appends the characters of the areas overlapping checkArea that pass keep.
    template <typename Keep>
    void CollectFromArea(eng::Area2D* checkArea, CharacterList& out, Keep keep) const;
    mutable std::vector<eng::Area2D*> areaScratch_;
    mutable CharacterList nearScratch_;
    /// The registered control's cross-cast, redone only when another control is registered: the
    /// characters reach the geometry several times a frame each.
    mutable eng::ObjectId controlCastId_;
    mutable BattleManagerControl* controlCast_ = nullptr;

    std::string CurrentShovelName() const;
};

}  // namespace game
