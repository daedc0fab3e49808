/*
 * Changes a sprite's offset and colour at random on two independent timers, drawing from the scene
 * tree's random generator. Outside a tree neither timer advances.
 */
#include "game/Script/Sprite/SpriteEffect.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(game::SpriteEffect, "SpriteEffect") {
    ENG_PROP(shake);
    ENG_PROP(shakeInterval);
    ENG_PROP(shakeSpread);
    ENG_PROP(modulateRandom);
    ENG_PROP(modulateRamdomInterval);
    ENG_PROP(modulateRamdomGradient);
}

void SpriteEffect::Process(double delta) {
    Sprite2D::Process(delta);
    eng::SceneTree* tree = GetTree();
    if (!tree) return;
    eng::Random& random = tree->GetRandom();
    if (shake) {
        shakeTime_ += delta;
        if (shakeTime_ > shakeInterval) {
            offset = {random.RandfRange(-shakeSpread.x, shakeSpread.x),
                      random.RandfRange(-shakeSpread.y, shakeSpread.y)};
            // Subtracting keeps the remainder: at an interval of 0.05 and frames of 0.02, the
            // third frame reaches 0.06, fires and carries 0.01 over. A long frame still fires
            // once, and the surplus is worked off on the frames that follow.
            shakeTime_ -= shakeInterval;
        }
    }
    if (modulateRandom) {
        modulateTime_ += delta;
        if (modulateTime_ > modulateRamdomInterval) {
            if (modulateRamdomGradient)
                modulate = modulateRamdomGradient->Sample(random.RandfRange(0.0, 1.0));
            modulateTime_ -= modulateRamdomInterval;
        }
    }
}

}  // namespace game
