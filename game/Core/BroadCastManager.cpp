/*
 * Shows queued messages on a banner one at a time. BroadCastAdd only queues; Process takes the
 * front message once nothing holds the banner, writes it to the label and then either starts the
 * one-shot timer or sets stay. When the timer runs out the signal goes out, and the banner is
 * hidden only if the queue is empty, so it does not vanish between messages. The child nodes are
 * made in the constructor and reached through weak handles, which is why each use checks them
 * first.
 */
#include "game/Core/BroadCastManager.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Font.h"
#include "engine/render/TextDraw.h"
#include "engine/scene/SceneTree.h"

namespace game {

namespace {
const eng::Vec2 kBannerPos{205.0, 16.0};
const eng::Vec2 kBannerSize{640.0, 72.0};
const eng::Vec2 kTextInset{16.0, 10.0};
constexpr int kTextSize = 20;
}  // namespace

/// The banner's text, wrapped to the banner's width once when it changes, not every frame.
class BroadCastLabel : public eng::Node2D {
public:
    BroadCastLabel() : eng::Node2D("BroadCastLabel") {}

    const std::string& GetText() const { return text_; }
    double GetTextHeight() const {
        return eng::Fonts::LineHeight(kTextSize) * static_cast<double>(lines_.size());
    }
    void SetText(const std::string& text) {
        // text_ and lines_ must change together, since Draw and GetTextHeight read lines_ alone.
        if (text == text_) return;
        text_ = text;
        lines_.clear();
        // The inset is taken off both sides: 640 - 2 * 16 leaves 608 for a line.
        eng::Fonts::WrapLines(text_, kTextSize, kBannerSize.x - 2 * kTextInset.x, lines_);
    }
    void Draw(eng::Renderer& r) override {
        double lineHeight = eng::Fonts::LineHeight(kTextSize);
        for (size_t i = 0; i < lines_.size(); ++i)
            eng::DrawTextLine(r, lines_[i], {0.0, lineHeight * static_cast<double>(i)}, kTextSize,
                              eng::Color(1, 1, 1, 1), 1);
    }

private:
    std::string text_;
    std::vector<std::string> lines_;
};

ENG_REGISTER(BroadCastManager, "BroadCastManager") {
    ENG_PROP(stay);
    ENG_METHOD(BroadCastAdd);
    ENG_METHOD(BroadCastTimerTimeOut);
    ENG_METHOD(Next);
    ENG_METHOD(BraodCastClear);
    ENG_SIGNAL(broadCastOver);
}

BroadCastManager::BroadCastManager() : eng::Node("BroadCastManager") {
    auto* layer = Make<eng::CanvasLayer>("BroadCastLayer");
    layer->layer = kLayer;
    auto* broad = layer->Make<eng::ShapeRect>("Broad");
    broad->position = kBannerPos;
    broad->size = kBannerSize;
    broad->color = eng::Color(0.0, 0.0, 0.0, 0.65);
    broad->cornerRadius = 8.0;
    broad->Hide();
    broad_ = broad;
    auto* label = broad->Make<BroadCastLabel>();
    label->position = kTextInset;
    label_ = label;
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
    // Compares the text, so another config with the words now on the label is dropped as well.
    if (GetLabelText() == config->broadCastString) return;
    // Compares pointers: two separate configs with equal text can both wait in the queue.
    if (std::find(broadCastList.begin(), broadCastList.end(), config) != broadCastList.end()) return;
    broadCastList.push_back(std::move(config));
}

void BroadCastManager::BroadCastTimerTimeOut() {
    stay = false;
    // Emitted before the queue is looked at, so a message added by a listener during the call
    // keeps the banner up.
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
    // Forgetting the message makes IsTiming false for every config. Unlike a timeout, clearing
    // does not emit broadCastOver.
    shown_.reset();
    SetLabelText("");
    if (auto* timer = timer_.Get()) timer->Stop();
    broadCastList.clear();
    SetBannerVisible(false);
}

void BroadCastManager::Process(double) {
    if (broadCastList.empty() || stay) return;
    eng::Timer* timer = timer_.Get();
    // A running timer holds the banner for a timed message, as stay does for an untimed one.
    if (timer && !timer->IsStopped()) return;
    std::shared_ptr<BroadCastConfig> config = broadCastList.front();
    broadCastList.pop_front();
    SetLabelText(config->broadCastString);
    shown_ = config;
    // -1.0 marks a message without a time: 3.0 starts a wait of 3.0, while -1.0 leaves the timer
    // alone and sets stay.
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

bool BroadCastManager::IsTiming(const BroadCastConfig* config) const {
    eng::Timer* timer = timer_.Get();
    // shown_ outlives the timeout, so the timer has to be asked too.
    return config && shown_.get() == config && timer && !timer->IsStopped();
}

bool BroadCastManager::IsBannerVisible() const {
    auto* broad = broad_.Get();
    return broad && broad->IsVisible();
}

const std::string& BroadCastManager::GetLabelText() const {
    // Static, so the returned reference stays valid when the label is gone.
    static const std::string none;
    auto* label = label_.Get();
    return label ? label->GetText() : none;
}

void BroadCastManager::SetLabelText(std::string text) {
    auto* label = label_.Get();
    if (!label) return;
    // The text goes in first because the height below counts its wrapped lines. With a line height
    // of 24, two lines need 48 + 20 = 68 and the banner stays at 72; three need 92.
    label->SetText(text);
    // A message of several lines gets a banner tall enough to hold them all.
    if (auto* broad = broad_.Get())
        broad->size.y = std::max(kBannerSize.y, label->GetTextHeight() + 2 * kTextInset.y);
}

void BroadCastManager::SetBannerVisible(bool visible) {
    if (auto* broad = broad_.Get()) broad->SetVisible(visible);
}

}  // namespace game
