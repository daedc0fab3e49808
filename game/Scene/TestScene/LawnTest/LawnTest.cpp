#include "game/Scene/TestScene/LawnTest/LawnTest.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/TutorialManager.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"

namespace game {

ENG_REGISTER(game::LawnTest, "LawnTest") {
    ENG_PROP(seedBankConfig);
    ENG_PROP(startSun);
    ENG_PROP(startExp);
    ENG_PROP(tutorial);
}

void LawnTest::OnReady() {
    eng::Node2D::OnReady();
    characterNode = GetNodeAs<eng::Node2D>("CharacterNode");
    tombstoneNode = GetNodeAs<eng::Node2D>("TombstoneNode");
    sunControl = GetNodeAs<SunControl>("SunControl");
    seedBank = GetNodeAs<BattleSeedBank>("SeedBank");
    BattleManager* battle = BattleManager::Find(GetTree());
    if (!battle) return;
    battle->SetBattleControl(this);
    if (GameSaveManager* save = GameSaveManager::Find(GetTree())) save->AwardConditionCheck();
    battle->BattleInit();
    if (SunControl* sun = sunControl.Get())
        sun->sunCollect.Connect(this, [this](int num) {
            if (BattleSeedBank* bank = seedBank.Get()) bank->AddSun(num);
        });
    if (BattleSeedBank* bank = seedBank.Get()) bank->Init(seedBankConfig, startSun, startExp);
    // The lawn has no opening: sky sun falls from the start.
    battle->battleStart = true;
    if (TutorialManager* tutorials = TutorialManager::Find(GetTree())) tutorials->TutorialEnter(tutorial);
}

eng::Node* LawnTest::GetSunControl() {
    return sunControl.Get();
}

eng::Node* LawnTest::GetSeedBank() {
    return seedBank.Get();
}

int LawnTest::GetSunNum() const {
    BattleSeedBank* bank = seedBank.Get();
    return bank ? bank->sunNum : 0;
}

void LawnTest::SetSunNum(int sunNum) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->sunNum = sunNum;
}

int LawnTest::GetExpNum() const {
    BattleSeedBank* bank = seedBank.Get();
    return bank ? bank->expNum : 0;
}

void LawnTest::AddExp(int num) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->AddExp(num);
}

void LawnTest::SeedBankAddPacket(const std::shared_ptr<PacketConfig>& packet) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->AddPacket(packet);
}

std::shared_ptr<PacketConfig> LawnTest::GetChoosePacketConfig() {
    BattleSeedBank* bank = seedBank.Get();
    BattlePacket* card = bank ? bank->choosePacket.Get() : nullptr;
    return card ? card->config : nullptr;
}

void LawnTest::SeedBankInit(const std::shared_ptr<SeedBankConfig>& config) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->Init(config);
}

}  // namespace game
