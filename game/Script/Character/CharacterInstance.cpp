/*
 * Models one character's hit points and worn armour. HpDecrease sends a hit through FrontPass,
 * BodyArmorPass and then the body, with the remaining damage carried along in num. Armour pieces
 * report through their own signals to ArmorHurt, ArmorBreakPoint and ArmorBreak, which pass the
 * news on under the piece's name. Those handlers can change armorList in the middle of a pass, so
 * the passes walk a snapshot. Init must supply a configuration before there is armour to wear.
 */
#include "game/Script/Character/CharacterInstance.h"

#include <algorithm>
#include <array>

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BreakPointRule.h"

namespace game {

ENG_REGISTER(game::CharacterInstance, "CharacterInstance") {
    ENG_PROP(hpMax);
    ENG_PROP(hp);
    ENG_PROP(breakPoint);
    ENG_PROP(armorList);
    RegisterPermissions(c);
    ENG_PROP(hpScale);
    ENG_PROP(hasFrontArmor);
    ENG_PROP(die);
    ENG_PROP(nearDie);
    ENG_PROP(breakPointStage);
    ENG_PROP(config);
    ENG_METHOD(Init, 1.0, 0.0);
    ENG_METHOD(ArmorClear);
    ENG_METHOD(ArmorDelete);
    ENG_SIGNAL(bodyHurt);
    ENG_SIGNAL(armorHurt);
    ENG_SIGNAL(hpEmpty);
    ENG_SIGNAL(armorHpEmpty);
    ENG_SIGNAL(breakPointConvert);
    ENG_SIGNAL(armorBreakPointConvert);
}

namespace {

// The pieces worn when a pass begins. A pass visits each of them once, even when an earlier one
// breaks and leaves the list. Characters wear few pieces, so they fit inline and an ordinary hit
// allocates nothing; the shared handles keep a piece whole while a listener drops it.
class ArmorSnapshot {
public:
    explicit ArmorSnapshot(const std::vector<std::shared_ptr<ArmorInstance>>& list) : count_(list.size()) {
        if (count_ <= kInline)
            std::copy(list.begin(), list.end(), inline_.begin());
        else
            spill_ = list;
    }
    size_t Size() const { return count_; }
    // Uses the same size test as the constructor, so it reads the store that was filled: six
    // pieces sit inline, seven go to the vector.
    ArmorInstance& operator[](size_t i) const { return count_ <= kInline ? *inline_[i] : *spill_[i]; }

private:
    static constexpr size_t kInline = 6;
    std::array<std::shared_ptr<ArmorInstance>, kInline> inline_;
    std::vector<std::shared_ptr<ArmorInstance>> spill_;
    size_t count_;
};

}  // namespace

void CharacterInstance::Init(std::shared_ptr<CharacterConfig> characterConfig, double scale, double hpAdd) {
    // A missing configuration leaves the instance with the values it had.
    if (!characterConfig) return;
    config = std::move(characterConfig);
    hpScale = scale;
    hpMax = (config->initHp + hpAdd) * hpScale;
    hp = hpMax;
    breakPoint = config->breakPoint;
    armorList.clear();
    armorList.reserve(config->armorlist.size());
    for (const auto& armorConfig : config->armorlist) {
        // A missing record is no piece at all, not a default one the character never wore.
        if (!armorConfig) continue;
        auto piece = std::make_shared<ArmorInstance>();
        piece->Init(armorConfig, hpScale);
        // Relays each piece's signals, so listeners can connect to this instance alone and need
        // not follow pieces that come and go.
        piece->hurt.Connect(this, [this](ArmorInstance* p, double num) { ArmorHurt(p, num); });
        piece->hpEmpty.Connect(this, [this](ArmorInstance* p) { ArmorBreak(p); });
        piece->breakPointConvert.Connect(this,
                                         [this](ArmorInstance* p, int stage) { ArmorBreakPoint(p, stage); });
        armorList.push_back(std::move(piece));
    }
    // The cast limits the assignment to the permission flags; the hit points and armour set above
    // are untouched.
    static_cast<CharacterPermissions&>(*this) = *config;
}

// For an ordinary hit, what a piece returns becomes the damage for the next one. For a special hit
// that is no head shot, each FRONT piece is struck but num stays whole: 100 wears the piece and
// 100 still goes on. A head shot leaves front pieces unharmed.
void CharacterInstance::FrontPass(double& num, bool special, bool headShot, bool sound) {
    ArmorSnapshot pieces(armorList);
    for (size_t i = 0; i < pieces.Size(); ++i) {
        if (num <= 0.0) return;
        ArmorInstance& piece = pieces[i];
        if (piece.type != ArmorConfig::ARMORTYPE::FRONT) continue;
        // Set even for a head shot that passes the piece by, but not for pieces left unreached
        // because num ran out.
        hasFrontArmor = true;
        if (!special) {
            num = piece.HpDecrease(num, sound);
        } else if (!headShot) {
            // Penetrating and armour-checking splash shots wear the piece down but are not stopped.
            piece.HpDecrease(num, sound);
        }
    }
}

// Takes no account of the shot's traits: body armour absorbs from penetrating shots and head shots
// too.
void CharacterInstance::BodyArmorPass(double& num, bool sound) {
    ArmorSnapshot pieces(armorList);
    for (size_t i = 0; i < pieces.Size(); ++i) {
        if (num <= 0.0) return;
        ArmorInstance& piece = pieces[i];
        if (piece.type == ArmorConfig::ARMORTYPE::BODY) num = piece.HpDecrease(num, sound);
    }
}

double CharacterInstance::HpDecrease(double num, const ShotTraits* shot, bool isAoeEffect,
                                     bool hitAudioPlay) {
    double cap = config ? config->maxHurt : CharacterConfig::kMaxHurtDefault;
    num = num > 0.0 ? std::min(num, cap) : 0.0;  // also turns NaN into 0
    // Cleared before the death check, so a hit on a dead character does not leave the previous
    // hit's answer behind.
    hasFrontArmor = false;
    if (die) return 0.0;

    if (!nearDie) {
        bool sound = !isAoeEffect && hitAudioPlay;
        // A penetrating shot with penetrateBreakFrontArmor counts as ordinary unless another trait
        // makes it special, so front armour can stop it.
        bool special = shot && (shot->targeHead || (shot->penetrate && !shot->penetrateBreakFrontArmor) ||
                                (shot->aoe && shot->aoeCheckArmor));
        FrontPass(num, special, special && shot->targeHead, sound);
        BodyArmorPass(num, sound);
    }
    if (num <= 0.0) return 0.0;

    hp -= num;
    // With breakpoints 200, 100 and 0 at scale 1, an intact body falling to 150 gets stage 0, and
    // one falling straight to 50 gets stage 1.
    int stage = BreakPointStageAfter(breakPoint, breakPointStage, hp, hpScale);
    if (hp <= 0.0) {
        // Marked dead before anyone hears of it, so a listener that strikes again cannot kill twice.
        die = true;
        // hp is zero or negative here, so the sum is what the body really lost: 100 against 30
        // points reports 30 and returns 70.
        bodyHurt.Emit(num + hp);
        hpEmpty.Emit();
        return hp < 0.0 ? -hp : 0.0;
    }
    bodyHurt.Emit(num);
    if (stage != breakPointStage) {
        // Stored before the signal, so a listener reading breakPointStage finds the new stage.
        breakPointStage = stage;
        breakPointConvert.Emit(stage);
    }
    return 0.0;
}

void CharacterInstance::ArmorClear() {
    // A breaking piece is erased from armorList by ArmorBreak during this loop; indexing the live
    // list would skip its successor.
    ArmorSnapshot pieces(armorList);
    for (size_t i = 0; i < pieces.Size(); ++i) pieces[i].HpDecrease(100000.0, false);
}

void CharacterInstance::ArmorDelete(const std::string& armorName) {
    auto it = std::find_if(armorList.begin(), armorList.end(),
                           [&](const std::shared_ptr<ArmorInstance>& p) { return p->name == armorName; });
    if (it != armorList.end()) armorList.erase(it);
}

void CharacterInstance::ArmorHurt(ArmorInstance* piece, double num) {
    if (piece) armorHurt.Emit(piece->name, num);
}

void CharacterInstance::ArmorBreakPoint(ArmorInstance* piece, int stage) {
    if (piece) armorBreakPointConvert.Emit(piece->name, stage);
}

void CharacterInstance::ArmorBreak(ArmorInstance* piece) {
    if (!piece) return;
    auto it = std::find_if(armorList.begin(), armorList.end(),
                           [&](const std::shared_ptr<ArmorInstance>& p) { return p.get() == piece; });
    // Erased before the signal, so listeners see the list without the broken piece. The name is
    // read after the list's handle is gone, so the caller must hold the piece alive, as the
    // snapshot does during a pass.
    if (it != armorList.end()) armorList.erase(it);
    armorHpEmpty.Emit(piece->name);
}

}  // namespace game
