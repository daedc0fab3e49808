/*
 * Shows a character's hit points and armour as bars with "current/maximum" texts. OnReady looks up
 * three pairs of bar and label among the children, and Process refreshes or hides them each frame
 * while the global debug switch is on. The label setters go through Fill and Hide, which accept a
 * pair whose widgets are absent.
 */
#include "game/Script/Component/ShowInformationConponent.h"

#include <cmath>
#include <cstdio>

#include "engine/core/ClassDB.h"
#include "game/Core/Global.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShowInformationConponent, "ShowInformationConponent") {
    ENG_PROP(hpShow);
    ENG_METHOD(HpLabelSet);
    ENG_METHOD(ArmorHpLabelSet);
    ENG_METHOD(FrontArmorHpLabelSet);
}

namespace {

// The last piece of that kind in the list, which is the one that shows.
ArmorInstance* LastArmor(CharacterInstance* instance, ArmorConfig::ARMORTYPE type) {
    // Walks the list from its end and skips empty entries: with body, front, body in the list,
    // asking for BODY gives the third. The list keeps ownership, so the pointer is for immediate
    // use.
    if (!instance) return nullptr;
    for (auto it = instance->armorList.rbegin(); it != instance->armorList.rend(); ++it)
        if (*it && (*it)->type == type) return it->get();
    return nullptr;
}

}  // namespace

// A child that is absent or of another type leaves its handle null. Fill then does nothing without
// the bar, and without the label still drives the bar.
void ShowInformationConponent::Find(Bar& bar, const char* barName, const char* labelName) {
    bar.bar = dynamic_cast<eng::ProgressBar*>(FindChild(barName, true));
    bar.label = dynamic_cast<eng::Label*>(FindChild(labelName, true));
    // Debug bars never take the pointer from the field beneath.
    if (eng::ProgressBar* b = bar.bar.Get()) b->mouseFilter = eng::MouseFilter::Ignore;
    if (eng::Label* l = bar.label.Get()) l->mouseFilter = eng::MouseFilter::Ignore;
}

void ShowInformationConponent::OnReady() {
    Component::OnReady();
    Find(hp_, "HpProgressBar", "HpLabel");
    Find(armor_, "ArmorHpProgressBar", "ArmorHpLabel");
    Find(front_, "FrontArmorHpProgressBar", "FrontArmorHpLabel");
    // For an owner mirrored by scale.x -1 this node takes -1 too; the two multiply to 1 and the
    // text reads the right way round.
    if (eng::Node2D* owner = parent.Get()) scale = owner->scale;
}

void ShowInformationConponent::Fill(Bar& bar, double hp, double hpMax) {
    eng::ProgressBar* b = bar.bar.Get();
    if (!b) return;
    b->Show();
    b->maxValue = hpMax;
    b->SetValue(hp);
    char text[64];
    // Rounded down first, because %.0f alone rounds to nearest: 99.7 of 100 shows as "99/100", not
    // "100/100".
    std::snprintf(text, sizeof text, "%.0f/%.0f", std::floor(hp), std::floor(hpMax));
    // The label is touched only when the text changes, though this runs every frame.
    if (bar.text != text) {
        bar.text = text;
        if (eng::Label* l = bar.label.Get()) l->SetText(bar.text);
    }
}

void ShowInformationConponent::Hide(Bar& bar) {
    if (eng::ProgressBar* b = bar.bar.Get()) b->Hide();
}

void ShowInformationConponent::HpLabelSet(CharacterInstance* instance) {
    // A null instance leaves this bar as it stands, whereas the two armour setters hide theirs.
    if (instance) Fill(hp_, instance->hp, instance->hpMax);
}

void ShowInformationConponent::ArmorHpLabelSet(CharacterInstance* instance) {
    if (ArmorInstance* piece = LastArmor(instance, ArmorConfig::ARMORTYPE::BODY))
        Fill(armor_, piece->hp, piece->hpMax);
    else
        Hide(armor_);
}

void ShowInformationConponent::FrontArmorHpLabelSet(CharacterInstance* instance) {
    if (ArmorInstance* piece = LastArmor(instance, ArmorConfig::ARMORTYPE::FRONT))
        Fill(front_, piece->hp, piece->hpMax);
    else
        Hide(front_);
}

void ShowInformationConponent::Process(double) {
    Global* global = Global::Find(GetTree());
    bool on = global && global->debugShowInformation;
    SetVisible(on);
    if (!on) return;
    eng::Node2D* owner = parent.Get();
    // Copied again each frame, since the owner may turn round at any time.
    if (owner) scale = owner->scale;
    rotation = 0.0;
    BattleCharacter* character = Owner();
    CharacterInstance* instance = character ? character->instance.get() : nullptr;
    if (hpShow && instance) {
        HpLabelSet(instance);
        ArmorHpLabelSet(instance);
        FrontArmorHpLabelSet(instance);
    } else {
        Hide(hp_);
        Hide(armor_);
        Hide(front_);
    }
}

}  // namespace game
