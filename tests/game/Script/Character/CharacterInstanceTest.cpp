/*
 * Checks how a hit is shared between a character's armour and body, and which signals it sends in
 * what order. The main part is a table: a case describes the character and one hit, MakeConfig
 * turns it into a config, and the parameterised test compares hit points, overflow, stage and
 * signal text. SignalLog joins the signals into one string, so a missing, extra or misplaced
 * signal fails the comparison. The tests after the table cover listeners that act during a hit,
 * and direct work on the armour list.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Resource/Character/ZombieConfig.h"
#include "game/Script/Character/CharacterInstance.h"

using namespace game;
using Kind = ArmorConfig::ARMORTYPE;

namespace {

// Cases fill this by position, as in {"Cone", Kind::BODY, 100, -10}, so the field order matters. A
// piece without a fourth value has the default hit cap.
struct Piece {
    const char* name;
    Kind type;
    double initHp;
    double maxHurt = ArmorConfig::kMaxHurtDefault;
    std::vector<double> breakPoint = {};
};

// Pieces go into the config in the order given, which decides which of two pieces of one kind is
// struck first. Every call makes new records, so no two configs share armour.
std::shared_ptr<ZombieConfig> MakeConfig(double initHp, double maxHurt, std::vector<double> breakPoint,
                                         const std::vector<Piece>& armour) {
    auto c = std::make_shared<ZombieConfig>();
    c->initHp = initHp;
    c->maxHurt = maxHurt;
    c->breakPoint = std::move(breakPoint);
    for (const Piece& p : armour) {
        auto a = std::make_shared<ArmorConfig>();
        a->name = p.name;
        a->type = p.type;
        a->initHp = p.initHp;
        a->maxHurt = p.maxHurt;
        a->breakPoint = p.breakPoint;
        c->armorlist.push_back(a);
    }
    return c;
}

// %g writes 100 as "100", where std::to_string would give "100.000000", and so keeps the expected
// texts short.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Records every signal of an instance, in order, as one line.
struct SignalLog {
    std::string text;
    void Add(const std::string& s) { text += (text.empty() ? "" : "; ") + s; }
    // The lambdas hold this object's address, so the log must stay in place for as long as the
    // instance can signal.
    void Attach(CharacterInstance& inst) {
        inst.bodyHurt.Connect([this](double n) { Add("bodyHurt " + Num(n)); });
        inst.armorHurt.Connect([this](std::string a, double n) { Add("armorHurt " + a + " " + Num(n)); });
        inst.hpEmpty.Connect([this] { Add("hpEmpty"); });
        inst.armorHpEmpty.Connect([this](std::string a) { Add("armorHpEmpty " + a); });
        inst.breakPointConvert.Connect([this](int s) { Add("breakPointConvert " + std::to_string(s)); });
        inst.armorBreakPointConvert.Connect(
            [this](std::string a, int s) { Add("armorBreakPointConvert " + a + " " + std::to_string(s)); });
    }
};

// Passes by front pieces without wearing them, while body pieces still absorb: 150 against a Cone
// of 100 leaves 50 for the body.
ShotTraits Head() {
    return {.targeHead = true};
}
// Front pieces are worn but take nothing from the shot: 150 breaks a front piece of 100 and still
// costs the body 150. Body pieces absorb as usual.
ShotTraits Pierce() {
    return {.penetrate = true};
}
// The second flag cancels the gain of the first: 150 against a front piece of 100 leaves only 50
// for the body.
ShotTraits PierceBreaking() {
    return {.penetrate = true, .penetrateBreakFrontArmor = true};
}
// Wears the front piece and reaches the body in full: 100 against 400 leaves 300 on the piece and
// also takes 100 from the body.
ShotTraits SplashChecking() {
    return {.aoe = true, .aoeCheckArmor = true};
}
// Without the armour check a front piece absorbs splash like an ordinary hit, so 100 against 400
// never reaches the body.
ShotTraits Splash() {
    return {.aoe = true};
}

// Designated initialisers must follow the order of these members, so a new one has to be placed
// where the cases name it. Members a case leaves out keep the defaults here, including the
// expected ones: a case that omits stage expects -1.
struct Case {
    const char* title;
    double initHp = 300.0;
    double maxHurt = CharacterConfig::kMaxHurtDefault;
    std::vector<double> breakPoint = {};
    std::vector<Piece> armour = {};
    // Starting hit points are (initHp + hpAdd) * hpScale: 100 with 50 added at scale 2 gives 300.
    // Armour and thresholds are multiplied by the scale but ignore the addition, so a Cone of 100
    // starts at 200.
    double hpScale = 1.0;
    double hpAdd = 0.0;
    bool nearDie = false;
    std::vector<double> before = {};  // plain hits applied first; their signals are not checked
    double num = 0.0;
    std::optional<ShotTraits> shot = {};
    bool isAoe = false;
    // Expected after the checked hit.
    double hp = 0.0;
    // What the capped hit had left after emptying the body: 350 on 300 gives 50, with hp at -50.
    // The part cut off by the cap is not counted.
    double overflow = 0.0;
    // Whether the hit came upon a front piece, not whether one is still worn. It stays true when
    // the piece breaks, and is false for a zero or near-death hit even with a front piece in
    // place.
    bool hasFront = false;
    std::vector<double> armourHp = {};  // pieces still worn, in order
    // Index of the threshold reached, or -1 if intact. Stage i holds while hp is at or below entry
    // i and above entry i + 1: with {200, 100, 0}, 200 is stage 0 and 50 is stage 1. With {200,
    // 100} there is no entry below 50, so the stage stays -1.
    int stage = -1;
    std::string log = "";
};

// The hit is capped first, then goes through front pieces, body pieces and the body. A hit of 250
// on two pieces of 100 breaks both and takes 50 from the body; a hit of 500 under a character cap
// of 60 takes 60 from the Cone and ends there. A breaking or killing hit sends the empty signal
// instead of a stage signal.
const Case kCases[] = {
    {.title = "cap cuts the hit", .maxHurt = 100, .num = 250, .hp = 200, .log = "bodyHurt 100"},
    {.title = "capped excess is lost, not overflow",
     .initHp = 50,
     .maxHurt = 100,
     .num = 1000,
     .hp = -50,
     .overflow = 50,
     .log = "bodyHurt 50; hpEmpty"},
    {.title = "character cap bounds what armour takes",
     .maxHurt = 60,
     .armour = {{"Cone", Kind::BODY, 100}},
     .num = 500,
     .hp = 300,
     .armourHp = {40},
     .log = "armorHurt Cone 60"},
    {.title = "front piece with a small cap holds and absorbs all",
     .armour = {{"Screendoor", Kind::FRONT, 400, 50}},
     .num = 1000,
     .hp = 300,
     .hasFront = true,
     .armourHp = {350},
     .log = "armorHurt Screendoor 50"},
    {.title = "front pass comes before body pieces listed earlier",
     .armour = {{"Cone", Kind::BODY, 100}, {"Screendoor", Kind::FRONT, 100}},
     .num = 50,
     .hp = 300,
     .hasFront = true,
     .armourHp = {100, 50},
     .log = "armorHurt Screendoor 50"},
    {.title = "ordinary hit breaks front, then body piece, then body",
     .armour = {{"Screendoor", Kind::FRONT, 100}, {"Cone", Kind::BODY, 100}},
     .num = 250,
     .hp = 250,
     .hasFront = true,
     .log = "armorHurt Screendoor 100; armorHpEmpty Screendoor; armorHurt Cone 100; armorHpEmpty Cone; "
            "bodyHurt 50"},
    {.title = "head shot leaves front untouched",
     .armour = {{"Screendoor", Kind::FRONT, 400}, {"Cone", Kind::BODY, 100}},
     .num = 150,
     .shot = Head(),
     .hp = 250,
     .hasFront = true,
     .armourHp = {400},
     .log = "armorHurt Cone 100; armorHpEmpty Cone; bodyHurt 50"},
    {.title = "penetrating shot breaks front and goes on whole",
     .armour = {{"Screendoor", Kind::FRONT, 100}},
     .num = 150,
     .shot = Pierce(),
     .hp = 150,
     .hasFront = true,
     .log = "armorHurt Screendoor 100; armorHpEmpty Screendoor; bodyHurt 150"},
    {.title = "penetrating shot passes front, body armour still absorbs",
     .armour = {{"Screendoor", Kind::FRONT, 400}, {"Cone", Kind::BODY, 370}},
     .num = 150,
     .shot = Pierce(),
     .hp = 300,
     .hasFront = true,
     .armourHp = {250, 220},
     .log = "armorHurt Screendoor 150; armorHurt Cone 150"},
    {.title = "front-breaking penetration is an ordinary hit",
     .armour = {{"Screendoor", Kind::FRONT, 100}},
     .num = 150,
     .shot = PierceBreaking(),
     .hp = 250,
     .hasFront = true,
     .log = "armorHurt Screendoor 100; armorHpEmpty Screendoor; bodyHurt 50"},
    {.title = "armour-checking splash wears front but reaches body",
     .armour = {{"Screendoor", Kind::FRONT, 400}},
     .num = 100,
     .shot = SplashChecking(),
     .isAoe = true,
     .hp = 200,
     .hasFront = true,
     .armourHp = {300},
     .log = "armorHurt Screendoor 100; bodyHurt 100"},
    {.title = "plain splash is stopped by front",
     .armour = {{"Screendoor", Kind::FRONT, 400}},
     .num = 100,
     .shot = Splash(),
     .isAoe = true,
     .hp = 300,
     .hasFront = true,
     .armourHp = {300},
     .log = "armorHurt Screendoor 100"},
    {.title = "near death ignores armour",
     .armour = {{"Screendoor", Kind::FRONT, 400}, {"Cone", Kind::BODY, 370}},
     .nearDie = true,
     .num = 50,
     .hp = 250,
     .armourHp = {400, 370},
     .log = "bodyHurt 50"},
    {.title = "two body pieces of one kind share one pass",
     .armour = {{"Cone", Kind::BODY, 100}, {"Cone", Kind::BODY, 100}},
     .num = 150,
     .hp = 300,
     .armourHp = {50},
     .log = "armorHurt Cone 100; armorHpEmpty Cone; armorHurt Cone 50"},
    {.title = "two front pieces of one kind share one pass",
     .armour = {{"Screendoor", Kind::FRONT, 100}, {"Screendoor", Kind::FRONT, 100}},
     .num = 150,
     .hp = 300,
     .hasFront = true,
     .armourHp = {50},
     .log = "armorHurt Screendoor 100; armorHpEmpty Screendoor; armorHurt Screendoor 50"},
    {.title = "a negative piece cap takes nothing and does not heal",
     .armour = {{"Cone", Kind::BODY, 100, -10}},
     .num = 50,
     .hp = 300,
     .armourHp = {100},
     .log = "armorHurt Cone 0"},
    {.title = "zero hit reaches no piece",
     .armour = {{"Screendoor", Kind::FRONT, 400}},
     .num = 0,
     .hp = 300,
     .armourHp = {400}},
    {.title = "negative hit counts as zero",
     .armour = {{"Cone", Kind::BODY, 100}},
     .num = -40,
     .hp = 300,
     .armourHp = {100}},
    {.title = "killing hit to exactly 0",
     .breakPoint = {200, 100, 0},
     .num = 300,
     .hp = 0,
     .log = "bodyHurt 300; hpEmpty"},
    {.title = "killing hit returns the overflow, no stage signal",
     .breakPoint = {200, 100, 0},
     .num = 350,
     .hp = -50,
     .overflow = 50,
     .log = "bodyHurt 300; hpEmpty"},
    {.title = "a dead character ignores hits", .before = {300}, .num = 50, .hp = 0},
    {.title = "above every threshold: intact",
     .breakPoint = {200, 100, 0},
     .num = 50,
     .hp = 250,
     .log = "bodyHurt 50"},
    {.title = "a threshold equal to hp counts as passed",
     .breakPoint = {200, 100, 0},
     .num = 100,
     .hp = 200,
     .stage = 0,
     .log = "bodyHurt 100; breakPointConvert 0"},
    {.title = "stage holds between thresholds",
     .breakPoint = {200, 100, 0},
     .before = {100},
     .num = 50,
     .hp = 150,
     .stage = 0,
     .log = "bodyHurt 50"},
    {.title = "one hit past several thresholds: one signal",
     .breakPoint = {200, 100, 0},
     .num = 250,
     .hp = 50,
     .stage = 1,
     .log = "bodyHurt 250; breakPointConvert 1"},
    {.title = "without a closing 0 the last stage is not reached",
     .breakPoint = {200, 100},
     .num = 250,
     .hp = 50,
     .log = "bodyHurt 250"},
    {.title = "thresholds scale with hpScale",
     .initHp = 150,
     .breakPoint = {100, 0},
     .hpScale = 2,
     .num = 100,
     .hp = 200,
     .stage = 0,
     .log = "bodyHurt 100; breakPointConvert 0"},
    {.title = "thresholds do not move with the hit-point addition",
     .initHp = 200,
     .breakPoint = {200, 0},
     .hpAdd = 100,
     .num = 100,
     .hp = 200,
     .stage = 0,
     .log = "bodyHurt 100; breakPointConvert 0"},
    {.title = "armour scales with hpScale, not with the addition",
     .initHp = 100,
     .armour = {{"Cone", Kind::BODY, 100, ArmorConfig::kMaxHurtDefault, {100, 0}}},
     .hpScale = 2,
     .hpAdd = 50,
     .num = 50,
     .hp = 300,
     .armourHp = {150},
     .log = "armorHurt Cone 50; armorBreakPointConvert Cone 0"},
    {.title = "armour stage signal on a holding hit",
     .armour = {{"Cone", Kind::BODY, 370, ArmorConfig::kMaxHurtDefault, {250, 100, 0}}},
     .num = 200,
     .hp = 300,
     .armourHp = {170},
     .log = "armorHurt Cone 200; armorBreakPointConvert Cone 0"},
    {.title = "no armour stage signal on the breaking hit",
     .armour = {{"Cone", Kind::BODY, 370, ArmorConfig::kMaxHurtDefault, {250, 100, 0}}},
     .num = 400,
     .hp = 270,
     .log = "armorHurt Cone 370; armorHpEmpty Cone; bodyHurt 30"},
};

// GoogleTest finds this overload through the namespace of Case and prints the title for a failed
// case, where it would otherwise dump the bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.title;
}

class HpDecreaseTable : public testing::TestWithParam<Case> {};

TEST_P(HpDecreaseTable, HitPointsOverflowAndSignals) {
    const Case& c = GetParam();
    CharacterInstance inst;
    inst.Init(MakeConfig(c.initHp, c.maxHurt, c.breakPoint, c.armour), c.hpScale, c.hpAdd);
    inst.nearDie = c.nearDie;
    for (double n : c.before) inst.HpDecrease(n);
    // Attached only after the earlier hits, so the text holds the signals of the checked hit
    // alone.
    SignalLog log;
    log.Attach(inst);

    // Null stands for a hit without shot traits, which is a different input from traits with every
    // flag false.
    const ShotTraits* shot = c.shot ? &*c.shot : nullptr;
    double overflow = inst.HpDecrease(c.num, shot, c.isAoe);

    EXPECT_DOUBLE_EQ(inst.hp, c.hp);
    EXPECT_DOUBLE_EQ(overflow, c.overflow);
    EXPECT_EQ(inst.hasFrontArmor, c.hasFront);
    EXPECT_EQ(inst.breakPointStage, c.stage);
    // Death follows from the expected hit points, at exactly 0 as well as below, so cases carry no
    // separate flag.
    EXPECT_EQ(inst.die, c.hp <= 0.0);
    std::vector<double> armourHp;
    for (auto& p : inst.armorList) armourHp.push_back(p->hp);
    // Compares the number and order of the pieces left as well as their hit points, so a broken
    // piece still in the list fails here.
    EXPECT_EQ(armourHp, c.armourHp);
    EXPECT_EQ(log.text, c.log);
}

INSTANTIATE_TEST_SUITE_P(Cases, HpDecreaseTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Test names may hold only letters, digits and underscores, so "cap
                             // cuts the hit" becomes cap_cuts_the_hit. Names must also be unique,
                             // so two titles may not differ in punctuation alone.
                             std::string name;
                             for (const char* p = info.param.title; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(CharacterInstance, BrokenPieceHasLeftTheListWhenItsBreakIsHeard) {
    CharacterInstance inst;
    inst.Init(MakeConfig(300, CharacterConfig::kMaxHurtDefault, {}, {{"Cone", Kind::BODY, 100}}));
    // A count the list cannot have here, so the test also fails if the signal is never heard.
    size_t wornWhenHeard = 99;
    inst.armorHpEmpty.Connect([&](std::string) { wornWhenHeard = inst.armorList.size(); });
    inst.HpDecrease(150);
    EXPECT_EQ(wornWhenHeard, 0u);
}

// Both listeners strike from inside the killing hit. The character must already count as dead when
// bodyHurt is sent; otherwise the nested hit would send bodyHurt again, push hp below 0 and
// announce a second death.
TEST(CharacterInstance, ListenerStrikingAgainOnDeathCannotKillTwice) {
    CharacterInstance inst;
    inst.Init(MakeConfig(100, CharacterConfig::kMaxHurtDefault, {}, {}));
    int deaths = 0;
    inst.hpEmpty.Connect([&] {
        ++deaths;
        EXPECT_DOUBLE_EQ(inst.HpDecrease(10), 0.0);
    });
    inst.bodyHurt.Connect([&](double) { inst.HpDecrease(10); });
    inst.HpDecrease(100);
    EXPECT_EQ(deaths, 1);
    EXPECT_DOUBLE_EQ(inst.hp, 0.0);
}

// Pieces are struck in list order, with no front pass first: Screendoor comes third, as listed.
// The Helmet's cap of 1000 is above its 500 hit points, so it breaks too, and nothing carries over
// to the body.
TEST(CharacterInstance, ArmorClearBreaksDefaultPiecesInOrderAndSparesCappedOnes) {
    CharacterInstance inst;
    inst.Init(MakeConfig(300, CharacterConfig::kMaxHurtDefault, {},
                         {{"Cone", Kind::BODY, 370},
                          {"Helmet", Kind::BODY, 500, 1000},
                          {"Screendoor", Kind::FRONT, 1100},
                          {"Bucket", Kind::BODY, 1100}}));
    SignalLog log;
    log.Attach(inst);
    inst.ArmorClear();
    EXPECT_EQ(
        log.text,
        "armorHurt Cone 370; armorHpEmpty Cone; armorHurt Helmet 500; armorHpEmpty Helmet; "
        "armorHurt Screendoor 1100; armorHpEmpty Screendoor; armorHurt Bucket 1100; armorHpEmpty Bucket");
    EXPECT_TRUE(inst.armorList.empty());
    EXPECT_DOUBLE_EQ(inst.hp, 300.0);

    // The cap of 5000 lets a single strike take only that much from 200000, so the piece survives
    // with 195000.
    CharacterInstance capped;
    capped.Init(MakeConfig(300, CharacterConfig::kMaxHurtDefault, {}, {{"Giant", Kind::BODY, 200000, 5000}}));
    capped.ArmorClear();
    ASSERT_EQ(capped.armorList.size(), 1u);
    EXPECT_DOUBLE_EQ(capped.armorList[0]->hp, 195000.0);
}

TEST(CharacterInstance, MissingArmourRecordWearsNoPiece) {
    auto config = MakeConfig(300, CharacterConfig::kMaxHurtDefault, {}, {{"Cone", Kind::BODY, 100}});
    // The null record is put first, so the Cone must move up to index 0 instead of leaving an
    // empty place before it.
    config->armorlist.insert(config->armorlist.begin(), nullptr);
    CharacterInstance inst;
    inst.Init(config);
    ASSERT_EQ(inst.armorList.size(), 1u);
    EXPECT_EQ(inst.armorList[0]->name, "Cone");
}

TEST(CharacterInstance, ArmorDeleteRemovesFirstOfNameSilently) {
    CharacterInstance inst;
    inst.Init(
        MakeConfig(300, CharacterConfig::kMaxHurtDefault, {},
                   {{"Ladder", Kind::FRONT, 100}, {"Cone", Kind::BODY, 100}, {"Ladder", Kind::FRONT, 50}}));
    SignalLog log;
    log.Attach(inst);
    // Two pieces have this name; the one of 100 goes and the one of 50 stays, now behind the Cone.
    // The unknown name that follows must change nothing.
    inst.ArmorDelete("Ladder");
    inst.ArmorDelete("Missing");
    ASSERT_EQ(inst.armorList.size(), 2u);
    EXPECT_EQ(inst.armorList[0]->name, "Cone");
    EXPECT_DOUBLE_EQ(inst.armorList[1]->hpMax, 50.0);
    EXPECT_EQ(log.text, "");
}

TEST(CharacterInstance, PieceHitDirectlyMayBreakAndLeaveItsOnlyOwner) {
    CharacterInstance inst;
    inst.Init(MakeConfig(300, CharacterConfig::kMaxHurtDefault, {}, {{"Cone", Kind::BODY, 100}}));
    // A plain pointer that does not keep the piece alive. Once the break takes the piece off the
    // list, it must not be used again.
    ArmorInstance* piece = inst.armorList[0].get();
    // The piece loses its owner in the middle of this call, yet the call must still return the
    // excess: 130 against 100 leaves 30.
    EXPECT_DOUBLE_EQ(piece->HpDecrease(130), 30.0);
    EXPECT_TRUE(inst.armorList.empty());
}

}  // namespace
