#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/core/Signal.h"
#include "engine/physics/Area2D.h"
#include "game/Core/CharacterTypes.h"
#include "game/Script/Component/Component.h"

namespace game {

/// A zombie's eating: once its eat state switches it on, it takes the prey in its mouth and bites
/// it at `dps` hit points per second of the owner's animation time.
class DpsEatComponent : public Component {
    ENG_CLASS(DpsEatComponent, Component)
public:
    static constexpr const char* kChompSound = "Assets/Audio/Effect/Zombie/Chomp/Chomp";
    static constexpr const char* kGulpSound = "Assets/Audio/Effect/Zombie/Gulp/Gulp.ogg";
    /// Seconds between bite sounds, in game time.
    static constexpr double kBiteInterval = 0.75;

    DpsEatComponent() : Component("DpsEatComponent") {}

    bool alive = false;
    /// Eats a laddered plant instead of climbing it.
    bool checkLadder = false;
    /// The mouth.
    eng::Weak<eng::Area2D> collectionArea;
    /// The prey being eaten.
    eng::Weak<BattleCharacter> eatCharacter;
    double dps = 100.0;
    /// Time to the next bite sound.
    double timer = 0.0;

    /// The prey died of a bite.
    eng::Signal<> EatOver;

    /// The prey the mouth would take now, or none.
    BattleCharacter* EatCharacterGet();
    BattleCharacter* EatCharacterGetFromArea(eng::Area2D* area);
    /// Whether the owner should be eating rather than walking.
    bool CheckEat(eng::Area2D* area);
    /// One bite's damage to the prey.
    void Eat(double num);

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    /// The characters of the areas overlapping area, one per area, in the area's order (a list
    /// shared by all mouths: good until the next check of any mouth).
    const std::vector<BattleCharacter*>& Overlapping(eng::Area2D* area);
    /// Not invincible, in the owner's lane and of another camp.
    bool Edible(const BattleCharacter* owner, const BattleCharacter* c) const;

    std::shared_ptr<eng::AudioStream> chomp_;
    std::shared_ptr<eng::AudioStream> gulp_;
};

}  // namespace game
