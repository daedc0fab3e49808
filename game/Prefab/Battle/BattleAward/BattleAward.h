#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Node2D.h"
#include "game/Resource/Battle/BattleAwardConfig.h"
#include "game/Resource/Battle/LevelConfig.h"

namespace eng {
class Label;
class Sprite2D;
}  // namespace eng

namespace game {

class AwardRay;
class EvolutionBook;

/// The prize of a won battle. `Init` shows it and records the win in the save at once; picking it
/// up (`Pressed`) plays the jingle, flies it to the middle of the view and, 10 s later, goes back to
/// the screen the battle was started from.
///
/// Parts by name: "AwardRay", "AwardPickupGlow", "DownArrow", "TextureSprite" (a WALLET or CUP
/// picture), "EvolutionBook", "CardLayoutTexture" with "CharacterTexture" and "ItemLabel" (a
/// PACKET card), and a button wired to `Pressed`.
class BattleAward : public eng::Node2D {
    ENG_CLASS(BattleAward, eng::Node2D)
public:
    static constexpr const char* kScene = "Prefab/Battle/BattleAward/BattleAward";
    static constexpr const char* kWinSound = "Assets/Audio/Effect/GUI/BattleWord/Win.ogg";
    /// The prize of a level whose award records name none.
    static constexpr const char* kWalletTexture = "Assets/Texture/Battle/Award/AwardWallet.png";
    /// How far from the middle of the view the award may stand.
    static constexpr eng::Vec2 kKeepWithin{400.0, 200.0};

    /// How far from the middle of the view the award is placed at most.
    static constexpr double kPlaceWithin = 525.0;

    BattleAward() : eng::Node2D("BattleAward") {}

    /// Where a won battle's award is placed: where the last target was seen (none seen: a little
    /// above the middle of the view), no further than kPlaceWithin to either side of the middle.
    static eng::Vec2 PlacePosition(eng::Vec2 lastTargetPos, eng::Vec2 viewCentre);
    /// The award a win gives, marking the level record and the unlock records as it reads them:
    /// the difficulty's award (its clear award once that difficulty was cleared), the level's
    /// first award on its first win or while that award's unlock is still missing, and the first
    /// award when the level names none. None when even that is missing.
    static std::shared_ptr<BattleAwardConfig> Choose(const LevelConfig& level, int difficulty,
                                                     eng::Dict& levelRecord, eng::Dict* packetRecord,
                                                     eng::Dict* evolutionRecord);

    std::shared_ptr<BattleAwardConfig> config;
    double time = 0.0;
    bool press = false;

    /// Shows `award` and writes the win to the current profile: the unlock, the difficulty
    /// cleared, one more clear and the chosen debuffs, then the save. None shows a plain wallet.
    void Init(std::shared_ptr<BattleAwardConfig> award);
    void Pressed();

    void Process(double delta) override;

    /// The middle of the view in world space.
    eng::Vec2 ViewCentre() const;

protected:
    void OnReady() override;

private:
    void GoBack();

    eng::Weak<AwardRay> awardRay_;
    eng::Weak<eng::Node2D> glow_, downArrow_, card_;
    eng::Weak<eng::Sprite2D> picture_, characterTexture_;
    eng::Weak<EvolutionBook> book_;
    eng::Weak<eng::Label> itemLabel_;
};

}  // namespace game
