#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Node2D.h"
#include "game/Resource/Battle/BattleConfig.h"

namespace game {

class LevelOption;
class ParseImageButton;

/// The adventure map: a large picture dragged and zoomed under a camera, with the chain of level
/// buttons, decorations and the house that leads home. A level opens the level option panel over
/// the map, which then neither moves nor zooms.
class AdventureMap : public eng::Node2D {
    ENG_CLASS(AdventureMap, eng::Node2D)
public:
    static constexpr const char* kMusic = "Assets/Audio/BGM/ZenGarden.ogg";
    static constexpr const char* kHomeScene = "Scene/Home/Home";
    static constexpr double kZoomStep = 0.05;
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 1.0;
    /// The width and height of the map seen at zoom 1.
    static constexpr double kSeenWidth = 1020.0;
    static constexpr double kSeenHeight = 600.0;

    eng::Weak<LevelOption> levelOption;
    eng::Weak<ParseImageButton> backButton;
    /// Its children are the map's things.
    eng::Weak<eng::Node> levelNode;
    /// Its position is the view's top-left corner.
    eng::Weak<eng::Camera2D> camera;
    eng::Weak<eng::Node2D> edgeMarkUL;
    eng::Weak<eng::Node2D> edgeMarkDR;

    /// A drag is in progress.
    bool mousePress = false;
    /// The pointer, in view coordinates, at the last step of the drag.
    eng::Vec2 mouseSavePos{};

    void OpenLevelOption(std::shared_ptr<BattleConfig> level);
    /// Closes the panel when it shows, else leaves for the main menu.
    void CloseLevelOption();
    // Wired in the screen.
    void HomeButtonPressed();
    void HomeButtonMouseEntered();
    void HomeButtonMouseExited();

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    bool OptionShowing() const;
    void SetHouseBright(double strength);
};

}  // namespace game
