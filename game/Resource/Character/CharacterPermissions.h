#pragma once
#include "engine/core/ClassDB.h"

namespace game {

/// What may be done to a character. The record gives them and the live instance copies them, so
/// both hold this one struct and register it with RegisterPermissions.
struct CharacterPermissions {
    bool canControl = true;
    bool canCharm = true;
    bool canButter = true;
    bool canFraze = true;
    bool canSpeedDown = true;
    bool canMove = false;
    bool canCover = true;
    bool canRecordNum = true;
    bool canAsh = true;
};

/// Registers the permission flags as properties of a class that holds them.
template <typename T>
void RegisterPermissions(eng::ClassBuilder<T>& c) {
    static_assert(std::is_base_of_v<CharacterPermissions, T>);
    ENG_PROP(canControl);
    ENG_PROP(canCharm);
    ENG_PROP(canButter);
    ENG_PROP(canFraze);
    ENG_PROP(canSpeedDown);
    ENG_PROP(canMove);
    ENG_PROP(canCover);
    ENG_PROP(canRecordNum);
    ENG_PROP(canAsh);
}

}  // namespace game
