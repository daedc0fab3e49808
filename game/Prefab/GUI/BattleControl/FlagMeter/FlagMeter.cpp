#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeter.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeterFlag.h"
#include "game/Resource/Battle/LevelConfig.h"

namespace game {

ENG_REGISTER(game::FlagMeter, "FlagMeter") {
    ENG_PROP(bigRoundProgress);
    ENG_PROP(smallRoundProgress);
    ENG_METHOD(Init);
    ENG_METHOD(FlagUp);
    ENG_METHOD(SetProgress);
}

void FlagMeter::OnReady() {
    flagContainer_ = dynamic_cast<eng::HBoxContainer*>(FindChild("FlagMeterFlagContainer"));
    zombieHead_ = dynamic_cast<eng::Control*>(FindChild("FlagMeterZombieHeadTexture"));
}

void FlagMeter::Init(const std::shared_ptr<LevelConfig>& level) {
    SetValue(0.0);
    if (tween_) tween_->Kill();
    eng::HBoxContainer* container = flagContainer_.Get();
    if (container)
        for (const auto& child : container->Children()) child->QueueFree();
    flagList.clear();
    smallRoundProgress.clear();
    size_t n = level ? level->bigRound.size() : 0;
    // A level without big rounds shows no flags and an empty bar.
    if (n == 0) {
        bigRoundProgress = 0.0;
        smallRoundProgress.push_back(0.0);
        return;
    }
    if (container) container->separation = static_cast<int>(kFlagSpan / static_cast<double>(n));
    auto scene = eng::ResourceLoader::LoadScene(kFlagScene);
    for (size_t i = 0; scene && container && i < n; ++i)
        if (auto flag = scene->InstantiateAs<FlagMeterFlag>())
            flagList.insert(flagList.begin(), container->AddChild(std::move(flag)));
    bigRoundProgress = 100.0 / static_cast<double>(n);
    for (const auto& big : level->bigRound) {
        size_t small = big ? big->smallRound.size() : 0;
        smallRoundProgress.push_back(small > 0 ? bigRoundProgress / static_cast<double>(small) : 0.0);
    }
    smallRoundProgress.push_back(0.0);
}

void FlagMeter::FlagUp(int bigRound) {
    int i = bigRound - 1;
    if (i < 0 || i >= static_cast<int>(flagList.size())) return;
    if (FlagMeterFlag* flag = flagList[static_cast<size_t>(i)].Get()) flag->Contact();
}

double FlagMeter::ProgressValue(int bigRound, int smallRound) const {
    double small = bigRound >= 0 && bigRound < static_cast<int>(smallRoundProgress.size())
                       ? smallRoundProgress[static_cast<size_t>(bigRound)]
                       : 0.0;
    return bigRoundProgress * bigRound + small * smallRound;
}

void FlagMeter::SetProgress(int bigRound, int smallRound) {
    if (tween_) tween_->Kill();
    tween_ = CreateTween();
    tween_->TweenProperty(this, "value", ProgressValue(bigRound, smallRound), kProgressTime);
}

void FlagMeter::Process(double /*delta*/) {
    // The head rides the front of the fill, from x 60 to x -80.
    if (eng::Control* head = zombieHead_.Get()) head->position.x = 60.0 - 140.0 * GetRatio();
}

}  // namespace game
