#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/gui/Container.h"
#include "engine/gui/ProgressBar.h"
#include "engine/scene/Tween.h"

namespace game {

class FlagMeterFlag;
class LevelConfig;

/// The level's progress bar, filling from the right, with one flag per big round and a zombie head
/// at the front of the fill. Driven by the level control.
class FlagMeter : public eng::TextureProgressBar {
    ENG_CLASS(FlagMeter, eng::TextureProgressBar)
public:
    static constexpr const char* kFlagScene = "Prefab/GUI/BattleControl/FlagMeter/FlagMeterFlag";
    static constexpr double kFlagSpan = 158.0;
    static constexpr double kProgressTime = 5.0;

    FlagMeter() : eng::TextureProgressBar("FlagMeter") {}

    /// Share of the bar per big round.
    double bigRoundProgress = 100.0;
    /// Per big round its share divided by its small-round count, then one 0.
    std::vector<double> smallRoundProgress;
    /// The flags, the last created (the rightmost) first.
    std::vector<eng::Weak<FlagMeterFlag>> flagList;

    /// Empties the bar and makes one flag per big round of the level.
    void Init(const std::shared_ptr<LevelConfig>& level);
    /// Big round `bigRound` (counted from 1) is over: its flag goes up.
    void FlagUp(int bigRound);
    /// Fills the bar, over 5 s, to the start of small round `smallRound` of big round `bigRound`.
    void SetProgress(int bigRound, int smallRound);
    /// The bar's value SetProgress is heading for.
    double ProgressValue(int bigRound, int smallRound) const;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Weak<eng::HBoxContainer> flagContainer_;
    eng::Weak<eng::Control> zombieHead_;
    std::shared_ptr<eng::Tween> tween_;
};

}  // namespace game
