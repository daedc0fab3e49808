/*
 * Prepares a battle from a level, its saved progress and the debuff records. Init rebuilds the
 * offered buttons, locks what the progress has not opened and clears the slots; from then on the
 * buttons' signals fill slots and show descriptions. ReadyButtonPressed gathers the pressed
 * difficulty and the filled slots into the battle manager and changes the scene. OnReady has to
 * run before Init, because it reads the debuff list that DebuffInit walks.
 */
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"

#include <algorithm>
#include <string>

#include "engine/core/ClassDB.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Label.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveConfig.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Core/LevelRecord.h"
#include "game/Prefab/GUI/DialogBox/DialogPlacement.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/ContainDebuffButton.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/DebuffButton.h"

namespace game {

ENG_REGISTER(LevelOption, "LevelOption") {
    ENG_PROP(currentLevel);
    ENG_METHOD(Init);
    ENG_METHOD(ReadyButtonPressed);
    ENG_METHOD(DebuffInit);
    ENG_METHOD(DebuffAdd);
    ENG_METHOD(SelectDebuff);
    ENG_METHOD(SetDebuffInformation);
}

void LevelOption::OnReady() {
    eng::Control::OnReady();
    debuffList_ = GameSaveConfig::ReadPathList(GameSaveConfig::kLevelDebuffList);
    // One choice of difficulty at a time, within this panel.
    auto group = std::make_shared<eng::ButtonGroup>();
    for (int d = 1; d <= 3; ++d)
        if (eng::BaseButton* b = DifficultButton(d)) b->SetButtonGroup(group);
}

eng::BaseButton* LevelOption::DifficultButton(int difficult) const {
    if (difficult < 1 || difficult > 3) return nullptr;
    return GetNodeAs<eng::BaseButton>("%Difficult" + std::to_string(difficult) + "Button");
}

// Weak handles give null for buttons already freed, and the queued check drops those still waiting
// for it, so callers get only usable pointers.
std::vector<DebuffButton*> LevelOption::DebuffButtons() const {
    std::vector<DebuffButton*> out;
    for (const auto& w : debuffButtons_)
        if (DebuffButton* b = w.Get(); b && !b->IsQueuedForDeletion()) out.push_back(b);
    return out;
}

std::vector<ContainDebuffButton*> LevelOption::Slots() const {
    std::vector<ContainDebuffButton*> out;
    if (eng::Node* column = GetNodeOrNull("%ContainDebuffContainer"))
        for (const auto& child : column->Children())
            if (auto* slot = dynamic_cast<ContainDebuffButton*>(child.get())) out.push_back(slot);
    return out;
}

void LevelOption::Init(std::shared_ptr<BattleConfig> level) {
    currentLevel = std::move(level);
    DebuffInit();
    auto* save = GameSaveManager::Find(GetTree());
    eng::DictPtr record = save && currentLevel ? save->GetSaveLevel(currentLevel->saveKey) : nullptr;
    const bool openAll = currentLevel && currentLevel->isOpenAll;
    const bool adventure = currentLevel && currentLevel->isAdventure;
    const bool normal = LevelFlag(record, "Normal");
    // With only the Normal flag set, an adventure level opens both 2 and 3, while another level
    // opens 2 and keeps 3 locked until its Difficult flag is set. isOpenAll opens both whatever
    // the record says.
    if (eng::BaseButton* b = DifficultButton(2)) b->SetDisabled(!(openAll || normal));
    if (eng::BaseButton* b = DifficultButton(3))
        b->SetDisabled(!(openAll || LevelFlag(record, "Difficult") || (adventure && normal)));
    for (DebuffButton* button : DebuffButtons()) {
        // Debuffs open on the same condition as difficulty 2.
        button->SetDisabled(!(openAll || normal));
        const std::string& key = button->config->saveKey;
        // Adds a false entry for a debuff the record does not know yet; an existing result is left
        // alone.
        if (record && !record->Has(key)) record->Set(key, eng::Value(false));
        button->Finish(LevelFlag(record, key));
    }
    // A debuff chosen for the previous level may not be on offer for this one, so no choice is
    // carried over.
    for (ContainDebuffButton* slot : Slots()) slot->Clear();
}

void LevelOption::DebuffInit() {
    for (DebuffButton* old : DebuffButtons()) {
        // Out of sight and layout now, freed with the frame.
        old->Hide();
        old->QueueFree();
    }
    debuffButtons_.clear();
    if (!debuffList_ || !currentLevel) return;
    // The conditional yields a temporary list, which the const reference keeps alive to the end of
    // the function. Without level data it is empty and removes nothing.
    const auto& removed = currentLevel->level ? currentLevel->level->removeDebuff
                                              : std::vector<std::shared_ptr<LevelDebuffConfig>>{};
    for (const auto& [key, path] : *debuffList_) {
        // A record that fails to load has said why; the others are still offered.
        auto config =
            path.IsString() ? eng::ResourceLoader::Load<LevelDebuffConfig>(path.AsString()) : nullptr;
        if (!config) continue;
        if (currentLevel->isAdventure && !config->adventureUse) continue;
        // Records come from the cache, so the level's entry is the same object.
        if (std::find(removed.begin(), removed.end(), config) != removed.end()) continue;
        DebuffAdd(config);
    }
}

void LevelOption::DebuffAdd(std::shared_ptr<LevelDebuffConfig> config) {
    eng::Node* grid = GetNodeOrNull("%DebuffContainer");
    auto made = MakeFromScene<DebuffButton>(DebuffButton::kScene);
    if (!grid || !made) return;
    // The handlers take the config from the signal, because the button gets its own only in the
    // Init below, after it has joined the grid.
    made->choose.Connect(this, [this](std::shared_ptr<LevelDebuffConfig> c) {
        SelectDebuff(c);
        SetDebuffInformation(c);
    });
    made->enter.Connect(this, [this](std::shared_ptr<LevelDebuffConfig> c) { SetDebuffInformation(c); });
    DebuffButton* button = grid->AddChild(std::move(made));
    debuffButtons_.emplace_back(button);
    button->Init(std::move(config));
}

void LevelOption::SelectDebuff(std::shared_ptr<LevelDebuffConfig> config) {
    if (!config) return;
    std::vector<ContainDebuffButton*> slots = Slots();
    // All slots are checked for the debuff before one is filled. With slot 1 empty and the debuff
    // in slot 2, a single pass would put it in both.
    for (ContainDebuffButton* slot : slots)
        if (slot->config == config) return;
    for (ContainDebuffButton* slot : slots)
        if (!slot->config) {
            slot->Init(config);
            return;
        }
}

void LevelOption::SetDebuffInformation(std::shared_ptr<LevelDebuffConfig> config) {
    auto* label = GetNodeAs<eng::Label>("%DebuffInformationLabel");
    if (label && config) label->SetText(config->describe);
}

void LevelOption::ReadyButtonPressed() {
    auto* battle = BattleManager::Find(GetTree());
    auto* global = Global::Find(GetTree());
    // Before any Init there is no level to start.
    if (!battle || !global || !currentLevel) return;
    battle->currentBattleConfig = currentLevel;
    // A difficulty left pressed from another level may be locked on this one: it starts at 1.
    int difficult = 0;
    for (int d = 1; d <= 3 && !difficult; ++d)
        if (eng::BaseButton* b = DifficultButton(d); b && b->IsPressed()) difficult = d;
    // With no button pressed, difficult is still 0, DifficultButton(0) gives null and the same
    // fallback applies. With 3 pressed but locked, button 1 is pressed instead and the battle gets
    // 1.
    if (eng::BaseButton* b = DifficultButton(difficult); !b || b->IsDisabled()) {
        difficult = 1;
        if (eng::BaseButton* first = DifficultButton(1)) first->SetPressedNoSignal(true);
    }
    battle->battleDifficult = difficult;
    // The list may still hold the debuffs of an earlier start; without the clear they would add
    // up.
    battle->debuff.clear();
    for (ContainDebuffButton* slot : Slots())
        if (slot->config && !slot->IsDisabled()) battle->debuff.push_back(slot->config);
    // A missing battle screen says so in one line and leaves the player here.
    global->SceneChange(eng::ResourceLoader::LoadScene(kBattleScene));
}

}  // namespace game
