#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Math.h"
#include "engine/resource/Resource.h"
#include "engine/scene/PackedScene.h"

namespace game {

class ProjectileEventConfig;

/// How one kind of shot looks, moves and strikes, and what it does to each character it strikes.
class ProjectileSingleConfig : public eng::Resource {
    ENG_CLASS(ProjectileSingleConfig, eng::Resource)
public:
    /// FIRE hits thaw the target (end its freezing and slowing).
    enum class TYPE { NORMAL = 0, FIRE = 1 };
    ENG_MEMBER_ENUM(TYPE, NORMAL, FIRE)
    /// Which camps the shot strikes, measured against the shot's own camp.
    enum class CHECKMODE { OTHERCAMP = 0, SELFCAMP = 1, ALLCAMP = 2 };
    ENG_MEMBER_ENUM(CHECKMODE, OTHERCAMP, SELFCAMP, ALLCAMP)

    /// Key of the shot's splash voice (one splash sound per name) and what change components match.
    std::string name = "Default";
    TYPE type = TYPE::NORMAL;
    CHECKMODE checkMode = CHECKMODE::OTHERCAMP;
    /// Data path of the shot's picture; it also sizes the shadow. Empty for none.
    std::string projectileTexture;
    /// An animated body instanced on the shot (it does not arc, spin or turn with the sprite).
    std::shared_ptr<eng::PackedScene> projectileScene;
    std::vector<std::shared_ptr<eng::PackedScene>> followScene;
    /// A pooled effect placed where the shot splashes.
    std::shared_ptr<eng::PackedScene> splashScene;
    std::shared_ptr<eng::AudioStream> splashAudio;
    /// Rolls on the ground: no shadow.
    bool onGround = false;
    std::vector<std::shared_ptr<ProjectileEventConfig>> event;
    bool bowling = false;
    double bowlingYSpeed = 200.0;
    bool missile = false;
    double missileMaxHigh = 200.0;
    bool boomerang = false;
    double boomerangTime = 1.0;
    bool track = false;
    double trackDelay = 0.1;
    bool aoe = false;
    double aoePercentage = 0.3;
    /// The splash area is (aoeSpread + (1, 1)) cells across and high.
    eng::Vec2 aoeSpread{1.0, 1.0};
    bool aoeCheckArmor = true;
    bool targeHead = false;
    bool rotate = false;
    /// Radians per second.
    double rotateScale = 0.0;
    bool penetrate = false;
    /// 0 means 1000000.
    int penetrateNum = 0;
    double penetratePercentage = 1.0;
    bool penetrateBreakFrontArmor = false;

    void OnLoaded() override;
};

}  // namespace game
