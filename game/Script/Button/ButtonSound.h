#pragma once

namespace game {

inline constexpr const char* kButtonClickSound = "Assets/Audio/Effect/GUI/Button/ButtonClick.ogg";
inline constexpr const char* kGraveButtonSound = "Assets/Audio/Effect/GUI/Button/GraveButton.ogg";

/// Plays a GUI sound once in "Sfx". It keeps playing over a paused tree, where every dialog works.
void PlayButtonSound(const char* path = kButtonClickSound);

}  // namespace game
