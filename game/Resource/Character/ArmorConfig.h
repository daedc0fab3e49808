#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/core/EnumInfo.h"
#include "engine/resource/Resource.h"

namespace game {

/// Designer data for one armour piece a character wears.
///
/// Break points: after a hit the stage becomes i - 1 for the first threshold i (searched after the
/// current stage) that lies below the remaining hit points, so a stage is reached only while a later
/// threshold exists below the hit points. List thresholds from highest to lowest, and end the list
/// with 0 when the last stage must be reached before the piece breaks.
class ArmorConfig : public eng::Resource {
    ENG_CLASS(ArmorConfig, eng::Resource)
public:
    /// BODY pieces (worn on body or head) absorb after the FRONT ones (held in front of the body),
    /// which take ordinary hits first and let some special shots pass.
    enum class ARMORTYPE { BODY = 0, FRONT = 1 };
    ENG_MEMBER_ENUM(ARMORTYPE, BODY, FRONT)

    std::string name = "Default";
    ARMORTYPE type = ARMORTYPE::BODY;
    double initHp = 370.0;
    std::vector<double> breakPoint;
    /// Played when the piece is hit, one voice per piece name across the field.
    std::shared_ptr<eng::AudioStream> hitAudioStream;
    static constexpr double kMaxHurtDefault = 100000000.0;
    double maxHurt = kMaxHurtDefault;
    /// Kept with the data; nothing reads it.
    bool penetrateDefend = false;
};

}  // namespace game
