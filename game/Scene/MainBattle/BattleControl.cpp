/*
 * Ties the parts of a battle screen together and answers the battle facade's calls by passing them
 * on to those parts. `OnReady` finds the parts, registers with the facade and connects their
 * signals, and only then calls `Init` with the chosen battle. From there control arrives through
 * signals: new plants and wave characters are put on the character layer, and the level control's
 * start signal brings up the seed bank and menu button. Pause, menu and loss share the tree's
 * paused state, with `menuOpen` and the facade's `battleEnd` deciding who may lift it. The parts
 * are held by weak handles, so each use tests for null.
 */
#include "game/Scene/MainBattle/BattleControl.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/gui/Button.h"
#include "engine/input/Input.h"
#include "engine/physics/Area2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Sprite2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/Battle/Portal/PortalControl.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Prefab/GUI/DialogBox/DialogPlacement.h"
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBase.h"
#include "game/Resource/Battle/SpawnPacketConfig.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::BattleControl, "BattleControl") {
    ENG_PROP(battleConfig);
    ENG_PROP(menuOpen);
    ENG_METHOD(Init);
    ENG_METHOD(DefendLineSet);
    ENG_METHOD(BattleStart);
    ENG_METHOD(BattleFail);
    ENG_METHOD(FailCheck);
    ENG_METHOD(MenuButtonPressed);
    ENG_METHOD(OptionDialogClose);
    ENG_METHOD(SpeedUpCheckBoxPressed);
    ENG_METHOD(PauseCheckBoxPressed);
    ENG_METHOD(ShowInformationCheckBoxPressed);
}

// Looked up anew on each call and not kept, so callers must be ready for null.
BattleManager* BattleControl::Battle() const {
    return BattleManager::Find(GetTree());
}

// The order matters: handles first, then process modes, then registration with the facade, then
// signals, and `Init` last, because it sets the parts going and they need their listeners by then.
void BattleControl::OnReady() {
    eng::Node2D::OnReady();
    characterNode = GetNodeAs<eng::Node2D>("CharacterNode");
    tombstoneNode = GetNodeAs<eng::Node2D>("TombstoneNode");
    seedBank = GetNodeAs<BattleSeedBank>("HUD/SeedBank");
    plantControl = GetNodeAs<PlantControl>("PlantControl");
    sunControl = GetNodeAs<SunControl>("SunControl");
    levelControl = GetNodeAs<LevelControl>("LevelControl");
    portalControl = GetNodeAs<PortalControl>("PortalControl");
    frontUILayer_ = GetNodeAs<eng::CanvasLayer>("FrontUILayer");
    defendLine_ = GetNodeAs<eng::Node2D>("DefendLine");
    backgroundSprite_ = GetNodeAs<eng::Sprite2D>("BackgroundSprite");
    menuButton_ = GetNodeAs<eng::Control>("HUD/MenuButton");
    speedUpCheckBox = GetNodeAs<eng::CheckBox>("HUD/SpeedUpCheckBox");
    pauseCheckBox_ = GetNodeAs<eng::CheckBox>("HUD/PauseCheckBox");
    showInformationCheckBox_ = GetNodeAs<eng::CheckBox>("HUD/ShowInformationCheckBox");
    animationPlayer_ = GetNodeAs<eng::AnimationPlayer>("HUD/AnimationPlayer");

    // The control reads "Pause" while the tree is paused; the battle itself pauses.
    SetProcessMode(eng::ProcessMode::Always);
    // Each part gets a mode of its own so that the `Always` set above does not carry over to it.
    // Parts that were not found are skipped.
    for (eng::Node* part :
         {static_cast<eng::Node*>(characterNode.Get()), static_cast<eng::Node*>(tombstoneNode.Get()),
          static_cast<eng::Node*>(seedBank.Get()), static_cast<eng::Node*>(plantControl.Get()),
          static_cast<eng::Node*>(sunControl.Get()), static_cast<eng::Node*>(levelControl.Get()),
          static_cast<eng::Node*>(portalControl.Get()), GetNodeOrNull("FailCheckArea")})
        if (part) part->SetProcessMode(eng::ProcessMode::Pausable);
    // Hidden and switched off until `DefendLineSet` reverses both; a level that does not use the
    // line leaves it like this.
    if (eng::Node2D* line = defendLine_.Get()) {
        line->visible = false;
        line->SetProcessMode(eng::ProcessMode::Disabled);
    }

    eng::SceneTree* tree = GetTree();
    BattleManager* battle = Battle();
    if (Global* global = Global::Find(tree)) global->debugShowInformation = false;
    if (battle) {
        battle->SetBattleControl(this);
        // While this flag is false `Process` returns at once, so the "Pause" key does nothing
        // before the battle has begun.
        battle->battleStart = false;
    }
    if (GameSaveManager* save = GameSaveManager::Find(tree)) save->AwardConditionCheck();
    // The seed bank and the menu button stay out of sight until `ShowBankAfter` reveals them
    // together.
    if (BattleSeedBank* bank = seedBank.Get()) bank->visible = false;
    if (eng::Control* menu = menuButton_.Get()) menu->visible = false;

    BattleSeedBank* bank = seedBank.Get();
    PlantControl* plants = plantControl.Get();
    // These connections need both ends, so if either part is absent none of the four is made. They
    // carry card and shovel actions from the bank to the plant control.
    if (bank && plants) {
        bank->packetChoose.Connect(plants, [plants](BattlePacket* p) { plants->PacketChoose(p); });
        bank->packetRelease.Connect(plants, [plants](BattlePacket* p) { plants->PacketRelease(p); });
        bank->shovelPick.Connect(plants,
                                 [plants](std::shared_ptr<ShovelConfig> s) { plants->ShovelPick(s); });
        bank->shovelRelease.Connect(plants, [plants] { plants->ShovelRelease(); });
    }
    if (plants) {
        // The plant control gets the tombstone layer from here, before `Init` sets up its grid.
        plants->tombstoneNode = tombstoneNode.Get();
        plants->characterCreate.Connect(this,
                                        [this](BattleCharacter* c, eng::Vec2 pos) { PlantCreated(c, pos); });
    }
    if (SunControl* sun = sunControl.Get(); sun && bank)
        sun->sunCollect.Connect(bank, [bank](int num) { bank->AddSun(num); });

    std::shared_ptr<BattleConfig> chosen = battle ? battle->currentBattleConfig : nullptr;
    if (!chosen) {
        // Started on its own (--scene) with no battle chosen: nothing to set up.
        eng::LogLine("BattleControl: no battle chosen; the battle screen stays empty");
        return;
    }
    eng::LogLine("BattleControl: battle '" + chosen->GetPath() + "' (level '" +
                 (chosen->level ? chosen->level->name : std::string()) + "')");
    // Everything above must be in place by now: `Init` spawns the level's packets and starts the
    // level control.
    Init(chosen);
}

