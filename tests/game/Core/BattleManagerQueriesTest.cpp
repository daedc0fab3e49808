/*
 * Asks BattleManager's character queries about a fixed field of eleven characters and compares the
 * answers by name. QueryTest places the characters, and NamesOf turns a result into names so that
 * content, order and repeats are checked in one comparison. AreaQueryTest puts hit areas on the
 * same characters and asks through overlaps. The order of creation matters: list results come in
 * tree order, area results in the order the areas entered the tree. Adding or moving a character
 * in SetUp therefore changes the expected lists of many tests.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "game/Core/BattleManager.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

using game::BattleCharacter;
using CAMP = BattleCharacter::CAMP;
using PROCESS = BattleCharacter::PROCESS;
using Names = std::vector<std::string>;

// A null entry becomes "(none)", so a stray null shows up as a mismatch instead of a crash.
template <typename List>
Names NamesOf(const List& list) {
    Names out;
    for (auto* c : list) out.push_back(c ? c->characterName : "(none)");
    return out;
}

// One of each kind of character the filters tell apart, in this tree order.
class QueryTest : public BattleField {
protected:
    // The grid pairs match the positions on the default lawn: for P, (400 - 256) / 80 is 1.8 and
    // (245 - 80) / 95 is about 1.7, so column 1, row 1. T at x 656 stands on the border between
    // columns 4 and 5, which belongs to the left one. FAR is past the last column and gets -1.
    // Keep both in step when moving a character.
    void SetUp() override {
        BattleField::SetUp();
        plant = Put<game::BattlePlant>("TestPlant", "P", {400, 245}, {1, 1});
        zombie = Put<game::BattleZombie>("TestZombie", "Z", {700, 245}, {5, 1});
        charmed = Put<game::BattleZombie>("TestZombie", "CZ", {600, 340}, {4, 2});
        charmed->Charm();
        nearDeath = Put<game::BattleZombie>("TestZombie", "ND", {800, 245}, {6, 1});
        // Near death keeps ND out of the filtered lists, with the flag or without; only the
        // unfiltered packet group still names it.
        nearDeath->instance->nearDie = true;
        invincible = Put<game::BattlePlant>("TestPlant", "IP", {480, 150}, {2, 0});
        // IP is still listed among plants and characters but is no target, while IBP below, proof
        // against bullets only, remains one.
        invincible->processMode = PROCESS::INVINCIBLE;
        bulletProof = Put<game::BattlePlant>("TestPlant", "IBP", {480, 245}, {2, 1});
        bulletProof->processMode = PROCESS::INVINCIBLE_BULLET;
        uncounted = Put<game::BattlePlant>("TestPlant", "UP", {560, 245}, {3, 1});
        // UP is missing from the plain plant list and its count, yet is a target like the others.
        uncounted->instance->canRecordNum = false;
        far = Put<game::BattleZombie>("TestZombie", "FAR", {1060, 245}, {-1, 1});
        tombstone = Put<game::BattleTombstone>("TestTombstone", "T", {656, 245}, {4, 1});
        charmedPlant = Put<game::BattlePlant>("TestPlant", "CP", {400, 340}, {1, 2});
        charmedPlant->Charm();
        neutral = Put<game::BattlePlant>("TestPlant", "AP", {300, 435}, {0, 3});
        // A character of camp ALL is a target for both sides.
        neutral->camp = CAMP::ALL;
    }

    // Replaces the spawned character's name with a short one, which is what the expected lists
    // hold.
    template <typename T>
    T* Put(const std::string& scene, const std::string& name, eng::Vec2 pos, eng::Vec2 grid) {
        T* c = Spawn<T>(scene, pos, grid);
        c->characterName = name;
        return c;
    }

    game::BattlePlant *plant, *invincible, *bulletProof, *uncounted, *charmedPlant, *neutral;
    game::BattleZombie *zombie, *charmed, *nearDeath, *far;
    game::BattleTombstone* tombstone;
};

TEST_F(QueryTest, EveryQueryAgainstTheTableOfCharacters) {
    struct Case {
        const char* query;
        Names got, want;
    };
    // Taken with the flag set, so IP is in it. The target query given this list below must still
    // drop IP, as well as Z, FAR and CP, who stand on the zombies' side.
    game::BattleManager::CharacterList all = battle->GetCharcater(true);
    // The flag does not mean the same everywhere: for GetPlant it adds the uncounted UP, for the
    // character and target queries it adds FAR, who stands beyond the field. The tombstone T
    // appears in no list.
    const Case cases[] = {
        {"GetPlant", NamesOf(battle->GetPlant()), {"P", "IP", "IBP", "CP", "AP"}},
        {"GetPlant all", NamesOf(battle->GetPlant(true)), {"P", "IP", "IBP", "UP", "CP", "AP"}},
        {"FindPlant", NamesOf(battle->FindPlant("UP")), {"UP"}},
        {"GetZombie", NamesOf(battle->GetZombie()), {"Z", "CZ", "FAR"}},
        {"FindZombie near death", NamesOf(battle->FindZombie("ND")), {}},
        {"FindZombie", NamesOf(battle->FindZombie("FAR")), {"FAR"}},
        {"GetCharcater", NamesOf(battle->GetCharcater()), {"P", "Z", "CZ", "IP", "IBP", "UP", "CP", "AP"}},
        {"GetCharcater all", NamesOf(all), {"P", "Z", "CZ", "IP", "IBP", "UP", "FAR", "CP", "AP"}},
        {"GetCharacterFromArea without area",
         NamesOf(battle->GetCharacterFromArea(nullptr)),
         {"P", "Z", "CZ", "IBP", "UP", "CP", "AP"}},
        {"GetCharacterFromArray without list",
         NamesOf(battle->GetCharacterFromArray(nullptr)),
         {"P", "Z", "CZ", "IBP", "UP", "CP", "AP"}},
        {"GetRowCharacter", NamesOf(battle->GetRowCharacter(1)), {"P", "Z", "IBP", "UP"}},
        {"GetRowCharacter all", NamesOf(battle->GetRowCharacter(1, true)), {"P", "Z", "IBP", "UP", "FAR"}},
        {"GetColumnCharacter", NamesOf(battle->GetColumnCharacter(2)), {"IP", "IBP"}},
        {"GetRowColumnCharacter", NamesOf(battle->GetRowColumnCharacter(1, 2)), {"IBP"}},
        {"GetTargetCharacter PLANT", NamesOf(battle->GetTargetCharacter(CAMP::PLANT)), {"Z", "CP", "AP"}},
        {"GetTargetCharacter PLANT all",
         NamesOf(battle->GetTargetCharacter(CAMP::PLANT, true)),
         {"Z", "FAR", "CP", "AP"}},
        {"GetTargetCharacter ZOMBIE",
         NamesOf(battle->GetTargetCharacter(CAMP::ZOMBIE)),
         {"P", "CZ", "IBP", "UP", "AP"}},
        {"GetTargetCharacter ALL",
         NamesOf(battle->GetTargetCharacter(CAMP::ALL)),
         {"P", "Z", "CZ", "IBP", "UP", "CP"}},
        {"GetTargetCharacterFromArea without area",
         NamesOf(battle->GetTargetCharacterFromArea(CAMP::PLANT, nullptr)),
         {"Z", "CP", "AP"}},
        {"GetTargetCharacterFromArray without list",
         NamesOf(battle->GetTargetCharacterFromArray(CAMP::PLANT, nullptr)),
         {"Z", "CP", "AP"}},
        {"GetTargetCharacterFromArray of the whole field",
         NamesOf(battle->GetTargetCharacterFromArray(CAMP::ZOMBIE, &all)),
         {"P", "CZ", "IBP", "UP", "AP"}},
        {"GetCharacterPacketGroup",
         NamesOf([&] {
             // The group holds plain nodes, so each is cast back; one that is no character would
             // show up as "(none)".
             std::vector<BattleCharacter*> out;
             for (eng::Node* n : battle->GetCharacterPacketGroup("Zombie"))
                 out.push_back(dynamic_cast<BattleCharacter*>(n));
             return out;
         }()),
         {"Z", "CZ", "ND", "FAR"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.query;
    // The counts follow the lists without the flag: five plants without UP, three zombies without
    // ND, eight characters.
    EXPECT_EQ(battle->GetPlantNum(), 5);
    EXPECT_EQ(battle->GetZombieNum(), 3);
    EXPECT_EQ(battle->GetCharacterNum(), 8);
    // AP at x 300 is the leftmost character and a target for both sides, hence the same answer
    // twice.
    EXPECT_EQ(battle->GetNearTargetCharacter(CAMP::PLANT), neutral);
    EXPECT_EQ(battle->GetNearTargetCharacter(CAMP::ZOMBIE), neutral);
}

// A null list stands for the whole field, an empty one for nobody. Mixing them up would turn
// "nobody found" into "everybody".
TEST_F(QueryTest, EmptyListIsNotTheWholeField) {
    game::BattleManager::CharacterList none;
    EXPECT_TRUE(battle->GetTargetCharacterFromArray(CAMP::PLANT, &none).empty());
    EXPECT_TRUE(battle->GetCharacterFromArray(&none).empty());
    EXPECT_EQ(battle->GetTargetCharacterFromArray(CAMP::PLANT, nullptr),
              battle->GetTargetCharacter(CAMP::PLANT));
    // A given list is only filtered.
    game::BattleManager::CharacterList some{tombstone, nearDeath, invincible, plant, far, nullptr};
    // P alone passes: T is a tombstone, ND near death, IP invincible, FAR beyond the field, and
    // the last entry is null. With the flag FAR comes back in, and as the plants' target FAR is
    // the one left.
    EXPECT_EQ(NamesOf(battle->GetCharacterFromArray(&some)), Names{"P"});
    EXPECT_EQ(NamesOf(battle->GetCharacterFromArray(&some, true)), (Names{"P", "FAR"}));
    EXPECT_EQ(NamesOf(battle->GetTargetCharacterFromArray(CAMP::PLANT, &some, true)), Names{"FAR"});
}

TEST_F(QueryTest, ArrayQueryMayNarrowTheCallersOwnList) {
    game::BattleManager::CharacterList lane = battle->GetRowCharacter(1, true);
    ASSERT_EQ(NamesOf(lane), (Names{"P", "Z", "IBP", "UP", "FAR"}));
    // The last argument receives the result and is here the very list being read, so the query
    // must not clear it before it has read it through.
    battle->GetTargetCharacterFromArray(CAMP::PLANT, &lane, false, lane);
    EXPECT_EQ(NamesOf(lane), Names{"Z"});
}

TEST_F(QueryTest, NearestIsLeftmostThenTopmostAndSortsTheCallersList) {
    game::BattleManager::CharacterList list{zombie, plant, charmedPlant, bulletProof};
    charmedPlant->position = {400, 150};  // ties with P at x 400: the smaller y first
    // Sorts by x, then y: CP (400, 150), P (400, 245), IBP (480, 245), Z (700, 245). The sort
    // happens in the list passed in, so a caller that needs its own order must pass a copy.
    EXPECT_EQ(battle->GetNearCharacterFromArray(list), charmedPlant);
    EXPECT_EQ(NamesOf(list), (Names{"CP", "P", "IBP", "Z"}));
    game::BattleManager::CharacterList empty;
    EXPECT_EQ(battle->GetNearCharacterFromArray(empty), nullptr);
}

TEST_F(QueryTest, NearTargetBeyondTheFieldIsNone) {
    // Removes Z, CP and AP, which leaves FAR as the only target of the plants.
    for (BattleCharacter* c : battle->GetTargetCharacter(CAMP::PLANT)) c->QueueFree();
    Frames(1);
    ASSERT_EQ(NamesOf(battle->GetTargetCharacter(CAMP::PLANT, true)), Names{"FAR"});
    EXPECT_EQ(battle->GetNearTargetCharacter(CAMP::PLANT), nullptr);
    // The flag lets FAR into the search, but this query still gives nobody past the end of the
    // field. The area variant below has no such limit.
    EXPECT_EQ(battle->GetNearTargetCharacter(CAMP::PLANT, true), nullptr);
    EXPECT_EQ(battle->GetNearTargetCharacterFromArea(CAMP::PLANT, nullptr, true), far);
}

TEST_F(QueryTest, ClearingTakesTheCountedWithoutDestroying) {
    // Set, like the sun drop below, so that a clearing which killed the characters would show in
    // battleFail or in Suns().
    plant->dieGameOver = true;
    eng::Weak<BattleCharacter> weakUncounted(uncounted), weakNearDeath(nearDeath), weakStone(tombstone);
    battle->zombieDropSun = 50.0;
    battle->ClearCharacter();
    Frames(1);
    EXPECT_TRUE(battle->GetPlant().empty());
    EXPECT_TRUE(battle->GetZombie().empty());
    EXPECT_TRUE(weakUncounted && weakNearDeath && weakStone);
    EXPECT_EQ(control->battleFail, 0);
    EXPECT_TRUE(Suns().empty());
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// Areas: one entry per overlapping area, in the engine's order, the area's parent as the character.
class AreaQueryTest : public QueryTest {
protected:
    // size is the full width and height around the owner. The lane of 700 at x 800 used below
    // spans 450 to 1150, which takes in IBP's area at 460 to 500 and leaves out P's at 380 to 420.
    eng::Area2D* HitArea(eng::Node* owner, eng::Vec2 size = {40, 80}) {
        auto* area = owner->Make<eng::Area2D>("HitArea");
        area->Make<eng::CollisionShape2D>()->SetRect(size);
        return area;
    }
    // The holder puts the area at the wanted centre and, being a plain Node2D, is never mistaken
    // for a character.
    eng::Area2D* CheckArea(eng::Vec2 centre, eng::Vec2 size) {
        auto* holder = field->Make<eng::Node2D>("Checker");
        holder->position = centre;
        return HitArea(holder, size);
    }
};

TEST_F(AreaQueryTest, AreaQueriesFilterTheCharactersOfOverlappingAreas) {
    for (BattleCharacter* c :
         std::initializer_list<BattleCharacter*>{plant, zombie, charmed, nearDeath, invincible, bulletProof,
                                                 uncounted, far, tombstone, charmedPlant, neutral})
        HitArea(c);
    // A second hit area on the zombie lists it twice; an area deeper down finds nobody.
    HitArea(zombie, {10, 10});
    auto* limb = zombie->Make<eng::Node2D>("Limb");
    HitArea(limb);
    // Lane 1, right of the plant: IBP (480), UP (560), T (656), Z (700), ND (800), FAR (1060).
    eng::Area2D* lane = CheckArea({800, 245}, {700, 40});
    // The area itself, its holder and the limb's area are no characters' direct areas.
    EXPECT_EQ(NamesOf(battle->GetCharacterFromArea(lane)), (Names{"Z", "IBP", "UP", "Z"}));
    // T and ND overlap the lane as well, but stay filtered out even with the flag.
    EXPECT_EQ(NamesOf(battle->GetCharacterFromArea(lane, true)), (Names{"Z", "IBP", "UP", "FAR", "Z"}));
    // The result is not made unique: Z comes once for each of its two areas, the second time last
    // because that area was made last. Callers must expect repeats.
    Names targets = NamesOf(battle->GetTargetCharacterFromArea(CAMP::PLANT, lane, true));
    EXPECT_EQ(targets, (Names{"Z", "FAR", "Z"}));  // the order the areas entered the tree
    EXPECT_EQ(NamesOf(battle->GetTargetCharacterFromArea(CAMP::ZOMBIE, lane)), (Names{"IBP", "UP"}));
    // The leftmost wins: IBP at 480 before UP at 560, and below Z at 700 before FAR at 1060.
    EXPECT_EQ(battle->GetNearTargetCharacterFromArea(CAMP::ZOMBIE, lane), bulletProof);
    EXPECT_EQ(battle->GetNearTargetCharacterFromArea(CAMP::PLANT, lane, true), zombie);
    eng::Area2D* empty = CheckArea({400, 700}, {20, 20});
    EXPECT_TRUE(battle->GetTargetCharacterFromArea(CAMP::PLANT, empty).empty());
    EXPECT_EQ(battle->GetNearTargetCharacterFromArea(CAMP::PLANT, empty), nullptr);
}

TEST_F(AreaQueryTest, WhetherThereIsATargetAgreesWithTheTargetList) {
    for (BattleCharacter* c :
         std::initializer_list<BattleCharacter*>{plant, zombie, nearDeath, invincible, far, charmedPlant})
        HitArea(c);
    struct Case {
        const char* name;
        eng::Area2D* area;
        CAMP camp;
        bool checkAll;
        bool want;
    };
    // The area around x 930 is 300 wide and spans 780 to 1080. It meets ND (780 to 820), who never
    // counts, and FAR (1040 to 1080), who counts only with the flag; Z ends at 720 and is not
    // touched.
    const Case cases[] = {
        {"the whole field", nullptr, CAMP::PLANT, false, true},
        {"a lane", CheckArea({800, 245}, {900, 40}), CAMP::PLANT, false, true},
        {"nobody there", CheckArea({400, 700}, {20, 20}), CAMP::PLANT, false, false},
        {"the own side only", CheckArea({400, 245}, {20, 20}), CAMP::PLANT, false, false},
        {"the own side, asked by the other", CheckArea({400, 245}, {20, 20}), CAMP::ZOMBIE, false, true},
        {"an invincible one only", CheckArea({480, 150}, {20, 20}), CAMP::ZOMBIE, false, false},
        // A zombie near death, and one beyond the field's end unless all are asked for.
        {"beyond the field", CheckArea({930, 245}, {300, 20}), CAMP::PLANT, false, false},
        {"beyond the field, all", CheckArea({930, 245}, {300, 20}), CAMP::PLANT, true, true},
        {"a charmed plant, for the plants", CheckArea({400, 340}, {20, 20}), CAMP::PLANT, false, true},
    };
    for (const Case& c : cases) {
        // Each case is asked both ways with the same arguments, so the yes-or-no query and the
        // list query cannot drift apart in what they filter.
        EXPECT_EQ(battle->HasTargetCharacterFromArea(c.camp, c.area, c.checkAll), c.want) << c.name;
        EXPECT_EQ(battle->GetTargetCharacterFromArea(c.camp, c.area, c.checkAll).empty(), !c.want) << c.name;
    }
    EXPECT_EQ(battle->HasTargetCharacter(CAMP::ZOMBIE), !battle->GetTargetCharacter(CAMP::ZOMBIE).empty());
}

}  // namespace
}  // namespace gametest
