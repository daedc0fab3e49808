/*
 * Each frame the card works out afresh whether it can be used, from its config, its timer and the
 * counts held by the seed bank. A press checks the same conditions, then either marks the card
 * held and emits `choose` or runs a button packet's events. A held card stays unready until `Use`
 * pays and starts the cool-down, or `Release` puts it back without cost.
 */
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"

#include <string>

#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "engine/gui/ProgressBar.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/BroadCastManager.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::BattlePacket, "BattlePacket") {
    ENG_PROP(config);
    ENG_PROP(used);
    ENG_PROP(isChoose);
    ENG_PROP(itemType);
    ENG_PROP(itemNum);
    ENG_PROP(seedBank);
    ENG_PROP(checkCharacter);
    ENG_METHOD(Init);
    ENG_METHOD(PacketPressed);
    ENG_METHOD(Use, eng::Value());
    ENG_METHOD(Release);
    ENG_METHOD(ColdDownOver);
    ENG_METHOD(IsReady);
    ENG_SIGNAL(choose);
}

namespace {

void PlaySfx(const char* path) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (auto stream = eng::AudioStream::Load(path)) audio->AudioPlay(stream, "Sfx");
}

}  // namespace

// Runs from both Init and OnReady, since Init may come first; a part already found is not looked
// up again.
void BattlePacket::FindParts() {
    if (!layout_) layout_ = GetNodeAs<eng::TextureRect>("CardLayoutTexture");
    if (!character_) character_ = GetNodeAs<eng::TextureRect>("CharacterTexture");
    if (!itemLabel_) itemLabel_ = GetNodeAs<eng::Label>("ItemLabel");
    if (!coldDownBar_) coldDownBar_ = GetNodeAs<eng::ProgressBar>("ColdDownProgressBar");
    if (!coldDownTimer_) coldDownTimer_ = GetNodeAs<eng::Timer>("ColdDownTimer");
    if (!button_) button_ = GetNodeAs<eng::BaseButton>("Button");
}

void BattlePacket::Init(std::shared_ptr<PacketConfig> packetConfig, BattleSeedBank* bank) {
    config = std::move(packetConfig);
    seedBank = bank;
    FindParts();
    if (!config) return;
    if (eng::TextureRect* layout = layout_.Get()) layout->SetTexturePath(config->layoutTexture);
    if (eng::TextureRect* picture = character_.Get()) {
        picture->SetTexturePath(config->characterTexture);
        picture->flipH = config->characterFlip;
    }
    if (eng::Label* label = itemLabel_.Get()) label->SetText(std::to_string(config->itemNum));
    itemNum = config->itemNum;
    itemType = config->itemType;
    // The opening cool-down, separate from the one after a use: with coldTimeInit 0 no timer is
    // started here.
    if (config->coldTimeInit > 0.0) StartColdDown(config->coldTimeInit);
}

void BattlePacket::OnReady() {
    FindParts();
    if (eng::BaseButton* button = button_.Get()) button->pressed.Connect(this, [this] { PacketPressed(); });
    // ColdDownOver has nothing to do: Process notices on its own that the timer has stopped.
    if (eng::Timer* timer = coldDownTimer_.Get()) timer->timeout.Connect(this, [this] { ColdDownOver(); });
}

void BattlePacket::StartColdDown(double seconds) {
    // A timer reads 0 or less as "use waitTime": no cool-down at all is meant.
    if (seconds <= 0.0) return;
    if (eng::Timer* timer = coldDownTimer_.Get()) timer->Start(seconds);
}

bool BattlePacket::IsColdDown() const {
    eng::Timer* timer = coldDownTimer_.Get();
    return timer && !timer->IsStopped();
}

double BattlePacket::GetColdDownLeft() const {
    eng::Timer* timer = coldDownTimer_.Get();
    return timer ? timer->GetTimeLeft() : 0.0;
}

bool BattlePacket::IsGroupLimitReached() const {
    if (!config || !config->limitPacketGroupNumUse) return false;
    eng::SceneTree* tree = GetTree();
    // The size of the group, as GetCharacterPacketGroup would list it, without building the list.
    size_t members =
        tree && !config->packetGroupName.empty() ? tree->GetGroupSize(config->packetGroupName) : 0;
    // With a limit of 3, two members give 2 >= 3, which is false, and the third blocks the card.
    // An empty group name counts as 0 members.
    return static_cast<int64_t>(members) >= config->limitPacketGroupNum;
}

bool BattlePacket::IsReady() const {
    if (!config) return false;
    if (config->onceUse && used) return false;
    if (IsColdDown() || isChoose) return false;
    BattleSeedBank* bank = seedBank.Get();
    if (!bank) return false;
    // Having exactly the price is enough: 50 sun pays for a card of 50. An item type other than
    // SUN is priced in expNum.
    if (itemNum > (itemType == ITEMTYPE::SUN ? bank->sunNum : bank->expNum)) return false;
    return !IsGroupLimitReached();
}

void BattlePacket::Process(double) {
    // The handle is empty once the character of the last use is gone, and also when none was
    // given. The single-use mark and the cool-down are then cleared before readiness is read
    // below.
    if (config && config->dieCold && !checkCharacter) {
        checkCharacter.Reset();
        used = false;
        if (eng::Timer* timer = coldDownTimer_.Get()) timer->Stop();
    }
    if (eng::TextureRect* layout = layout_.Get()) layout->modulate = IsReady() ? eng::Color{} : kNotReadyTint;
    if (eng::ProgressBar* bar = coldDownBar_.Get()) {
        bool cooling = IsColdDown();
        bar->SetVisible(cooling);
        if (cooling && config) {
            // The bar's scale is coldTime for the opening cool-down too: with coldTime 10 and
            // coldTimeInit 5 it starts at 5 of 10.
            bar->maxValue = config->coldTime;
            bar->SetValue(GetColdDownLeft());
        }
    }
}

void BattlePacket::PacketPressed() {
    // The group limit is also part of IsReady, so a press at the limit adds the message and then
    // still ends in the error sound.
    if (IsGroupLimitReached()) {
        if (BroadCastManager* broadCast = BroadCastManager::Find(GetTree()))
            if (auto message = eng::ResourceLoader::Load<BroadCastConfig>(kGroupLimitBroadCast))
                broadCast->BroadCastAdd(message);
    }
    if (!IsReady()) {
        PlaySfx(kErrorSound);
        return;
    }
    PlaySfx(kPickUpSound);
    if (config->isButton) {
        // Keeps the record alive while its events run (one may rebuild the bank).
        std::shared_ptr<PacketConfig> packet = config;
        packet->ExecuteButtonEvent();
        return;
    }
    isChoose = true;
    choose.Emit(this);
}

// Does not test readiness itself: PacketPressed did that before the card was held, and IsReady is
// false while isChoose is set.
void BattlePacket::Use(BattleCharacter* character) {
    if (!config) return;
    if (config->dieCold) checkCharacter = character;
    isChoose = false;
    if (config->itemCost) {
        if (BattleSeedBank* bank = seedBank.Get())
            (itemType == ITEMTYPE::SUN ? bank->sunNum : bank->expNum) -= itemNum;
    }
    // A single-use card gets no cool-down, as `used` alone keeps it unready until the dieCold
    // branch of Process clears it.
    if (!config->onceUse && config->coldTime != 0.0) StartColdDown(config->coldTime);
    used = true;
}

void BattlePacket::Release() {
    isChoose = false;
}

}  // namespace game