void BattleControl::Init(std::shared_ptr<BattleConfig> config) {
    BattleManager* battle = Battle();
    // All three are needed; if one is missing nothing has been reset or changed yet.
    if (!battle || !config || !config->level) return;
    battle->BattleInit();
    // Kept before the parts are set up, because `FailCheck` takes the player's side from it. The
    // member also keeps the level alive after the caller lets go of its pointer.
    battleConfig = config;
    const std::shared_ptr<LevelConfig>& level = config->level;
    if (BattleSeedBank* bank = seedBank.Get()) bank->Init(config->seedBank, level->initSun, level->initExp);
    if (LevelControl* lc = levelControl.Get()) {
        lc->Init(level, config->bgm);
        lc->battleStart.Connect(this, [this] { BattleStart(); });
        lc->characterAdd.Connect(this, [this](BattleCharacter* c, eng::Vec2 pos) { CharcterAdd(c, pos); });
    }
    if (PlantControl* plants = plantControl.Get()) plants->Init(level->background);
    // Runs after the plant control has been given its background; null entries in the list are
    // skipped.
    for (const auto& spawn : level->spawnPacket)
        if (spawn) spawn->Spawn();
    if (level->defendRowUse) DefendLineSet(level->defendRow);
    BackgroundSet(level->background);
    if (SunControl* sun = sunControl.Get()) {
        sun->sunDrop = level->sunDrop;
        sun->sunDropTime = level->sunDropTime;
        sun->sunDropNum = level->sunDropNum;
    }
}

// The pointer in the signal is only tested, not owned. Ownership comes from `TakeCreated`, which
// is called after the guards so that a plant is not taken when there is no layer to put it on.
void BattleControl::PlantCreated(BattleCharacter* character, eng::Vec2 pos) {
    PlantControl* plants = plantControl.Get();
    eng::Node2D* layer = characterNode.Get();
    if (!plants || !layer || !character) return;
    // The position is set after the plant has its parent, since a global position is worked out
    // through the parent's transform.
    if (auto taken = plants->TakeCreated()) layer->AddChild(std::move(taken))->SetGlobalPosition(pos);
}

void BattleControl::CharcterAdd(BattleCharacter* character, eng::Vec2 pos) {
    if (!character) return;
    eng::Node2D* layer = characterNode.Get();
    // Without a layer the character stays unplaced; the level control frees one left so.
    if (!layer) return;
    // A parentless character has no node owning it, so the `unique_ptr` hands it to the layer, and
    // the caller must not delete it afterwards. Wrapping one that already has a parent would give
    // it two owners, hence the move by `Reparent`.
    if (character->GetParent())
        character->Reparent(layer);
    else
        layer->AddChild(std::unique_ptr<BattleCharacter>(character));
    character->SetGlobalPosition(pos);
}

