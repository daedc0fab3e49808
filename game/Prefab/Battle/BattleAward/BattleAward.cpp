/*
 * Runs the reward a won battle leaves behind, from choosing it to leaving the screen. Choose picks
 * a config from the level and the save records, Init shows it and records the win, Process keeps
 * the node within view, and Pressed plays the closing animation that ends in GoBack. Choose has to
 * run before Init for the same win, because Init changes the flags and the clear count that Choose
 * reads.
 */
#include "game/Prefab/Battle/BattleAward/BattleAward.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Prefab/Battle/BattleAward/EvolutionBook.h"
#include "game/Prefab/Particles/AwardRay/AwardRay.h"

namespace game {

ENG_REGISTER(game::BattleAward, "BattleAward") {
    ENG_PROP(config);
    ENG_PROP(time);
    ENG_PROP(press);
    ENG_METHOD(Init);
    ENG_METHOD(Pressed);
}

// A last target at exactly (0, 0) stands for no position and gives a point 50 above the view
// centre: a centre of (400, 300) yields (400, 250). Only x is then limited, so y may still lie
// outside the view.
eng::Vec2 BattleAward::PlacePosition(eng::Vec2 lastTargetPos, eng::Vec2 viewCentre) {
    eng::Vec2 at =
        lastTargetPos.x == 0.0 && lastTargetPos.y == 0.0 ? viewCentre - eng::Vec2{0.0, 50.0} : lastTargetPos;
    at.x = std::clamp(at.x, viewCentre.x - kPlaceWithin, viewCentre.x + kPlaceWithin);
    return at;
}

namespace {
/// The flag under key, added as false when missing.
bool Flag(eng::Dict& record, const std::string& key) {
    // Indexing adds a missing key, so asking for a flag also writes it to the record as false.
    eng::Value& v = record[key];
    if (v.IsNull()) v = false;
    return v.AsBool();
}
}  // namespace

// Later rules override earlier ones: first the award for the difficulty, then the first award if
// the level was never cleared, then the first award again while its unlock is missing. The result
// is null only when the level has no first award either, and Init accepts null.
std::shared_ptr<BattleAwardConfig> BattleAward::Choose(const LevelConfig& level, int difficulty,
                                                       eng::Dict& levelRecord, eng::Dict* packetRecord,
                                                       eng::Dict* evolutionRecord) {
    std::shared_ptr<BattleAwardConfig> choice;
    switch (difficulty) {
        case 1:
            // A difficulty already cleared gives its repeat award, otherwise its own first-time
            // award.
            choice = Flag(levelRecord, "Normal") ? level.difficult1ClearAward : level.difficult1Award;
            break;
        case 2:
            choice = Flag(levelRecord, "Difficult") ? level.difficult2ClearAward : level.difficult2Award;
            break;
        case 3:
            choice = Flag(levelRecord, "Nightmare") ? level.difficult3ClearAward : level.difficult3Award;
            break;
        default:
            break;
    }
    eng::Value& clear = levelRecord["Clear"];
    if (clear.IsNull()) clear = static_cast<int64_t>(0);
    if (clear.AsInt() == 0) choice = level.firstAward;
    if (const BattleAwardConfig* first = level.firstAward.get(); first && !first->saveKey.empty()) {
        // Only packets and evolutions have an unlock record; for other types, or when that record
        // is null, the choice so far stands. For example, with Clear at 5 but the first award's
        // packet flag still false, the first award is given again.
        eng::Dict* unlocks = first->type == BattleAwardConfig::TYPE::PACKET      ? packetRecord
                             : first->type == BattleAwardConfig::TYPE::EVOLUTION ? evolutionRecord
                                                                                 : nullptr;
        if (unlocks && !Flag(*unlocks, first->saveKey)) choice = level.firstAward;
    }
    return choice ? choice : level.firstAward;
}

// The handles looked up here are what Init fills in, so the node must be ready before Init is
// called. Each is tested before use, and a scene lacking one of these children simply does not
// show that part.
void BattleAward::OnReady() {
    eng::Node2D::OnReady();
    awardRay_ = GetNodeAs<AwardRay>("AwardRay");
    glow_ = GetNodeAs<eng::Node2D>("AwardPickupGlow");
    downArrow_ = GetNodeAs<eng::Node2D>("DownArrow");
    picture_ = GetNodeAs<eng::Sprite2D>("TextureSprite");
    book_ = GetNodeAs<EvolutionBook>("EvolutionBook");
    card_ = GetNodeAs<eng::Node2D>("CardLayoutTexture");
    characterTexture_ = GetNodeAs<eng::Sprite2D>("CardLayoutTexture/CharacterTexture");
    itemLabel_ = GetNodeAs<eng::Label>("CardLayoutTexture/ItemLabel");
}

// Shows the award first, then updates the live save records and writes them once at the end. Each
// call adds one to the level's clear count, so it must be called once per win.
void BattleAward::Init(std::shared_ptr<BattleAwardConfig> award) {
    if (!award) {
        award = std::make_shared<BattleAwardConfig>();
        award->texture = kWalletTexture;
    }
    config = award;
    eng::SceneTree* tree = GetTree();
    BattleManager* battle = BattleManager::Find(tree);
    GameSaveManager* save = GameSaveManager::Find(tree);
    std::string levelKey = battle && battle->currentBattleConfig ? battle->currentBattleConfig->saveKey : "";
    eng::DictPtr level = save ? save->GetSaveLevel(levelKey) : nullptr;

    auto show = [](const auto& weak, bool on) {
        if (auto* node = weak.Get()) node->visible = on;
    };
    const PacketConfig* packet = award->packet.get();
    // A packet award without packet data is shown as a plain picture instead of a card.
    bool card = award->type == BattleAwardConfig::TYPE::PACKET && packet;
    bool book = award->type == BattleAwardConfig::TYPE::EVOLUTION;
    show(card_, card);
    show(book_, book);
    show(picture_, !card && !book);
    if (card) {
        if (auto* layout = dynamic_cast<eng::Sprite2D*>(card_.Get()))
            layout->SetTexturePath(packet->layoutTexture);
        if (auto* character = characterTexture_.Get()) {
            character->SetTexturePath(packet->characterTexture);
            character->position = packet->characterTextureOffset;
        }
        if (auto* label = itemLabel_.Get()) label->SetText(std::to_string(packet->itemNum));
    } else if (book) {
        if (auto* b = book_.Get()) b->SetTexture(award->texture);
    } else if (auto* picture = picture_.Get()) {
        picture->SetTexturePath(award->texture);
    }

    if (save && !award->saveKey.empty()) {
        eng::DictPtr unlocks = award->type == BattleAwardConfig::TYPE::PACKET      ? save->GetSavePacket()
                               : award->type == BattleAwardConfig::TYPE::EVOLUTION ? save->GetSaveEvolution()
                                                                                   : nullptr;
        // Set in the live record, so the SaveGame below writes it together with the level's
        // progress.
        if (unlocks) unlocks->Set(award->saveKey, true);
    }
    if (level && battle) {
        static constexpr const char* kCleared[] = {"Normal", "Difficult", "Nightmare"};
        // Difficulties 1 to 3 map to indices 0 to 2, so 2 marks "Difficult". Any other value sets
        // no difficulty flag, but the clear is still counted.
        if (battle->battleDifficult >= 1 && battle->battleDifficult <= 3)
            level->Set(kCleared[battle->battleDifficult - 1], true);
        const eng::Value* clear = level->Find("Clear");
        // A missing count is taken as 0, so the first win stores 1, and from then on Choose no
        // longer treats the level as uncleared.
        level->Set("Clear", static_cast<int64_t>((clear ? clear->AsInt() : 0) + 1));
        for (const auto& debuff : battle->debuff)
            if (debuff && !debuff->saveKey.empty()) level->Set(debuff->saveKey, true);
    }
    if (save) save->SaveGame();
}

eng::Vec2 BattleAward::ViewCentre() const {
    eng::Vec2 view{eng::Renderer::kViewWidth / 2.0, eng::Renderer::kViewHeight / 2.0};
    eng::SceneTree* tree = GetTree();
    return tree ? eng::Canvas::ViewToWorld(*tree, view) : view;
}

void BattleAward::Process(double delta) {
    eng::Vec2 centre = ViewCentre();
    eng::Vec2 at = GetGlobalPosition();
    // The limits are measured from the world point at the middle of the view, so the award is
    // carried along when the view moves. This goes on after the press as well.
    eng::Vec2 kept{std::clamp(at.x, centre.x - kKeepWithin.x, centre.x + kKeepWithin.x),
                   std::clamp(at.y, centre.y - kKeepWithin.y, centre.y + kKeepWithin.y)};
    if (kept.x != at.x || kept.y != at.y) SetGlobalPosition(kept);
    // The pulse stops once pressed; otherwise it would overwrite the fade that Pressed runs on the
    // same modulate.
    if (press) return;
    time += delta;
    if (eng::Sprite2D* picture = picture_.Get()) {
        // Swings between 0.5 and 1.0, about once every 0.63 seconds (2π / 10).
        double grey = 0.75 + 0.25 * std::sin(10.0 * time);
        picture->modulate = eng::Color{grey, grey, grey, 1.0};
    }
}

void BattleAward::Pressed() {
    // Only the first press counts; a second would restart the music and schedule another GoBack.
    if (press) return;
    press = true;
    eng::Sprite2D* picture = picture_.Get();
    if (picture) picture->modulate = eng::Color{1.0, 1.0, 1.0, 1.0};
    if (AudioManager* audio = AudioManager::Instance()) {
        // Everything is silenced before the win sound starts, so the order matters: the other way
        // round, the win sound would be cut off too.
        audio->AudioStopAll();
        if (auto win = eng::AudioStream::Load(kWinSound)) audio->AudioPlay(win, "Music");
    }
    if (auto* glow = glow_.Get()) glow->visible = false;
    if (auto* arrow = downArrow_.Get()) arrow->visible = false;
    if (AwardRay* ray = awardRay_.Get()) ray->Emit();

    auto tween = CreateTween();
    tween->SetTrans(eng::Trans::Quart).SetEase(eng::Ease::InOut);
    // The target is the view centre at the moment of the press. The move takes 5 seconds and the
    // growth beside it 7.
    tween->TweenProperty(this, "globalPosition", ViewCentre(), 5.0);
    tween->Parallel().TweenProperty(this, "scale", eng::Vec2{2.0, 2.0}, 7.0);
    // Without a picture an interval of the same 3 seconds takes the place of the fade, so the
    // return comes after the same delay either way.
    if (picture)
        tween->TweenProperty(picture, "modulate", eng::Color{1.0, 1.0, 1.0, 0.0}, 3.0);
    else
        tween->TweenInterval(3.0);
    tween->TweenCallback([this] { GoBack(); });
}

void BattleAward::GoBack() {
    Global* global = Global::Find(GetTree());
    if (!global) return;
    // Started on its own (--scene), the battle has no screen to go back to.
    auto back = global->preScene ? global->preScene : eng::ResourceLoader::LoadScene(Global::kMainMenu);
    // SceneChange replaces preScene with the battle being left, so the destination is copied into
    // back first. Its clean-up also stops the win music.
    global->SceneChange(back);
}

}  // namespace game
