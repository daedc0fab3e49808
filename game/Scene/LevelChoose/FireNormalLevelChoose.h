#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node2D.h"
#include "game/Resource/LevelChoose/LevelChooseConfig.h"

namespace eng {
class AnimationPlayer;
class CanvasItem;
}  // namespace eng

namespace game {

class LevelOption;

/// The level chooser: a carousel of one level at a time with the mark of the highest difficulty
/// cleared, a count of levels cleared, the number of players, and the level option panel that
/// leads into the battle.
class FireNormalLevelChoose : public eng::Node2D {
    ENG_CLASS(FireNormalLevelChoose, eng::Node2D)
public:
    static constexpr const char* kMusic = "Assets/Audio/BGM/ZenGarden.ogg";

    std::vector<std::shared_ptr<LevelChooseConfig>> levelList;
    int index = 0;

    // Wired in the screen.
    void BackButtonPressed();
    void LeftButtonPressed();
    void RightButtonPressed();
    void LevelButtonPressed();
    void OptionButtonPressed();
    void P1TextureButtonPressed();
    void P2TextureButtonPressed();
    void P3TextureButtonPressed();

    /// The level button and its marks show the level at `index`.
    void LevelRefresh();
    /// The same on the copies that the slide animation moves.
    void LevelRefreshAnime();
    void CupLabelSet(int num);

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void Refresh(const char* buttonName, const char* suffix);
    void Slide(const char* animation, int step);
    void SetPlayerNum(int num);
    eng::AnimationPlayer* Player() const;
    bool Animating() const;
    eng::CanvasItem* Part(const std::string& name) const;
};

}  // namespace game
