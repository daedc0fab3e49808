#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"

#include <string>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "engine/input/Input.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveConfig.h"
#include "game/Core/GameSaveManager.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"

namespace game {

ENG_REGISTER(game::BattleSeedBank, "BattleSeedBank") {
    ENG_PROP(seedBankConfig);
    ENG_PROP(sunNum);
    ENG_PROP(expNum);
    ENG_PROP(shovelConfig);
    ENG_PROP(shovelUse);
    ENG_PROP(choosePacket);
    ENG_METHOD(Init, eng::Value(-1), eng::Value(-1));
    ENG_METHOD(AddPacket);
    ENG_METHOD(PacketChoose);
    ENG_METHOD(PacketRelease);
    ENG_METHOD(ShovelPick);
    ENG_METHOD(ShovelRelease);
    ENG_METHOD(PacketClear);
    ENG_METHOD(ShovelInit);
    ENG_METHOD(AddSun);
    ENG_METHOD(AddExp);
    ENG_SIGNAL(packetChoose);
    ENG_SIGNAL(packetRelease);
    ENG_SIGNAL(shovelPick);
    ENG_SIGNAL(shovelRelease);
}

BattleSeedBank::BattleSeedBank() : eng::Node2D("BattleSeedBank") {
    adventurePacketDictionary = GameSaveConfig::ReadPathList(GameSaveConfig::kAdventurePacketList);
}

void BattleSeedBank::FindParts() {
    if (!container_) container_ = GetNodeOrNull("PacketContainer");
    if (!sunLabel_) sunLabel_ = GetNodeAs<eng::Label>("SunLabel");
    if (!expLabel_) expLabel_ = GetNodeAs<eng::Label>("ExpLabel");
    if (!shovelSprite_) shovelSprite_ = GetNodeAs<eng::CanvasItem>("ShovelSprite");
}

void BattleSeedBank::OnReady() {
    FindParts();
    if (eng::CanvasItem* sprite = shovelSprite_.Get()) sprite->SetVisible(shovelConfig != nullptr);
}

std::shared_ptr<SeedBankConfig> BattleSeedBank::UnlockedPackets() const {
    auto out = std::make_shared<SeedBankConfig>();
    GameSaveManager* save = GameSaveManager::Find(GetTree());
    eng::DictPtr record = save ? save->GetSavePacket() : nullptr;
    if (!record) {
        eng::LogLine("BattleSeedBank: no current profile, so no packet is unlocked");
        return out;
    }
    for (const auto& [name, path] : *adventurePacketDictionary) {
        const eng::Value* unlocked = record->Find(name);
        // Missing keys join the profile as locked; the save is written only by its own occasions.
        if (!unlocked) {
            record->Set(name, eng::Value(false));
            continue;
        }
        if (!unlocked->IsBool() || !unlocked->AsBool()) continue;
        if (auto packet = eng::ResourceLoader::Load<PacketConfig>(path.AsString()))
            out->packets.push_back(packet);
    }
    return out;
}

void BattleSeedBank::Init(std::shared_ptr<SeedBankConfig> config, int sun, int exp) {
    seedBankConfig = config && config->usePacketConfig ? UnlockedPackets() : std::move(config);
    if (sun != -1) sunNum = sun;
    if (exp != -1) expNum = exp;
    PacketClear();
    // Held by value: an added card's set-up must not change the lists being walked.
    if (seedBankConfig) {
        std::vector<std::shared_ptr<PacketConfig>> packets = seedBankConfig->packets;
        for (auto& packet : packets)
            if (packet) AddPacket(packet);
    }
    BattleManager* battle = BattleManager::Find(GetTree());
    if (battle) {
        std::vector<std::shared_ptr<PacketConfig>> added = battle->seedBankAddPacket;
        for (auto& packet : added)
            if (packet) AddPacket(packet);
    }
    ShovelInit(battle ? battle->currentShovel : nullptr);
}

BattlePacket* BattleSeedBank::AddPacket(std::shared_ptr<PacketConfig> packetConfig) {
    FindParts();
    eng::Node* container = container_.Get();
    if (!packetConfig || !container) return nullptr;
    auto scene = eng::ResourceLoader::LoadScene(BattlePacket::kScene);
    auto made = scene ? scene->InstantiateAs<BattlePacket>() : nullptr;
    if (!made) return nullptr;
    BattlePacket* card = container->AddChild(std::move(made));
    card->Init(std::move(packetConfig), this);
    card->choose.Connect(this, [this](BattlePacket* packet) { PacketChoose(packet); });
    return card;
}

std::vector<BattlePacket*> BattleSeedBank::GetPackets() const {
    std::vector<BattlePacket*> out;
    if (eng::Node* container = container_.Get())
        for (auto& child : container->Children())
            if (auto* card = dynamic_cast<BattlePacket*>(child.get()); card && !card->IsQueuedForDeletion())
                out.push_back(card);
    return out;
}

void BattleSeedBank::PacketChoose(BattlePacket* packet) {
    if (!packet) return;
    if (shovelUse) {
        // Nothing else would clear the card's mark.
        packet->Release();
        return;
    }
    if (choosePacket && choosePacket.Get() != packet) PacketRelease();
    packetChoose.Emit(packet);
    choosePacket = packet;
    if (eng::SceneTree* tree = GetTree()) pickFrame_ = tree->GetFrame();
}

void BattleSeedBank::PacketRelease() {
    BattlePacket* packet = choosePacket.Get();
    packetRelease.Emit(packet);
    if (BattlePacket* still = choosePacket.Get()) still->Release();
    choosePacket.Reset();
}

void BattleSeedBank::ShovelPick() {
    // No shovel record (it failed to load): there is nothing to hold.
    if (!shovelConfig) return;
    shovelPick.Emit(shovelConfig);
    if (eng::CanvasItem* sprite = shovelSprite_.Get()) sprite->Hide();
    shovelUse = true;
    if (eng::SceneTree* tree = GetTree()) pickFrame_ = tree->GetFrame();
}

void BattleSeedBank::ShovelRelease() {
    shovelRelease.Emit();
    if (eng::CanvasItem* sprite = shovelSprite_.Get()) sprite->SetVisible(shovelConfig != nullptr);
    shovelUse = false;
}

void BattleSeedBank::PacketClear() {
    if (choosePacket) PacketRelease();
    for (BattlePacket* card : GetPackets()) card->QueueFree();
}

void BattleSeedBank::ShovelInit(std::shared_ptr<ShovelConfig> shovel) {
    shovelConfig = std::move(shovel);
    FindParts();
    if (eng::CanvasItem* sprite = shovelSprite_.Get()) {
        if (auto* picture = dynamic_cast<eng::TextureRect*>(sprite))
            picture->SetTexturePath(shovelConfig ? shovelConfig->texture : std::string());
        sprite->SetVisible(shovelConfig != nullptr && !shovelUse);
    }
}

void BattleSeedBank::AddSun(int num) {
    sunNum += num;
}

void BattleSeedBank::AddExp(int num) {
    expNum += num;
}

void BattleSeedBank::Process(double) {
    // Written only when they change: a label re-lays its text on every new string.
    if (eng::Label* label = sunLabel_.Get(); label && shownSun_ != sunNum) {
        label->SetText(std::to_string(sunNum));
        shownSun_ = sunNum;
    }
    if (eng::Label* label = expLabel_.Get(); label && shownExp_ != expNum) {
        label->SetText(std::to_string(expNum));
        shownExp_ = expNum;
    }
    eng::SceneTree* tree = GetTree();
    if (!tree || tree->GetFrame() == pickFrame_) return;
    if (!choosePacket && !shovelUse) return;
    const eng::Input& input = eng::Input::Get();
    if (!input.IsActionJustPressed("Release") && !input.IsActionJustPressed("Press")) return;
    if (choosePacket)
        PacketRelease();
    else
        ShovelRelease();
}

}  // namespace game
