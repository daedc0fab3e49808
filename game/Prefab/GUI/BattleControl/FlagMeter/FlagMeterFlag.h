#pragma once
#include "engine/core/Handle.h"
#include "engine/gui/Control.h"

namespace game {

/// One flag of the flag meter: a pole ("FlagPartTexture") and a flag ("FlagTexture").
class FlagMeterFlag : public eng::Control {
    ENG_CLASS(FlagMeterFlag, eng::Control)
public:
    static constexpr double kRise = 12.0;
    static constexpr double kRiseTime = 1.0;

    FlagMeterFlag() : eng::Control("FlagMeterFlag") {}

    /// The big round is over: the flag goes up its pole.
    void Contact();

    eng::Control* GetFlagTexture() const { return flagTexture_.Get(); }

protected:
    void OnReady() override;

private:
    eng::Weak<eng::Control> flagTexture_;
};

}  // namespace game
