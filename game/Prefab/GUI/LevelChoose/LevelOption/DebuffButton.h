#pragma once
#include <memory>

#include "engine/core/Signal.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "game/Script/Button/ParseImageButton.h"

namespace game {

/// One debuff on offer in the level option panel: its picture, its name in "DebuffLabel" and the
/// mark "Finish" once the debuff has been completed on the level.
class DebuffButton : public ParseImageButton {
    ENG_CLASS(DebuffButton, ParseImageButton)
public:
    static constexpr const char* kScene = "Prefab/GUI/LevelChoose/LevelOption/DebuffButton";

    std::shared_ptr<LevelDebuffConfig> config;

    void Init(std::shared_ptr<LevelDebuffConfig> debuff);
    /// Shows or hides the completed mark.
    void Finish(bool alive);
    /// Wired to the press: the click, then `choose`.
    void Choose();
    /// Wired to the pointer entering the button.
    void Enter();

    eng::Signal<std::shared_ptr<LevelDebuffConfig>> choose;
    eng::Signal<std::shared_ptr<LevelDebuffConfig>> enter;
};

}  // namespace game
