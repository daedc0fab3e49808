/*
 * Runs a map picture that the player drags and zooms under a camera, and the ways out of it: a
 * level panel, the main menu and the home scene. OnReady starts the music and connects the back
 * button and the level buttons, so a chosen level reaches OpenLevelOption through a signal.
 * Process then steps the camera in the order zoom, drag, limits, and leaves it still while the
 * panel shows. Whether the panel is visible is the state that both Process and CloseLevelOption
 * steer by.
 */
#include "game/Scene/Map/Adventure/AdventureMap.h"

#include <algorithm>

#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasGroup.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/AudioManager.h"
#include "game/Core/Global.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Prefab/Map/MapLevelButton/MapLevelButton.h"
#include "game/Script/Button/ParseImageButton.h"

namespace game {

ENG_REGISTER(AdventureMap, "AdventureMap") {
    ENG_PROP(levelOption);
    ENG_PROP(backButton);
    ENG_PROP(levelNode);
    ENG_PROP(camera);
    ENG_PROP(edgeMarkUL);
    ENG_PROP(edgeMarkDR);
    ENG_PROP(mousePress);
    ENG_PROP(mouseSavePos);
    ENG_METHOD(OpenLevelOption);
    ENG_METHOD(CloseLevelOption);
    ENG_METHOD(HomeButtonPressed);
    ENG_METHOD(HomeButtonMouseEntered);
    ENG_METHOD(HomeButtonMouseExited);
}

namespace {

/// [lo, hi], or lo when the map is too small for the range to exist.
double ClampOrLow(double v, double lo, double hi) {
    // std::clamp is undefined when hi is below lo, so that case is answered before the call.
    return hi < lo ? lo : std::clamp(v, lo, hi);
}

}  // namespace

void AdventureMap::OnReady() {
    eng::Node2D::OnReady();
    // The house's canvas group owns its material, so it brightens alone.
    if (auto* audio = AudioManager::Instance())
        if (auto music = eng::AudioStream::Load(kMusic, true)) audio->AudioPlay(music, "Music", 0.0, false);
    if (ParseImageButton* back = backButton.Get())
        back->pressed.Connect(this, [this] { CloseLevelOption(); });
    // Only direct children that are MapLevelButtons are connected; other children of the node are
    // passed over.
    if (eng::Node* things = levelNode.Get())
        for (const auto& child : things->Children())
            if (auto* button = dynamic_cast<MapLevelButton*>(child.get()))
                button->choose.Connect(
                    this, [this](std::shared_ptr<BattleConfig> level) { OpenLevelOption(level); });
}

bool AdventureMap::OptionShowing() const {
    const LevelOption* option = levelOption.Get();
    return option && option->IsVisible();
}

void AdventureMap::Process(double) {
    eng::Camera2D* cam = camera.Get();
    if (OptionShowing()) {
        // The press that opened the panel is let go over it; no drag outlives the panel.
        mousePress = false;
        return;
    }
    if (!cam) return;
    const eng::Input& input = eng::Input::Get();
    if (input.IsActionJustReleased("RollUp")) cam->zoom += eng::Vec2{kZoomStep, kZoomStep};
    if (input.IsActionJustReleased("RollDown")) cam->zoom -= eng::Vec2{kZoomStep, kZoomStep};
    if (input.IsActionJustPressed("Press")) {
        mousePress = true;
        // The drag origin is taken at the press, so the first drag step below moves the camera by
        // zero.
        mouseSavePos = input.GetPointerPosition();
    }
    if (input.IsActionJustReleased("Press")) mousePress = false;
    if (mousePress) {
        // In view coordinates, so the camera's own move does not feed back into the drag.
        const eng::Vec2 pointer = input.GetPointerPosition();
        // The camera moves against the pointer, so the picture follows it: a pointer going from x
        // 400 to 380 adds 20 to the camera's x.
        cam->position += mouseSavePos - pointer;
        mouseSavePos = pointer;
    }
    // Zoom is limited before the position because the position limits below divide by it.
    cam->zoom.x = std::clamp(cam->zoom.x, kMinZoom, kMaxZoom);
    cam->zoom.y = std::clamp(cam->zoom.y, kMinZoom, kMaxZoom);
    const eng::Node2D* ul = edgeMarkUL.Get();
    const eng::Node2D* dr = edgeMarkDR.Get();
    if (!ul || !dr) return;
    const eng::Vec2 lo = ul->position;
    const eng::Vec2 hi = dr->position;
    // The far limit leaves room for one view. With marks at x 0 and 3000, zoom 1 allows 0 to 1980,
    // while zoom 0.5 sees 2040 and allows only 0 to 960.
    cam->position.x = ClampOrLow(cam->position.x, lo.x, hi.x - kSeenWidth / cam->zoom.x);
    cam->position.y = ClampOrLow(cam->position.y, lo.y, hi.y - kSeenHeight / cam->zoom.y);
}

void AdventureMap::OpenLevelOption(std::shared_ptr<BattleConfig> level) {
    LevelOption* option = levelOption.Get();
    if (!level || !option) return;
    // The difficulty pressed before stays pressed; a locked one starts at 1 when the battle starts.
    option->Init(std::move(level));
    option->Show();
}

void AdventureMap::CloseLevelOption() {
    if (OptionShowing()) {
        levelOption.Get()->Hide();
        return;
    }
    if (auto* global = Global::Find(GetTree()))
        global->SceneChange(eng::ResourceLoader::LoadScene(Global::kMainMenu));
}

void AdventureMap::HomeButtonPressed() {
    if (auto* global = Global::Find(GetTree()))
        global->SceneChange(eng::ResourceLoader::LoadScene(kHomeScene));
}

void AdventureMap::SetHouseBright(double strength) {
    if (auto* house = GetNodeAs<eng::CanvasGroup>("%HomeCanvasGroup"))
        house->SetShaderParameter("brightStrength", eng::Value(strength));
}

void AdventureMap::HomeButtonMouseEntered() {
    SetHouseBright(0.25);
}

void AdventureMap::HomeButtonMouseExited() {
    SetHouseBright(0.0);
}

}  // namespace game