// Used by `Init` and also open to the facade, so the background can change during a battle.
// Picture and plant control are updated together to keep them in step; null leaves both as they
// are.
void BattleControl::BackgroundSet(const std::shared_ptr<BackgroundConfig>& background) {
    if (!background) return;
    if (eng::Sprite2D* picture = backgroundSprite_.Get()) picture->SetTexturePath(background->image);
    if (PlantControl* plants = plantControl.Get()) plants->BackgroundSet(background);
}

// Undoes the switching off in `OnReady`. Only x is set, from the facade's value for `row`; y stays
// as placed in the scene.
void BattleControl::DefendLineSet(int row) {
    eng::Node2D* line = defendLine_.Get();
    BattleManager* battle = Battle();
    if (!line || !battle) return;
    line->visible = true;
    line->SetProcessMode(eng::ProcessMode::Pausable);
    line->position.x = battle->GetRowPos(row);
}

void BattleControl::BattleStart() {
    if (eng::AnimationPlayer* player = animationPlayer_.Get()) player->Play("BattleStart");
    StartTask(ShowBankAfter(kShowBankDelay));
}

// A coroutine: the lines after the wait run later, when the parts may already be gone, so the
// handles are read after the wait and not before it.
eng::Task BattleControl::ShowBankAfter(double seconds) {
    co_await eng::Wait(seconds, false);
    if (BattleSeedBank* bank = seedBank.Get()) bank->visible = true;
    if (eng::Control* menu = menuButton_.Get()) menu->visible = true;
}

// Runs during a pause too, which is what lets the same key resume the battle.
void BattleControl::Process(double /*delta*/) {
    BattleManager* battle = Battle();
    eng::SceneTree* tree = GetTree();
    if (!battle || !tree || !battle->battleStart) return;
    eng::CheckBox* box = pauseCheckBox_.Get();
    if (!menuOpen && eng::Input::Get().IsActionJustPressed("Pause")) {
        // Flipping the box only imitates a click; the handler toggles the tree without reading the
        // box.
        if (box) box->SetPressedNoSignal(!box->IsPressed());
        PauseCheckBoxPressed();
    }
    // The tree has the last word each frame. After a loss, for example, the key turns the checked
    // box off, the handler refuses, and this line checks it again because the tree is still
    // paused.
    if (box) box->SetPressedNoSignal(tree->IsPaused());
}

void BattleControl::PauseCheckBoxPressed() {
    BattleManager* battle = Battle();
    eng::SceneTree* tree = GetTree();
    if (!tree) return;
    // After a loss only restart and back lead on: nothing resumes the battle.
    if (battle && battle->battleEnd) return;
    // The open menu holds the pause; a toggle here would set the battle running behind it.
    if (menuOpen) return;
    tree->SetPaused(!tree->IsPaused());
}

void BattleControl::MenuButtonPressed() {
    BattleManager* battle = Battle();
    eng::SceneTree* tree = GetTree();
    if (!tree) return;
    bool ended = battle && battle->battleEnd;
    // A paused battle does not open the menu, but after a loss the pause is permanent and the menu
    // must still be reachable, so `ended` lifts the ban.
    if (tree->IsPaused() && !ended) return;
    auto dialog = MakeFromScene<MenuDialogBase>(kMenuScene);
    // The dialog is made before any state changes: if that fails, the battle runs on with
    // `menuOpen` still false.
    if (!dialog) return;
    menuOpen = true;
    tree->SetPaused(true);
    MenuDialogBase* menu = PlaceDialog(this, std::move(dialog));
    menu->close.Connect(this, [this] { OptionDialogClose(); });
}

void BattleControl::OptionDialogClose() {
    // Cleared before the check for a loss, so the flag is right even when the pause has to stay.
    menuOpen = false;
    BattleManager* battle = Battle();
    if (battle && battle->battleEnd) return;
    if (eng::SceneTree* tree = GetTree()) tree->SetPaused(false);
}

void BattleControl::SpeedUpCheckBoxPressed() {
    eng::CheckBox* box = speedUpCheckBox.Get();
    // Checked means 1.5 times normal speed; an unchecked or missing box gives 1.0.
    if (eng::SceneTree* tree = GetTree()) tree->SetTimeScale(box && box->IsPressed() ? kSpeedUpScale : 1.0);
}

