/*
 * Runs a carousel over `levelList`, where `index` is the one piece of state that the arrows change
 * and the drawing reads. The arrow handlers go through `Slide`, which draws the level being left
 * on a set of copies, starts the animation, then moves `index` and redraws the real button.
 * `Refresh` does the drawing for both sets, taking the picture from the list entry and the
 * difficulty mark from the save. The level button passes the entry's battle to the option panel
 * and hides the carousel, and the back button undoes this before it leaves the screen.
 */
#include "game/Scene/LevelChoose/FireNormalLevelChoose.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/AudioManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Core/LevelRecord.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Script/Button/ButtonSound.h"

namespace game {

ENG_REGISTER(FireNormalLevelChoose, "FireNormalLevelChoose") {
    ENG_PROP(levelList);
    ENG_PROP(index);
    ENG_METHOD(BackButtonPressed);
    ENG_METHOD(LeftButtonPressed);
    ENG_METHOD(RightButtonPressed);
    ENG_METHOD(LevelButtonPressed);
    ENG_METHOD(OptionButtonPressed);
    ENG_METHOD(P1TextureButtonPressed);
    ENG_METHOD(P2TextureButtonPressed);
    ENG_METHOD(P3TextureButtonPressed);
    ENG_METHOD(LevelRefresh);
    ENG_METHOD(LevelRefreshAnime);
    ENG_METHOD(CupLabelSet);
}

void FireNormalLevelChoose::OnReady() {
    eng::Node2D::OnReady();
    if (auto* audio = AudioManager::Instance())
        if (auto music = eng::AudioStream::Load(kMusic, true)) audio->AudioPlay(music, "Music", 0.0, false);
    // The label gets a valid "0/size" text first; the real count replaces it once the save has
    // been read.
    CupLabelSet(0);
    const Global* global = Global::Find(GetTree());
    // Without the global node the screen falls back to one player, so button 1 shows as pressed.
    const int players = global ? global->playerNum : 1;
    for (int n = 1; n <= 3; ++n)
        if (auto* b = GetNodeAs<eng::BaseButton>("%P" + std::to_string(n) + "TextureButton"))
            b->SetPressedNoSignal(n == players);
    // Null entries and entries without a battle are not counted here but still belong to the
    // total: with 10 entries and 3 of them cleared on "Normal" the label reads "3/10".
    int cleared = 0;
    if (auto* save = GameSaveManager::Find(GetTree()))
        for (const auto& entry : levelList)
            if (entry && entry->battle && LevelFlag(save->GetSaveLevel(entry->battle->saveKey), "Normal"))
                ++cleared;
    CupLabelSet(cleared);
    CallDeferred([this] { LevelRefresh(); });
}

eng::CanvasItem* FireNormalLevelChoose::Part(const std::string& name) const {
    return GetNodeAs<eng::CanvasItem>("%" + name);
}

eng::AnimationPlayer* FireNormalLevelChoose::Player() const {
    return GetNodeAs<eng::AnimationPlayer>("%AnimationPlayer");
}

bool FireNormalLevelChoose::Animating() const {
    const eng::AnimationPlayer* player = Player();
    return player && player->IsPlaying();
}

void FireNormalLevelChoose::Process(double) {
    eng::CanvasItem* left = Part("LeftButton");
    eng::CanvasItem* right = Part("RightButton");
    const bool still = !Animating();
    // The size is cast before the subtraction, so an empty list gives -1 instead of wrapping
    // round, and both arrows stay hidden at index 0.
    const int last = static_cast<int>(levelList.size()) - 1;
    if (left) left->SetVisible(still && index > 0);
    if (right) right->SetVisible(still && index < last);
}

// `suffix` picks the set of marks: difficulty 2 is "Difficult2FinishTextureRect" on the real
// button and "Difficult2FinishTextureRectAnime" on the copy. An index out of range or a null entry
// clears the picture.
void FireNormalLevelChoose::Refresh(const char* buttonName, const char* suffix) {
    const bool shown = index >= 0 && index < static_cast<int>(levelList.size()) && levelList[index];
    const auto& entry = shown ? levelList[index] : nullptr;
    if (auto* button = GetNodeAs<eng::TextureButton>(std::string("%") + buttonName))
        button->SetTextureNormal(entry ? entry->image : "");
    eng::CanvasItem* marks[3];
    for (int d = 1; d <= 3; ++d) {
        marks[d - 1] = Part("Difficult" + std::to_string(d) + "FinishTextureRect" + suffix);
        // All three marks are hidden before any return below, so a level without a save record
        // does not keep the marks of the level shown before it.
        if (marks[d - 1]) marks[d - 1]->Hide();
    }
    auto* save = GameSaveManager::Find(GetTree());
    if (!entry || !entry->battle || !save) return;
    // Difficulties count from 1 and the array from 0: a highest of 3 shows `marks[2]`, and 0 shows
    // nothing.
    if (int highest = HighestDifficulty(save->GetSaveLevel(entry->battle->saveKey)); highest > 0)
        if (eng::CanvasItem* mark = marks[highest - 1]) mark->Show();
}

void FireNormalLevelChoose::LevelRefresh() {
    Refresh("LevelButton", "");
}

void FireNormalLevelChoose::LevelRefreshAnime() {
    Refresh("LevelButtonAnime", "Anime");
}

void FireNormalLevelChoose::CupLabelSet(int num) {
    if (auto* label = GetNodeAs<eng::Label>("%CupLabel"))
        label->SetText(std::to_string(num) + "/" + std::to_string(levelList.size()));
}

// `step` is -1 or 1. The click sounds even when the move is refused: at index 0 a step of -1 gives
// -1 and returns before anything is drawn.
void FireNormalLevelChoose::Slide(const char* animation, int step) {
    PlayButtonSound();
    // There is no level beyond either end of the list.
    const int next = index + step;
    if (next < 0 || next >= static_cast<int>(levelList.size())) return;
    // The copies must be drawn while `index` still names the old level; after the change below
    // they would show the new one, and the slide would have nothing to carry away.
    LevelRefreshAnime();
    if (eng::AnimationPlayer* player = Player()) player->Play(animation);
    index = next;
    LevelRefresh();
}

void FireNormalLevelChoose::LeftButtonPressed() {
    Slide("Left", -1);
}

void FireNormalLevelChoose::RightButtonPressed() {
    Slide("Right", 1);
}

void FireNormalLevelChoose::LevelButtonPressed() {
    PlayButtonSound();
    // A press during a slide is ignored, since `index` already names the next level while the old
    // picture is still moving.
    if (Animating() || index < 0 || index >= static_cast<int>(levelList.size())) return;
    const auto& entry = levelList[index];
    auto* option = GetNodeAs<LevelOption>("%LevelOption");
    if (!entry || !entry->battle || !option) return;
    // The panel receives its battle before it is shown, and difficulty 1 is pressed last, once the
    // panel is filled and visible.
    option->Init(entry->battle);
    option->Show();
    if (eng::CanvasItem* carousel = Part("LevelChooseNode")) carousel->Hide();
    if (eng::BaseButton* first = option->DifficultButton(1)) first->SetPressed(true);
}

void FireNormalLevelChoose::OptionButtonPressed() {
    PlayButtonSound();
    if (eng::CanvasItem* carousel = Part("LevelChooseNode")) carousel->Hide();
    if (eng::CanvasItem* panel = Part("OptionNode")) panel->Show();
}

void FireNormalLevelChoose::BackButtonPressed() {
    eng::CanvasItem* carousel = Part("LevelChooseNode");
    eng::CanvasItem* panel = Part("OptionNode");
    eng::CanvasItem* option = Part("LevelOption");
    // A visible carousel means that no panel covers it, so back leaves for the main menu.
    // Otherwise back closes whichever panel is open and returns to the carousel.
    if (carousel && carousel->IsVisible()) {
        if (auto* global = Global::Find(GetTree()))
            global->SceneChange(eng::ResourceLoader::LoadScene(Global::kMainMenu));
        return;
    }
    if (panel && panel->IsVisible()) panel->Hide();
    if (option && option->IsVisible()) option->Hide();
    if (carousel) carousel->Show();
}

void FireNormalLevelChoose::SetPlayerNum(int num) {
    PlayButtonSound();
    // The choice is kept in the global node, from which `OnReady` reads it to press the matching
    // button.
    if (auto* global = Global::Find(GetTree())) global->playerNum = num;
}

void FireNormalLevelChoose::P1TextureButtonPressed() {
    SetPlayerNum(1);
}
void FireNormalLevelChoose::P2TextureButtonPressed() {
    SetPlayerNum(2);
}
void FireNormalLevelChoose::P3TextureButtonPressed() {
    SetPlayerNum(3);
}

}  // namespace game
