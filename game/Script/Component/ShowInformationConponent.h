#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/gui/Label.h"
#include "engine/gui/ProgressBar.h"
#include "game/Script/Component/Component.h"

namespace game {

class CharacterInstance;

/// Debug bars of the owner's hit points, body armour and front armour, shown while the global
/// information switch is on. The texts are kept unmirrored whatever the owner's facing.
class ShowInformationConponent : public Component {
    ENG_CLASS(ShowInformationConponent, Component)
public:
    ShowInformationConponent() : Component("ShowInformationConponent") {}

    bool hpShow = false;

    void HpLabelSet(CharacterInstance* instance);
    void ArmorHpLabelSet(CharacterInstance* instance);
    void FrontArmorHpLabelSet(CharacterInstance* instance);

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    struct Bar {
        eng::Weak<eng::ProgressBar> bar;
        eng::Weak<eng::Label> label;
        std::string text;
    };
    void Find(Bar& bar, const char* barName, const char* labelName);
    static void Fill(Bar& bar, double hp, double hpMax);
    static void Hide(Bar& bar);

    Bar hp_, armor_, front_;
};

}  // namespace game
