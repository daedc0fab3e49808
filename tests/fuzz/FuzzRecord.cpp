// Records of several classes built from arbitrary JSON; the first byte picks the class.
#include <iterator>

#include "engine/resource/ResourceLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    static const char* const kClasses[] = {
        "CharacterConfig",
        "PlantConfig",
        "ZombieConfig",
        "TombstoneConfig",
        "BattleConfig",
        "SpawnConfig",
        "LevelConfig",
        "LevelDebuffConfig",
        "PacketConfig",
        "ShovelConfig",
        "ArmorConfig",
        "BroadCastConfig",
        "ConditionAwardConfig",
        "PoolConfig",
        "GameSaveConfig",
        "PlantGridCell",
        "BackgroundConfig",
        "BattleGroundGridConfig",
        "BigRoundConfig",
        "SmallRoundConfig",
        "SpawnPacketConfig",
        "BattleAwardConfig",
        "BattleBGMConfig",
        "SeedBankConfig",
        "ProjectileSingleConfig",
        "ProjectileSingle",
        "ProjectileRandomizer",
        "ChangeProjectileConfig",
        "LevelComponentSetConfig",
        "LevelChooseConfig",
    };
    if (size < 1) return 0;
    const eng::ClassInfo* cls = eng::ClassDB::Find(kClasses[data[0] % std::size(kClasses)]);
    auto json = fuzz::Parse(data + 1, size - 1);
    if (!json) return 0;
    // Nested records by path come from the packaged data; a fresh cache keeps each input alone.
    eng::ResourceLoader::ClearCache();
    eng::ResourceLoader::RecordFromJson(*json, cls, "fuzz");
    fuzz::ClearLog();
    return 0;
}
