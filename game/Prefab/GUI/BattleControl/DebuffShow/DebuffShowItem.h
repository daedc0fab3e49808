#pragma once
#include <memory>

#include "engine/gui/Panel.h"

namespace game {

class LevelDebuffConfig;

/// One chosen debuff on the battle screen: its picture, with its name in "DebuffLabel".
class DebuffShowItem : public eng::TextureRect {
    ENG_CLASS(DebuffShowItem, eng::TextureRect)
public:
    using eng::TextureRect::TextureRect;

    void Init(const std::shared_ptr<LevelDebuffConfig>& debuff);
};

}  // namespace game
