#pragma once
#include <string>
#include <vector>

#include "game/Script/Character/BattleCharacter.h"

namespace game {

/// A tombstone standing in a cell: it rises from the ground, shows one of its pictures and keeps
/// its cell pointing at it. It joins only "Tombstone", is never a target and is never damaged.
class BattleTombstone : public BattleCharacter {
    ENG_CLASS(BattleTombstone, BattleCharacter)
public:
    BattleTombstone() { SetName("BattleTombstone"); }

    /// Pictures of the tombstones and of their matching mounds, index by index.
    std::vector<std::string> tombstonesSpriteList;
    std::vector<std::string> tombstoneMoundsSpriteList;

    void Init(std::shared_ptr<CharacterConfig> characterConfig) override;
    void Process(double delta) override;

protected:
    void OnReady() override;
    void JoinGroups() override { AddToGroup("Tombstone"); }
    /// Invincible for its whole life, also after its rise.
    PROCESS ModeAfterRise() const override { return PROCESS::INVINCIBLE; }

private:
    eng::Task ShowPictures();
};

}  // namespace game
