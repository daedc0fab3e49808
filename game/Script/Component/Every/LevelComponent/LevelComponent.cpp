/*
 * Reads a plant's level table, applies the entries of the current level to the plant, and runs the
 * panel that sells level-ups and evolutions for sun. OnReady finds the panel's nodes, reads the
 * table, clamps the starting level and collects the unlocked evolutions; later level changes only
 * store the number and leave the work to one deferred LevelRefresh. Process updates what is
 * affordable every frame and, while the table is open, turns input actions into the same calls the
 * buttons make. LevelUpPrice and Offered decide what can be bought and for how much, both for the
 * display and for the purchase.
 */
#include "game/Script/Component/Every/LevelComponent/LevelComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Script/Character/BattlePlant.h"

namespace game {

ENG_REGISTER(game::LevelComponent, "LevelComponent") {
    ENG_PROP(configFile);
    ENG_PROP(levelSetKey);
    ENG_PROP(currentLevel);
    ENG_PROP(levelConfig);
    ENG_PROP(maxLevel);
    ENG_PROP(canEvolution);
    ENG_PROP(evolutionNum);
    ENG_METHOD(LevelSet);
    ENG_METHOD(LevelAdd);
    ENG_METHOD(LevelDown);
    ENG_METHOD(LevelRefresh);
    ENG_METHOD(OpenLevelTable);
    ENG_METHOD(CloseLevelTable);
    ENG_METHOD(IsTableOpen);
    ENG_METHOD(LevelUpButtonPressed);
    ENG_METHOD(EvolutionButton1Pressed);
    ENG_METHOD(EvolutionButton2Pressed);
    ENG_METHOD(EvolutionButton3Pressed);
}

namespace {

// Measured in canvas units from the table's origin, not from its edges.
constexpr double kCloseDistance = 100.0;
// "#505050"
constexpr eng::Color kUnaffordable{80.0 / 255.0, 80.0 / 255.0, 80.0 / 255.0, 1.0};

// Whole sun price from a table entry; none when the entry is not a number.
std::optional<int> Price(const eng::Value& v) {
    if (!v.IsNumber()) return std::nullopt;
    double d = v.AsReal();
    if (!std::isfinite(d)) return std::nullopt;
    // Clamped before the cast, because converting a double outside the range of int is undefined:
    // -5 becomes 0, 49.9 becomes 49 and 1e12 becomes the largest int.
    return static_cast<int>(std::clamp(d, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

// A node that is absent or of another type gives an empty handle, so the panel may lack parts; the
// code below tests Get() before using one.
template <typename T>
eng::Weak<T> Unique(eng::Node* self, const std::string& name) {
    return dynamic_cast<T*>(self->GetNodeOrNull("%" + name));
}

// The first place carries no number in its node names: place 1 looks for "EvolutionButton", place
// 2 for "EvolutionButton2".
std::string Suffix(int place) {
    return place == 1 ? "" : std::to_string(place);
}

}  // namespace

// Runs on the new plant and touches nothing of this component, which goes with the old plant. (A
// member, not a free function: clang 14's coverage instrumentation cannot build free coroutines.)
eng::Task LevelComponent::RestoreAfter(eng::Node* node, double seconds) {
    co_await eng::Wait(seconds);
    // Ends the Always mode that EvolutionPressed gives the new plant.
    node->SetProcessMode(eng::ProcessMode::Inherit);
}

void LevelComponent::OnReady() {
    Component::OnReady();
    if (BattleCharacter* owner = Owner()) owner->levelComponent = this;
    levelUpSound_ = eng::AudioStream::Load(kLevelUpSound);
    FindPanel();
    // Has to come before Clamp, which limits to the maxLevel found here: a scene level of 5 with
    // columns of three entries starts at 3.
    ReadTable();
    currentLevel = Clamp(currentLevel);
    // Deferred, so the refresh finds the evolutions that FindEvolutions collects below.
    ScheduleRefresh();
    FindEvolutions();
    if (eng::BaseButton* toggle = toggle_.Get()) toggle->pressed.Connect(this, [this] { OpenLevelTable(); });
    // k is captured by value, so each button keeps its own place number after the loop has ended.
    for (int k = 1; k <= kPlaces; ++k)
        if (eng::BaseButton* button = places_[k - 1].button.Get())
            button->pressed.Connect(this, [this, k] { EvolutionPressed(k); });
    if (eng::BaseButton* up = levelUpButton_.Get())
        up->pressed.Connect(this, [this] { LevelUpButtonPressed(); });
    if (eng::Control* table = table_.Get()) table->SetVisible(toggle_.Get() && toggle_->IsPressed());
}

void LevelComponent::FindPanel() {
    levelLabel_ = Unique<eng::Label>(this, "LevelLabel");
    toggle_ = Unique<eng::BaseButton>(this, "Button");
    table_ = Unique<eng::Control>(this, "LevelTable");
    levelUpButton_ = Unique<eng::BaseButton>(this, "LevelUpButton");
    levelUpSunLabel_ = Unique<eng::Label>(this, "LevelUpSunLabel");
    for (int k = 1; k <= kPlaces; ++k) {
        Place& p = places_[k - 1];
        p.button = Unique<eng::BaseButton>(this, "EvolutionButton" + Suffix(k));
        p.sunLabel = Unique<eng::Label>(this, "EvolutionSunLabel" + Suffix(k));
        p.card = Unique<eng::CanvasItem>(this, "CardLayoutTexture" + Suffix(k));
        p.character = Unique<eng::TextureRect>(this, "CharacterTexture" + Suffix(k));
    }
}

// The results are reset first, so an early return leaves a plant with one level and no prices.
void LevelComponent::ReadTable() {
    maxLevel = 1;
    levelConfig = nullptr;
    levelUpSun_ = nullptr;
    if (configFile.empty()) {
        eng::LogLine("LevelComponent '" + GetPath() +
                     "': field 'configFile' is empty; the plant keeps one level");
        return;
    }
    levelConfig = eng::ResourceLoader::LoadJson(configFile).AsDict();
    if (!levelConfig) {
        eng::LogLine(configFile +
                     ": the level table is missing or not a JSON object; the plant keeps one level");
        return;
    }
    for (const auto& set : levelSetKey) {
        if (!set) continue;
        const eng::Value* column = levelConfig->Find(set->key);
        if (!column || !column->IsArray()) {
            eng::LogLine(configFile + ": key '" + set->key + "' is missing or not a list");
            continue;
        }
        // The longest column sets the number of levels, counted up to 100: columns of 3 and 5
        // entries give maxLevel 5. The price list has no part in this.
        maxLevel = std::max(maxLevel, static_cast<int>(std::min<size_t>(column->Size(), 100)));
    }
    if (const eng::Value* up = levelConfig->Find("LevelUpSun"); up && up->IsArray())
        levelUpSun_ = up->AsArray();
    else if (maxLevel > 1)
        eng::LogLine(configFile +
                     ": key 'LevelUpSun' is missing or not a list; the plant cannot be levelled up");
}

// Fills two lists: evolutionId takes every unlocked book, evolutions_ only those that also have a
// packet and prices. The first list fixes the places, so an incomplete evolution leaves a gap
// instead of moving the others up: with books 0 and 2 unlocked and no packet for 0, place 1 stays
// hidden and book 2 keeps place 2.
void LevelComponent::FindEvolutions() {
    canEvolution = false;
    evolutionNum = 0;
    evolutionId.clear();
    evolutions_.clear();
    if (!levelConfig) return;
    const eng::Value* books = levelConfig->Find("EvolutionBook");
    if (!books || !books->IsArray()) return;
    const eng::Value* packets = levelConfig->Find("EvolutionPacket");
    const eng::Value* prices = levelConfig->Find("EvolutionSun");
    if (packets && !packets->IsArray()) {
        eng::LogLine(configFile + ": key 'EvolutionPacket' is not a list");
        packets = nullptr;
    }
    if (packets && (!prices || !prices->IsArray())) {
        eng::LogLine(configFile + ": key 'EvolutionSun' is missing or not a list; no evolution is offered");
        return;
    }
    GameSaveManager* save = GameSaveManager::Find(GetTree());
    eng::DictPtr unlocked = save ? save->GetSaveEvolution() : nullptr;
    if (!unlocked) return;
    for (size_t i = 0; i < books->Size(); ++i) {
        const eng::Value& book = books->At(i);
        if (!book.IsString()) continue;
        const eng::Value* open = unlocked->Find(book.AsString());
        if (!open || !open->AsBool()) continue;
        ++evolutionNum;
        evolutionId.push_back(static_cast<int>(i));
        canEvolution = true;
        // Without a packet list the unlocked books are still counted, but none gets an entry that
        // Offered could return.
        if (!packets) continue;
        // Loaded now, so a place is offered only with a packet that can be planted and priced.
        const eng::Value& path = packets->At(i);
        // prices is known to be a list here, because a packet list without one has already
        // returned above.
        const eng::Value& price = prices->At(i);
        std::shared_ptr<PacketConfig> packet;
        if (path.IsString() && !path.AsString().empty())
            packet = eng::ResourceLoader::Load<PacketConfig>(path.AsString());
        if (!packet || !price.IsArray()) {
            eng::LogLine(configFile + ": evolution " + std::to_string(i) + " ('" + book.AsString() +
                         "') lacks its packet or its prices; it is not offered");
            continue;
        }
        evolutions_.push_back({static_cast<int>(i), packet, price.AsArray()});
    }
}

// The wide parameter lets LevelAdd and LevelDown compute in 64 bits, so a huge step ends at a
// limit instead of overflowing int. ReadTable never leaves maxLevel below 1, which keeps the range
// valid.
int LevelComponent::Clamp(long long level) const {
    return static_cast<int>(std::clamp<long long>(level, 1, maxLevel));
}

// Merges several changes into one refresh: three LevelAdd(1) calls in a row lead to a single
// LevelRefresh at the final level. The flag is cleared before the refresh runs, so a change made
// during it can schedule another.
void LevelComponent::ScheduleRefresh() {
    if (refreshPending_) return;
    refreshPending_ = true;
    CallDeferred([this] {
        refreshPending_ = false;
        LevelRefresh();
    });
}

// Silent, unlike LevelAdd, which makes it fit for handing a level to a plant that has just
// evolved.
void LevelComponent::LevelSet(int level) {
    currentLevel = Clamp(level);
    ScheduleRefresh();
}

void LevelComponent::LevelAdd(int num) {
    if (levelUpSound_)
        if (AudioManager* audio = AudioManager::Instance()) audio->AudioPlay(levelUpSound_, "Sfx");
    currentLevel = Clamp(static_cast<long long>(currentLevel) + num);
    ScheduleRefresh();
}

void LevelComponent::LevelDown(int num) {
    currentLevel = Clamp(static_cast<long long>(currentLevel) - num);
    ScheduleRefresh();
}

// Works from currentLevel alone and does not change it, so it can be repeated at will;
// CloseLevelTable also calls it directly. The owner's properties are written only when a table was
// read, while the panel is updated in either case.
void LevelComponent::LevelRefresh() {
    BattleCharacter* owner = Owner();
    if (owner && levelConfig) {
        for (const auto& set : levelSetKey) {
            if (!set) continue;
            const eng::Value* column = levelConfig->Find(set->key);
            // A short column leaves its property alone above its length.
            if (!column || !column->IsArray() || static_cast<size_t>(currentLevel) > column->Size()) continue;
            owner->Set(set->keySet, column->At(static_cast<size_t>(currentLevel - 1)));
        }
    }
    for (int k = 1; k <= kPlaces; ++k) {
        Place& p = places_[k - 1];
        int price = 0;
        const Evolution* evolution = Offered(k, &price);
        // A place is visible only while Offered returns an evolution for it, and EvolutionUsable
        // relies on that visibility.
        if (eng::BaseButton* button = p.button.Get()) button->SetVisible(evolution != nullptr);
        if (eng::Label* label = p.sunLabel.Get()) label->SetText(evolution ? std::to_string(price) : "Max");
        if (eng::TextureRect* picture = p.character.Get(); picture && evolution)
            if (const std::string& path = evolution->packet->characterTexture; !path.empty())
                picture->SetTexturePath(path);
    }
    eng::BaseButton* up = levelUpButton_.Get();
    eng::Label* label = levelLabel_.Get();
    bool top = currentLevel >= maxLevel;
    if (!top) {
        std::optional<int> price = LevelUpPrice();
        if (eng::Label* sun = levelUpSunLabel_.Get()) sun->SetText(price ? std::to_string(*price) : "");
        if (up) up->Show();
        if (label) label->SetText("Lv:" + std::to_string(currentLevel));
    } else {
        if (up) up->Hide();
        if (label) label->SetText("Lv:Max");
    }
    // Written on every refresh, so canCover is true while a further level exists and turns false
    // at the top.
    if (owner && owner->instance) owner->instance->canCover = !top;
}

// The entry at currentLevel - 1 pays for the next level. With prices 50 and 100 and a maxLevel of
// 4, level 1 gives 50, level 2 gives 100, and level 3 gives none although it is not the top.
std::optional<int> LevelComponent::LevelUpPrice() const {
    if (currentLevel >= maxLevel || !levelUpSun_) return std::nullopt;
    size_t i = static_cast<size_t>(currentLevel - 1);
    if (i >= levelUpSun_->size()) return std::nullopt;
    return Price((*levelUpSun_)[i]);
}

// Outside a battle this is 0, so anything with a price above zero counts as unaffordable.
int LevelComponent::Sun() const {
    BattleManager* battle = Battle();
    return battle ? battle->GetSun() : 0;
}

// The visible button is part of the condition, so the input action cannot buy a level that the
// panel does not show.
bool LevelComponent::LevelUpUsable() const {
    eng::BaseButton* up = levelUpButton_.Get();
    if (!up || !up->IsVisible()) return false;
    std::optional<int> price = LevelUpPrice();
    return price && Sun() >= *price;
}

// Goes from the place to a table index through evolutionId, then searches evolutions_ for that
// index: with evolutionId {0, 2}, place 2 means index 2. A price list too short for the current
// level also means no offer. The price is written only on success, and the returned pointer is
// valid until evolutions_ is next refilled.
const LevelComponent::Evolution* LevelComponent::Offered(int place, int* price) const {
    if (place < 1 || place > evolutionNum || !canEvolution) return nullptr;
    if (static_cast<size_t>(place) > evolutionId.size()) return nullptr;
    int index = evolutionId[static_cast<size_t>(place - 1)];
    for (const Evolution& e : evolutions_) {
        if (e.index != index) continue;
        size_t at = static_cast<size_t>(currentLevel - 1);
        std::optional<int> p = at < e.prices->size() ? Price((*e.prices)[at]) : std::nullopt;
        if (!p) return nullptr;
        if (price) *price = *p;
        return &e;
    }
    return nullptr;
}

// The place must be 1 to kPlaces, since it indexes the array before anything is checked;
// EvolutionPressed tests the range first.
bool LevelComponent::EvolutionUsable(int place) const {
    eng::BaseButton* button = places_[static_cast<size_t>(place - 1)].button.Get();
    if (!button || !button->IsVisible()) return false;
    int price = 0;
    return Offered(place, &price) && Sun() >= price;
}

bool LevelComponent::IsTableOpen() const {
    eng::Control* table = table_.Get();
    return table && table->IsVisible();
}

// Follows the toggle instead of forcing the table open, so the same call hides it once the toggle
// is released.
void LevelComponent::OpenLevelTable() {
    eng::BaseButton* toggle = toggle_.Get();
    if (eng::Control* table = table_.Get()) table->SetVisible(toggle && toggle->IsPressed());
}

void LevelComponent::CloseLevelTable() {
    // Released without a signal, so closing does not set off the toggle's own handler.
    if (eng::BaseButton* toggle = toggle_.Get()) toggle->SetPressedNoSignal(false);
    if (eng::Control* table = table_.Get()) table->Hide();
    LevelRefresh();
}

void LevelComponent::LevelUpButtonPressed() {
    // Judged now, not by last frame's button state: the sun may have gone since.
    if (!LevelUpUsable()) return;
    // Can be dereferenced because LevelUpUsable has just found a price for this same level.
    int price = *LevelUpPrice();
    BattleCharacter* owner = Owner();
    BattleManager* battle = Battle();
    if (!owner || !battle) return;
    // What is paid accumulates on the plant: levels bought for 50 and 100 add 150 to sunRecycle,
    // and an evolution carries the sum on.
    owner->sunRecycle += price;
    battle->UseSun(price);
    LevelAdd(1);
}

// Replaces the plant by its evolution in the same grid cell. The new plant is made first, then
// paid for, then given the old one's sunRecycle, level and death settings; the old plant is
// destroyed last, as its values are read until then.
void LevelComponent::EvolutionPressed(int place) {
    if (place < 1 || place > kPlaces || !EvolutionUsable(place)) return;
    int price = 0;
    const Evolution* evolution = Offered(place, &price);
    auto* owner = dynamic_cast<BattlePlant*>(Owner());
    BattleManager* battle = Battle();
    BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
    if (!evolution || !owner || !control) return;
    // This copy holds the packet for the whole call, independently of the entry in evolutions_.
    std::shared_ptr<PacketConfig> packet = evolution->packet;
    // Planted before paying: nothing is paid for a plant that could not be planted.
    BattleCharacter* made = control->Plant(packet, owner->gridPos);
    if (!made) return;
    battle->UseSun(price);
    // The earlier spending moves over with the new price: 150 on the old plant and an evolution
    // for 200 give 350.
    made->sunRecycle = owner->sunRecycle + price;
    if (auto* levels = dynamic_cast<LevelComponent*>(made->levelComponent.Get())) {
        // The new plant clamps the level to its own table, so level 3 becomes 2 where only two
        // levels exist.
        levels->LevelSet(currentLevel);
        levels->OpenLevelTable();
    }
    // Evolving is not the old plant's death: the battle is not lost and its carrier stays, now
    // under the new plant.
    if (owner->dieGameOver) made->dieGameOver = true;
    if (auto* plant = dynamic_cast<BattlePlant*>(made); plant && plant->dieDestroyCarray)
        plant->dieDestroyCarrayTarget = owner->dieDestroyCarrayTarget;
    // Changed only after dieGameOver has been read for the new plant, and before the deferred
    // Destroy can run.
    owner->dieGameOver = false;
    owner->dieDestroyCarray = false;
    // Deferred because this component belongs to the plant being destroyed and its code is still
    // running, possibly from within Process.
    owner->CallDeferred([owner] { owner->Destroy(); });
    // The new plant stays in Always mode for 0.1 seconds, until RestoreAfter sets it back to
    // Inherit.
    made->SetProcessMode(eng::ProcessMode::Always);
    made->StartTask(RestoreAfter(made, 0.1));
}

void LevelComponent::Process(double) {
    eng::Control* table = table_.Get();
    bool open = table && table->IsVisible();
    if (open && GetTree()) {
        // The pointer arrives in view coordinates and is converted, so that it can be compared
        // with the table's global origin.
        eng::Vec2 pointer = eng::Canvas::ViewToCanvas(table, eng::Input::Get().GetPointerPosition());
        eng::Vec2 origin = table->GetGlobalTransform().origin;
        // An offset of (60, 80) is exactly 100 long and keeps the table open; (80, 80) is about
        // 113 and closes it.
        if ((pointer - origin).Length() > kCloseDistance) {
            CloseLevelTable();
            // Keeps the input actions below from buying anything in the frame that closes the
            // table.
            open = false;
        }
    }
    if (eng::Label* label = levelLabel_.Get()) label->SetVisible(maxLevel > 1);
    int sun = Sun();
    if (eng::BaseButton* up = levelUpButton_.Get()) {
        std::optional<int> price = LevelUpPrice();
        // Sun equal to the price is enough, the same rule as in LevelUpUsable: with 100 sun a
        // price of 100 leaves the button enabled.
        up->SetDisabled(currentLevel >= maxLevel || !price || sun < *price);
    }
    for (int k = 1; k <= kPlaces; ++k) {
        Place& p = places_[static_cast<size_t>(k - 1)];
        int price = 0;
        const Evolution* evolution = Offered(k, &price);
        if (eng::BaseButton* button = p.button.Get()) button->SetDisabled(!evolution || sun < price);
        if (evolution)
            if (eng::CanvasItem* card = p.card.Get())
                card->modulate = sun < price ? kUnaffordable : eng::Color{1, 1, 1, 1};
    }
    // The actions count only for a plant whose table is open, so one key press does not level up
    // the plants whose tables are closed.
    if (!open) return;
    eng::Input& input = eng::Input::Get();
    auto just = [&input](const char* action) {
        // HasAction is asked first, so an action that is not defined simply counts as not pressed.
        return input.HasAction(action) && input.IsActionJustPressed(action);
    };
    if (just("Update")) LevelUpButtonPressed();
    if (just("EvolutionRight")) EvolutionPressed(1);
    if (just("EvolutionLeft")) EvolutionPressed(2);
    if (just("EvolutionDown")) EvolutionPressed(3);
}

}  // namespace game
