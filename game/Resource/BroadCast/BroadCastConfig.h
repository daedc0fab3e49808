#pragma once
#include <string>

#include "engine/resource/Resource.h"

namespace game {

/// One banner message. A time of -1 holds the message until the queue is told to go on.
class BroadCastConfig : public eng::Resource {
    ENG_CLASS(BroadCastConfig, eng::Resource)
public:
    std::string broadCastString;
    double broadCastTime = -1.0;
};

}  // namespace game
