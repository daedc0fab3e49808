#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "game/Prefab/Map/MapLevelThing.h"
#include "game/Resource/Battle/BattleConfig.h"

namespace game {

/// A level on the adventure map: it shows once the level before it in the chain is won, then shows
/// the mark of the highest difficulty won once it is won itself. Pressing it asks for the level
/// option panel through `choose`.
class MapLevelButton : public MapLevelThing {
    ENG_CLASS(MapLevelButton, MapLevelThing)
public:
    /// The caption of both labels.
    std::string levelShow = "1";
    std::shared_ptr<BattleConfig> level;
    eng::Weak<eng::CanvasItem> difficult1FinishNode;
    eng::Weak<eng::CanvasItem> difficult2FinishNode;
    eng::Weak<eng::CanvasItem> difficult3FinishNode;

    /// Wired to its button.
    void Choose();
    void MouseEntered();
    void MouseExited();

    eng::Signal<std::shared_ptr<BattleConfig>> choose;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void SetBright(double strength);
};

}  // namespace game