void BattleControl::ShowInformationCheckBoxPressed() {
    eng::CheckBox* box = showInformationCheckBox_.Get();
    if (Global* global = Global::Find(GetTree())) global->debugShowInformation = box && box->IsPressed();
}

// The area's parent is taken as its owner, so areas that belong to anything but a zombie are
// ignored.
void BattleControl::FailCheck(eng::Area2D* area) {
    auto* zombie = area ? dynamic_cast<BattleZombie*>(area->GetParent()) : nullptr;
    BattleManager* battle = Battle();
    if (!zombie || !battle) return;
    // Sides are compared, not kinds: in a level whose camp is `PLANT`, a zombie of camp `PLANT`
    // may cross the line, while one of another camp ends the battle. Without a level the player's
    // side counts as `PLANT`.
    CAMP own = battleConfig && battleConfig->level ? battleConfig->level->camp : CAMP::PLANT;
    bool nearDie = zombie->instance && zombie->instance->nearDie;
    if (zombie->processMode != PROCESS::INVINCIBLE && zombie->camp != own && !nearDie) BattleFail();
}

void BattleControl::BattleFail() {
    BattleManager* battle = Battle();
    eng::SceneTree* tree = GetTree();
    if (!battle || !tree || battle->battleEnd) return;
    tree->SetPaused(true);
    // This flag makes the loss final: `PauseCheckBoxPressed` and `OptionDialogClose` both read it
    // and leave the tree paused. It is set before the dialog is made, so the battle ends even if
    // the dialog cannot be.
    battle->battleEnd = true;
    eng::Node* layer = frontUILayer_.Get();
    // The dialog goes on the front layer, or on this node when there is no such layer.
    if (auto dialog = MakeFromScene<eng::Control>(kFailScene))
        PlaceDialog(layer ? layer : this, std::move(dialog));
}

eng::Node* BattleControl::GetCharacterNode() {
    return characterNode.Get();
}

void BattleControl::SpeedUpClear() {
    // Only the box is cleared, without a signal; the tree's time scale is not touched here.
    if (eng::CheckBox* box = speedUpCheckBox.Get()) box->SetPressedNoSignal(false);
}

void BattleControl::PortalInit(int num, double changeTime, eng::Vec2 limitRow) {
    if (PortalControl* portals = portalControl.Get()) portals->Init(num, changeTime, limitRow);
}

eng::Node* BattleControl::GetPlantControl() {
    return plantControl.Get();
}
eng::Node* BattleControl::GetSunControl() {
    return sunControl.Get();
}
eng::Node* BattleControl::GetSeedBank() {
    return seedBank.Get();
}
eng::Node* BattleControl::GetLevelControl() {
    return levelControl.Get();
}

// Without a seed bank the sun reads as 0, and `SetSunNum` drops the value it is given.
int BattleControl::GetSunNum() const {
    BattleSeedBank* bank = seedBank.Get();
    return bank ? bank->sunNum : 0;
}
void BattleControl::SetSunNum(int sunNum) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->sunNum = sunNum;
}
int BattleControl::GetExpNum() const {
    BattleSeedBank* bank = seedBank.Get();
    return bank ? bank->expNum : 0;
}

// This and the next two getters fall back on one matching grid when there is no plant control: 9
// by 5 cells of 80 by 95, so 720 by 475 in all, beginning at (256, 80). Change them together.
eng::Vec2 BattleControl::GetBeginPos() const {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->beginPos : eng::Vec2{256.0, 80.0};
}
eng::Vec2 BattleControl::GetGridSize() const {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->gridSize : eng::Vec2{80.0, 95.0};
}
eng::Vec2 BattleControl::GetGridNum() const {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->gridNum : eng::Vec2{9.0, 5.0};
}
// Null when there is no plant control, so callers must test the result.
PlantGridCell* BattleControl::GetCell(int column, int row) {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->GetCell(column, row) : nullptr;
}

void BattleControl::CreateTombstone(eng::Vec2 gridPos) {
    if (PlantControl* plants = plantControl.Get()) plants->CreateTombstone(gridPos);
}
void BattleControl::AddExp(int num) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->AddExp(num);
}
// The plant control takes these two arguments in the opposite order.
BattleCharacter* BattleControl::Plant(const std::shared_ptr<PacketConfig>& packet, eng::Vec2 gridPos) {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->Plant(gridPos, packet) : nullptr;
}
void BattleControl::SeedBankAddPacket(const std::shared_ptr<PacketConfig>& packet) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->AddPacket(packet);
}
void BattleControl::SeedBankInit(const std::shared_ptr<SeedBankConfig>& config) {
    // Passes the bank configuration alone; the level's starting sun and experience are handed over
    // only in `Init`.
    if (BattleSeedBank* bank = seedBank.Get()) bank->Init(config);
}

}  // namespace game
