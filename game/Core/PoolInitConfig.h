#pragma once
#include <memory>

#include "engine/resource/Resource.h"
#include "engine/scene/PackedScene.h"

namespace game {

/// One pool the pool service makes when it starts.
class PoolInitConfig : public eng::Resource {
    ENG_CLASS(PoolInitConfig, eng::Resource)
public:
    std::shared_ptr<eng::PackedScene> scene;
    int maxNum = 100;
};

}  // namespace game
