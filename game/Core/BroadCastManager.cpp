#include "game/Core/BroadCastManager.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(BroadCastManager, "BroadCastManager") {
    c.Prop("stay", &BroadCastManager::stay);
    c.Method("BroadCastAdd", &BroadCastManager::BroadCastAdd);
    c.Method("BroadCastTimerTimeOut", &BroadCastManager::BroadCastTimerTimeOut);
    c.Method("Next", &BroadCastManager::Next);
    c.Method("BraodCastClear", &BroadCastManager::BraodCastClear);
    c.Sig("broadCastOver", &BroadCastManager::broadCastOver);
}

BroadCastManager::BroadCastManager() : eng::Node("BroadCastManager") {
    auto* broad = Make<eng::CanvasItem>("Broad");
    broad->Hide();
    broad_ = broad;
    label_ = broad->Make<eng::CanvasItem>("BroadCastLabel");
    auto* timer = Make<eng::Timer>();
    timer->SetName("BroadCastTimer");
    timer->oneShot = true;
    timer_ = timer;
}

BroadCastManager* BroadCastManager::Find(eng::SceneTree* tree) {
    if (!tree) tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<BroadCastManager>("BroadCastManager") : nullptr;
}

void BroadCastManager::OnReady() {
    if (auto* timer = timer_.Get()) timer->timeout.Connect(this, [this] { BroadCastTimerTimeOut(); });
}

void BroadCastManager::BroadCastAdd(std::shared_ptr<BroadCastConfig> config) {
    if (!config) return;
    if (labelText_ == config->broadCastString) return;
    if (std::find(broadCastList.begin(), broadCastList.end(), config) != broadCastList.end()) return;
    broadCastList.push_back(std::move(config));
}

void BroadCastManager::BroadCastTimerTimeOut() {
    stay = false;
    broadCastOver.Emit();
    if (broadCastList.empty()) {
        SetLabelText("");
        SetBannerVisible(false);
    }
}

void BroadCastManager::Next() {
    stay = false;
    if (auto* timer = timer_.Get()) timer->Stop();
    if (!broadCastList.empty()) broadCastList.pop_front();
}

void BroadCastManager::BraodCastClear() {
    stay = false;
    SetLabelText("");
    if (auto* timer = timer_.Get()) timer->Stop();
    broadCastList.clear();
    SetBannerVisible(false);
}

void BroadCastManager::Process(double) {
    if (broadCastList.empty() || stay) return;
    eng::Timer* timer = timer_.Get();
    if (timer && !timer->IsStopped()) return;
    std::shared_ptr<BroadCastConfig> config = broadCastList.front();
    broadCastList.pop_front();
    SetLabelText(config->broadCastString);
    if (config->broadCastTime != -1.0) {
        if (timer) {
            // Set the wait directly: Start() ignores a zero time and would reuse the previous one.
            timer->waitTime = config->broadCastTime;
            timer->Start();
        }
    } else {
        stay = true;
    }
    SetBannerVisible(true);
}

bool BroadCastManager::IsBannerVisible() const {
    auto* broad = broad_.Get();
    return broad && broad->IsVisible();
}

void BroadCastManager::SetLabelText(std::string text) {
    labelText_ = std::move(text);
}

void BroadCastManager::SetBannerVisible(bool visible) {
    if (auto* broad = broad_.Get()) broad->SetVisible(visible);
}

}  // namespace game
