#pragma once
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/resource/Resource.h"

namespace game {

/// Designer data for one body part a character can shed ("Arm", "Head" ...).
class BreakPartConfig : public eng::Resource {
    ENG_CLASS(BreakPartConfig, eng::Resource)
public:
    /// DROP: the part falls, bounces and fades.
    enum class ANIMETYPE { DROP = 0 };
    ENG_MEMBER_ENUM(ANIMETYPE, DROP)

    std::string name = "Default";
    ANIMETYPE anime = ANIMETYPE::DROP;
    /// Data path of the part's picture; empty for none.
    std::string texture;
};

}  // namespace game
