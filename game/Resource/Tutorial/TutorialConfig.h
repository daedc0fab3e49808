#pragma once
#include "engine/resource/Resource.h"

namespace game {

/// A level's tutorial. Its steps come with the tutorial runner.
class TutorialConfig : public eng::Resource {
    ENG_CLASS(TutorialConfig, eng::Resource)
};

}  // namespace game
