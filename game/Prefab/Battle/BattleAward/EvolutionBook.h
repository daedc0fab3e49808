#pragma once
#include <string>

#include "engine/scene/Node2D.h"

namespace game {

/// The book an EVOLUTION award shows: its picture goes on the page, "EvolutionTexture".
class EvolutionBook : public eng::Node2D {
    ENG_CLASS(EvolutionBook, eng::Node2D)
public:
    EvolutionBook() : eng::Node2D("EvolutionBook") {}

    void SetTexture(const std::string& texture);
};

}  // namespace game
