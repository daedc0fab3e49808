/*
 * Checks the level control from buying zombies to running whole battles. The spawner tests set
 * `point` by hand and call WeightCharacterPick directly, while the round and opening tests go
 * through Start and let simulated time pass. Expected times are sums of the waits in the level
 * data, counted from Init or from the end of the opening. Where chance plays a part, a test
 * repeats over fixed seeds or checks a range that holds for each draw. Loops that reuse the
 * fixture clear the field, free the control and step once, so that a case does not inherit
 * characters or music from the one before.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/input/Input.h"
#include "game/Core/DefaultInputMap.h"
#include "tests/game/Prefab/GUI/BattleControl/LevelControlFixture.h"

// Registers the class under the name by which a scene can create it; the previews are later cast
// to this type.
ENG_REGISTER(gametest::IdleZombie, "TestIdleZombie") {}

namespace gametest {

using game::LevelControl;

namespace {

// Keeps the order of purchase, which the spacing test relies on when it expects each zombie to
// stand behind the one bought before it.
std::vector<double> Xs(const std::vector<LevelControlField::Added>& added, int lane) {
    std::vector<double> out;
    for (const auto& a : added)
        if (static_cast<int>(a.gridPos.y) == lane) out.push_back(a.pos.x);
    return out;
}

}  // namespace

// ---- The spawner ----

TEST_F(LevelControlField, PurchasesSpendThePoolByWeightAndCarryTheRest) {
    // A purchase costs the entry's weight, and buying stops when the pool cannot pay for any
    // entry. With 120 points and an entry of 50, two purchases leave 20, which stays in `point`.
    struct Case {
        const char* what;
        std::vector<int> weights;
        int point;
        int bought;
        int left;
        std::vector<int> boughtWeights;  // per weight, how many
    };
    const Case cases[] = {
        {"one entry of 50 and 120 points", {50}, 120, 2, 20, {2}},
        // A draw landing on the 200 entry is spent without a purchase; drawing goes on.
        {"entries of 50 and 200 and 100 points", {50, 200}, 100, 2, 0, {2, 0}},
        {"a pool below the cheapest entry", {50}, 49, 0, 49, {0}},
        {"no entry at all buys nothing", {}, 300, 0, 300, {}},
    };
    ASSERT_TRUE(MakeControl());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int seed = 1; seed <= 20; ++seed) {
            // The outcome has to be the same for each order of draws, so every case runs with
            // twenty fixed seeds.
            tree->GetRandom() = eng::Random(static_cast<uint64_t>(seed));
            added.clear();
            std::vector<std::shared_ptr<game::SpawnConfig>> spawn;
            for (size_t i = 0; i < c.weights.size(); ++i)
                spawn.push_back(Entry(c.weights[i], -1, i == 0 ? "IdleZombie" : "IdleZombieB"));
            // Setting the pool directly skips the point scale that SpawnCharater applies.
            lc->point = c.point;
            lc->WeightCharacterPick(spawn);
            EXPECT_EQ(static_cast<int>(added.size()), c.bought);
            EXPECT_EQ(lc->point, c.left);
            for (size_t i = 0; i < c.weights.size(); ++i) {
                std::string name = i == 0 ? "IdleZombie" : "IdleZombieB";
                auto n = std::count_if(added.begin(), added.end(), [&](const Added& a) {
                    // Names are compared by prefix, and "IdleZombie" is itself a prefix of
                    // "IdleZombieB", so the second kind has to be excluded when the first is
                    // counted.
                    return a.character && a.character->GetName().rfind(name, 0) == 0 &&
                           (name != "IdleZombie" || a.character->GetName().rfind("IdleZombieB", 0) != 0);
                });
                EXPECT_EQ(n, c.boughtWeights[i]) << name;
            }
            // Characters left standing would count towards the next seed's lane choice, so the
            // field is emptied first.
            ClearField();
            Step();
        }
    }
}

TEST_F(LevelControlField, ARoundAddsItsPointsTimesThePointScaleRoundedDown) {
    const std::pair<double, int> cases[] = {{1.0, 100}, {1.5, 150}, {0.33, 33}, {2.0, 200}};
    for (auto [scale, expected] : cases) {
        SCOPED_TRACE(scale);
        ASSERT_TRUE(MakeControl());
        // The round has no entries, so nothing is bought and the whole scaled amount stays
        // readable in `point`.
        lc->config = Level({Big({Small(100, {})})});
        battle->pointScale = scale;
        lc->SpawnCharater(0, 0);
        EXPECT_EQ(lc->point, expected);
        // The pool carries over between rounds, so each scale gets a fresh control; otherwise the
        // second case would start with the 100 points of the first.
        lc->QueueFree();
        Step();
    }
}

TEST_F(LevelControlField, EntriesOfNoWeightAreNeverBoughtAndAddedSpawnsJoinTheDraw) {
    ASSERT_TRUE(MakeControl());
    // A purchase at weight 0 would leave the pool as it was, and one at -10 would make it grow, so
    // buying such entries could go on without end. They must not be drawn at all.
    battle->addSpawn = {Entry(0), Entry(-10)};
    lc->point = 200;
    lc->WeightCharacterPick({});
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(lc->point, 200);
    // The round's own list is empty, so both purchases come from addSpawn: 200 points at 100 each
    // give two zombies and leave nothing.
    battle->addSpawn.push_back(Entry(100, -1, "IdleZombieB"));
    lc->WeightCharacterPick({});
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].character->GetName().rfind("IdleZombieB", 0), 0u);
    EXPECT_EQ(lc->point, 0);
}

TEST_F(LevelControlField, BalancedLanesGoRandomWhileEvenElseToTheEmptiest) {
    // Order matters as well as spread: {1, 2, 0, 1, 1} and {2, 0, 1, 1, 1} hold the same counts,
    // yet only the second has a fixed answer. In the cases listed, the lane is random when no lane
    // differs from the first by more than one. Otherwise the emptiest lane is taken, and the
    // lowest index wins a tie, as with {3, 1, 1, 2, 2}, which gives lane 1.
    struct Case {
        std::vector<int> counts;
        int lane;  // -1: any
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, -1}, {{1, 2, 0, 1, 1}, -1}, {{2, 0, 1, 1, 1}, 1},
        {{1, 1, 3, 1, 1}, 0},  {{0, 2, 2, 1, 0}, 0},  {{3, 1, 1, 2, 2}, 1},
    };
    for (const Case& c : cases) {
        std::map<int, int> seen;
        // With 200 even draws over five lanes, the chance that some lane is missed is negligible,
        // so a random case can be told from a fixed one by the lanes seen.
        for (int i = 0; i < 200; ++i) ++seen[LevelControl::BalancedLane(c.counts, tree->GetRandom())];
        if (c.lane >= 0) {
            EXPECT_EQ(seen, (std::map<int, int>{{c.lane, 200}}));
        } else {
            EXPECT_EQ(seen.size(), c.counts.size());  // every lane comes up
        }
    }
    // Over a long sequence no lane falls far behind.
    ASSERT_TRUE(MakeControl());
    lc->config = Level({Big({Small(2500, {})})});
    // 2500 points at 50 each put 50 zombies on the field, ten a lane on average. No step runs in
    // between, so all of them are still there when the later lanes are chosen.
    lc->point = 2500;
    lc->WeightCharacterPick({Entry(50)});
    ASSERT_EQ(added.size(), 50u);
    std::vector<int> counts(5, 0);
    for (const auto& a : added) ++counts[static_cast<size_t>(a.gridPos.y)];
    EXPECT_LE(
        *std::max_element(counts.begin(), counts.end()) - *std::min_element(counts.begin(), counts.end()), 3);
}

TEST_F(LevelControlField, ALanesZombiesStandTwentyPixelsApartOnTheLaneLine) {
    ASSERT_TRUE(MakeControl());
    lc->config = Level({Big({Small(150, {})})});
    for (int seed = 1; seed <= 10; ++seed) {
        tree->GetRandom() = eng::Random(static_cast<uint64_t>(seed));
        added.clear();
        // The pool pays for exactly three zombies, and the entry's line puts all of them into lane
        // 2.
        lc->point = 150;
        lc->WeightCharacterPick({Entry(50, 2)});
        std::vector<double> xs = Xs(added, 2);
        ASSERT_EQ(xs.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // Each place allows 10 px either way: the first zombie stands at 1090 to 1110, the
            // second at 1110 to 1130 and the third at 1130 to 1150. The ranges only touch at their
            // ends, so the order in the lane is kept.
            EXPECT_GE(xs[i], 1100.0 + 20.0 * i - 10.0);
            EXPECT_LE(xs[i], 1100.0 + 20.0 * i + 10.0);
        }
        for (const auto& a : added) {
            // For lane 2 this comes to 80 + 190 + 70 = 340.
            EXPECT_DOUBLE_EQ(a.pos.y, 80.0 + 2 * 95.0 + 70.0);
            EXPECT_EQ(a.character->GetGlobalPosition(), a.pos);
        }
        // Each seed starts with an empty lane, so its first zombie is expected at about 1100
        // again.
        ClearField();
        Step();
    }
}

// ---- Rounds and their waits ----

namespace {

/// The timing example: big round 0 of three small rounds, big round 1 of two.
std::shared_ptr<game::LevelConfig> TimingLevel(const std::shared_ptr<game::SpawnConfig>& entry) {
    using F = LevelControlField;
    return F::Level(
        {F::Big({F::Small(50, {entry}), F::Small(50, {entry}, 10.0), F::Small(50, {entry})}, 30.0, 5.0),
         F::Big({F::Small(50, {entry}, 12.0), F::Small(50, {entry})}, 20.0, 4.0)});
}

}  // namespace

TEST_F(LevelControlField, RoundsComeOnTheirWaitsAndAClearFieldCutsThem) {
    // In the second case the clear at 29 turns the round due at 34 into one at 31, and the clear
    // at 34 warns at once and brings the huge wave at 39. The clear at 45 moves the round from 51
    // to 47, and the clear at 50 gives the last wave at 54.
    struct Case {
        const char* what;
        std::vector<double> clearAt;  // seconds after the opening, the test clears the field
        std::vector<double> spawns;   // seconds after the opening, each small round
        std::vector<double> warnings;
    };
    const Case cases[] = {
        {"never cleared", {}, {24, 34, 64, 76, 96}, {59, 92}},
        // The first wait (the field is empty all along) is never cut; a clear during a small
        // round's wait cuts it to 2 s; a clear before a huge wave warns at once and cuts to 5 s.
        {"cleared in the waits", {29, 34, 45, 50}, {24, 31, 39, 47, 54}, {34, 50}},
        // Cleared after the warning has played: nothing changes, and it plays once.
        {"cleared after the warning", {60}, {24, 34, 64, 76, 96}, {59, 92}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        added.clear();
        now = 0.0;
        ASSERT_TRUE(Start(TimingLevel(Entry(50))));
        while (lc->nextRoundTimer->IsStopped()) Step();  // the opening ends
        // Times are counted from the arming of the first wait, so the length of the opening does
        // not enter the expected values.
        now = 0.0;
        std::vector<double> warnings;
        std::vector<double> clears = c.clearAt;
        double lastPos = -1.0;
        while (now < 100.0) {
            // `now` is a sum of frame lengths, so the small margin keeps a clear from slipping by
            // a frame through rounding.
            if (!clears.empty() && now >= clears.front() - 1e-9) {
                ClearField();
                clears.erase(clears.begin());
            }
            Step();
            eng::AnimationPlayer* tips = Tips();
            bool huge = tips->GetCurrentAnimation() == "HugeWaveTips";
            // A position that has not moved forward while the warning is still current means it
            // was started again. This catches a control that replays the warning, which the check
            // for a first start below cannot see.
            if (huge && tips->GetCurrentPosition() < lastPos + 1e-9) warnings.push_back(now);
            if (huge && lastPos < 0.0) warnings.push_back(now);
            // The value -1 marks that no warning is playing, so the next one counts as a new
            // start.
            lastPos = huge ? tips->GetCurrentPosition() : -1.0;
        }
        std::vector<double> spawns;
        // Each round has 50 points and an entry of 50, so it adds exactly one zombie, and the
        // times in the log are the times of the rounds.
        for (const auto& a : added) spawns.push_back(a.time);
        ASSERT_EQ(spawns.size(), c.spawns.size());
        // The tolerance is a little over two frames at 60 steps a second.
        for (size_t i = 0; i < spawns.size(); ++i) EXPECT_NEAR(spawns[i], c.spawns[i], 0.04) << i;
        ASSERT_EQ(warnings.size(), c.warnings.size());
        for (size_t i = 0; i < warnings.size(); ++i) EXPECT_NEAR(warnings[i], c.warnings[i], 0.04) << i;
        // Both big rounds are behind, so the index stands one past the last of them.
        EXPECT_EQ(lc->bigRoundNow, 2);
        EXPECT_TRUE(lc->finalCheck);
        EXPECT_EQ(Tips()->GetCurrentAnimation(), "");  // "FinalWaveTips" has played out
        ClearField();
        lc->QueueFree();
        Step();
    }
}

TEST_F(LevelControlField, AFieldOfInvincibleCharactersCountsAsClear) {
    ASSERT_TRUE(Start(TimingLevel(Entry(50))));
    while (lc->nextRoundTimer->IsStopped()) Step();
    Run(24.1);
    ASSERT_EQ(added.size(), 1u);
    // The zombie stays on the field and only its mode changes, so the cut that follows cannot come
    // from an empty node.
    added[0].character->processMode = game::PROCESS::INVINCIBLE;
    Run(2.1);  // the 10-s wait is cut to 2 s
    // Without the cut the second round would not come before 34 s, well after the 26.2 s reached
    // here.
    EXPECT_EQ(added.size(), 2u);
}

TEST_F(LevelControlField, TheFirstRoundSaysSoAndTheFlagsRiseWithTheHugeWaves) {
    int firsts = 0;
    ASSERT_TRUE(Start(TimingLevel(Entry(50))));
    // Connecting after Start is early enough, as the first round is still the opening and 24 s
    // away.
    lc->firstRound.Connect(field, [&] { ++firsts; });
    game::FlagMeter* meter = lc->flagMeter.Get();
    ASSERT_TRUE(meter);
    ASSERT_EQ(meter->flagList.size(), 2u);
    // The flags are listed from the right, so the first big round's flag is at index 0.
    game::FlagMeterFlag* right = meter->flagList[0].Get();
    game::FlagMeterFlag* left = meter->flagList[1].Get();
    // The resting heights are read before any wave, because a raised flag is checked as 12 px
    // above its own start.
    double rightY = right->GetFlagTexture()->position.y;
    double leftY = left->GetFlagTexture()->position.y;
    EXPECT_FALSE(meter->IsVisible());
    Run(kOpening + 24.5);
    EXPECT_EQ(firsts, 1);
    EXPECT_TRUE(meter->IsVisible());
    EXPECT_DOUBLE_EQ(lc->levelNameLabel->position.x, LevelControl::kLevelNameRoundX);
    // This reaches 66 s after the opening. Only the first huge wave has come, so the other flag
    // must still be at rest.
    Run(40.0 + 1.5);  // the first huge wave at 64 s
    EXPECT_NEAR(right->GetFlagTexture()->position.y, rightY - 12.0, 1e-6);
    EXPECT_DOUBLE_EQ(left->GetFlagTexture()->position.y, leftY);
    Run(5.0);
    // One of two big rounds is done, so the meter stands at half.
    EXPECT_NEAR(meter->GetValue(), 50.0, 1e-6);
    // This reaches 97 s, a second after the final wave, while its tip is still playing.
    Run(26.0);  // the final wave at 96 s
    EXPECT_NEAR(left->GetFlagTexture()->position.y, leftY - 12.0, 1e-6);
    EXPECT_EQ(Tips()->GetCurrentAnimation(), "FinalWaveTips");
    EXPECT_EQ(firsts, 1);
}

TEST_F(LevelControlField, LastStandPaysOutAndReplaysTheOpeningOnceTheHugeWaveIsBeaten) {
    battle->laughLastFightMode = true;
    // The two big rounds use different kinds, so the replayed preview shows which round it was
    // built from.
    auto a = Entry(50, -1, "IdleZombie");
    auto b = Entry(50, -1, "IdleZombieB");
    ASSERT_TRUE(Start(Level({Big({Small(50, {a}), Small(50, {a})}, 20.0, 5.0),
                             Big({Small(50, {b}), Small(50, {b})}, 20.0, 5.0)})));
    Run(kOpening + 24.0 + 20.0 + 0.1);  // round 0, the warning at 15 s, then the huge wave
    ASSERT_EQ(added.size(), 2u);
    // The control now waits for the field to be cleared, not for a timer.
    EXPECT_TRUE(lc->bigRoundSpawnEnd);
    EXPECT_TRUE(lc->nextRoundTimer->IsStopped());  // no wait armed after the huge wave
    Run(30.0);
    EXPECT_EQ(added.size(), 2u);  // nothing comes while the field holds the huge wave
    // The rewards are set just before the clear, so the payout must read them at that moment and
    // not earlier.
    battle->laughLastFightModeExp = 30.0;
    battle->laughLastFightModeSun = 75.0;
    ClearField();
    // ClearField only queues the zombies, so the control needs a little time to find the field
    // empty and to react.
    Step();
    Step();
    EXPECT_EQ(levelField->expNum, 30);
    std::vector<int> worths;
    for (auto& child : levelField->sunControl->Children())
        if (auto* sun = dynamic_cast<game::BattleSun*>(child.get())) worths.push_back(sun->sunNum);
    EXPECT_EQ(worths, (std::vector<int>{75}));
    // The stored reward is used up by the payout, so the next big round cannot pay it out again.
    EXPECT_DOUBLE_EQ(battle->laughLastFightModeExp, 0.0);
    EXPECT_FALSE(lc->bigRoundSpawnEnd);
    // The battle counts as stopped while the opening is replayed.
    EXPECT_FALSE(battle->battleStart);
    // The replay previews only the coming big round's kinds.
    ASSERT_EQ(Previews()->GetChildCount(), 4u);
    for (const auto& child : Previews()->Children())
        EXPECT_EQ(child->GetSceneFilePath(), Stand("IdleZombieB"));
    // Times from here on are relative to the start of the replay.
    double replay = now;
    Run(3.0 + 2.0);
    // At 5 s the first opening is already on its way back to the lawn, while the replay still
    // looks at the street.
    EXPECT_NEAR(Camera()->position.x, LevelControl::kStreetCameraX, 1e-6);  // the longer look
    Run(3.0);
    EXPECT_TRUE(battle->battleStart);
    // The battle runs again, yet the battleStart signal has fired only for the first opening.
    EXPECT_EQ(battleStarts, 1);
    // The wait of startRoundTime is cut at once to the coming round's minTime.
    Run(3.0);
    ASSERT_EQ(added.size(), 3u);
    // The replayed opening takes 7.5 s and the cut wait 2 s, so the zombie comes 9.5 s after the
    // payout.
    EXPECT_NEAR(added[2].time - replay, 7.5 + 2.0, 0.1);
}

// ---- The opening ----

TEST_F(LevelControlField, TheOpeningPansPreviewsAndStartsTheBattleOnce) {
    // Both characters are placed before Start, so Init finds them on the field and can disable
    // them for the opening.
    game::BattleZombie* onField = Zombie();
    game::BattlePlant* plant = Plant();
    ASSERT_TRUE(onField && plant);
    ASSERT_TRUE(
        Start(Level({Big({Small(50, {Entry(50, -1, "IdleZombie"), Entry(50, -1, "IdleZombieB")})})})));
    EXPECT_EQ(levelField->speedUpClear, 1);
    EXPECT_FALSE(battle->battleStart);
    EXPECT_EQ(onField->GetProcessMode(), eng::ProcessMode::Disabled);
    EXPECT_EQ(plant->GetProcessMode(), eng::ProcessMode::Disabled);
    EXPECT_TRUE(lc->playerNameLabel->IsVisible());
    EXPECT_EQ(lc->playerNameLabel->GetText(), std::string(LevelControl::kHouseSuffix));
    EXPECT_EQ(lc->levelNameLabel->GetText(), "Test level");
    // Two kinds: both and two repeats, standing off to the right, not paused.
    ASSERT_EQ(Previews()->GetChildCount(), 4u);
    // These pointers stay valid only until the opening ends and the previews are freed, so they
    // are last used while it still runs.
    std::vector<IdleZombie*> previews;
    for (const auto& child : Previews()->Children()) {
        auto* zombie = dynamic_cast<IdleZombie*>(child.get());
        ASSERT_TRUE(zombie);
        EXPECT_GE(zombie->position.x, 1150.0);
        EXPECT_LE(zombie->position.x, 1320.0);
        EXPECT_GE(zombie->position.y, 160.0);
        EXPECT_LE(zombie->position.y, 530.0);
        EXPECT_EQ(zombie->GetProcessMode(), eng::ProcessMode::Inherit);
        previews.push_back(zombie);
    }
    // The first two previews follow the order of the level's entries; the repeats come after them.
    EXPECT_EQ(Previews()->GetChild(0)->GetSceneFilePath(), Stand("IdleZombie"));
    EXPECT_EQ(Previews()->GetChild(1)->GetSceneFilePath(), Stand("IdleZombieB"));
    Run(0.55);
    // Each preview is told to stand still once, not on every frame.
    for (IdleZombie* zombie : previews) EXPECT_EQ(zombie->idle, 1);

    // Camera x over time: still, out to the street, a look, back to the lawn.
    const std::pair<double, double> camera[] = {
        {1.5, 510.0}, {1.875, 557.5}, {2.25, 700.0}, {3.0, 890.0},
        {4.5, 890.0}, {5.25, 700.0},  {6.0, 510.0},  {8.0, 510.0},
    };
    double at = 0.55;
    for (auto [t, x] : camera) {
        // The table holds times since Init, so each pass runs only the difference to the time
        // already reached.
        Run(t - at);
        at = t;
        // Eased: mid-pan a frame moves the camera 8 px, at a quarter 4 px (linear would be at 605).
        EXPECT_NEAR(Camera()->position.x, x, x == 700.0 ? 30.0 : 12.0) << t;
        // The player's name is shown during the still part only and is gone when the camera starts
        // to move.
        if (t == 1.5) {
            EXPECT_FALSE(lc->playerNameLabel->IsVisible());
        }
    }
    EXPECT_EQ(lc->animationPlayer->GetCurrentAnimation(), "ReadySetPlant");
    // The words play before the battle begins, so the characters on the field are still disabled
    // at this point.
    EXPECT_FALSE(battle->battleStart);
    EXPECT_EQ(onField->GetProcessMode(), eng::ProcessMode::Disabled);
    // This stops 0.05 s past the opening, so the start has just happened and the first wait has
    // barely begun.
    Run(kOpening - at + 0.05);
    EXPECT_TRUE(battle->battleStart);
    EXPECT_EQ(battleStarts, 1);
    EXPECT_EQ(onField->GetProcessMode(), eng::ProcessMode::Inherit);
    EXPECT_EQ(plant->GetProcessMode(), eng::ProcessMode::Inherit);
    EXPECT_EQ(Previews()->GetChildCount(), 0u);
    EXPECT_FALSE(lc->nextRoundTimer->IsStopped());
    EXPECT_NEAR(lc->nextRoundTimer->GetTimeLeft(), 24.0, 0.1);
}

TEST_F(LevelControlField, ALevelWithoutSpawnsPreviewsNothingAndRunsOn) {
    // With no kinds there is nothing to fill up the previews from, and the opening still has to
    // run to its end.
    ASSERT_TRUE(Start(Level({Big({Small(50, {})})})));
    EXPECT_EQ(Previews()->GetChildCount(), 0u);
    Run(kOpening + 0.1);
    EXPECT_EQ(battleStarts, 1);
    EXPECT_TRUE(battle->battleStart);
}

TEST_F(LevelControlField, SetUpCopiesTheLimitsAndRunsTheLevelEventsThenTheDebuffs) {
    auto level = Level({Big({Small(50, {})})});
    level->sunAutomaticCollect = false;
    auto limit = std::make_shared<game::LevelLimitConfig>();
    level->limit.push_back(limit);
    // The order shows in the result: setting 2 and then multiplying by 3 gives 6, while the debuff
    // first would give 3 and then be overwritten with 2.
    auto scale = std::make_shared<game::LevelEventPointScaleConfig>();
    scale->method = game::LevelEventConfig::METHOD::SET;
    scale->scale = 2.0;
    level->event.push_back(scale);
    auto debuff = std::make_shared<game::LevelDebuffConfig>();
    auto triple = std::make_shared<game::LevelEventPointScaleConfig>();
    triple->method = game::LevelEventConfig::METHOD::MULTIPLY;
    triple->scale = 3.0;
    debuff->levelEvent.push_back(triple);
    battle->debuff.push_back(debuff);
    level->protalUse = true;
    ASSERT_TRUE(Start(level));
    EXPECT_FALSE(battle->sunAutomaticCollect);
    ASSERT_EQ(battle->limit.size(), 1u);
    EXPECT_NE(battle->limit[0], limit);         // a copy: the level's own record stays as it was
    EXPECT_DOUBLE_EQ(battle->pointScale, 6.0);  // the level's event, then the debuff's
    Run(kOpening + 0.1);
    // The test turns the portal on without giving any numbers, so these four are defaults. They
    // are read after the opening has ended.
    EXPECT_EQ(levelField->portal, (std::vector<std::vector<double>>{{1.0, 30.0, 5.0, 8.0}}));
}

TEST_F(LevelControlField, TheBattleMusicIsThePlayersMp3ElseTheRecordsStreamElseTheDefault) {
    const std::string tone = std::string(LD_TEST_DATA) + "/audio/tone.mp3";
    struct Case {
        const char* what;
        bool withBgm;
        const char* file;  // what to put at Music/Song.mp3: a path to copy, "junk", or none
        // "mp3" stands for the song's path, which is known only at run time because the folder is
        // made for each fixture.
        const char* expected;
    };
    const Case cases[] = {
        {"the player's MP3", true, "tone", "mp3"},
        {"no MP3", true, nullptr, "Assets/Audio/Effect/GUI/BattleWord/ZombieComming.ogg"},
        {"an MP3 that does not decode", true, "junk", "Assets/Audio/Effect/GUI/BattleWord/ZombieComming.ogg"},
        {"no music record", false, nullptr, LevelControl::kDefaultBattleMusic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path song = musicDir / "Music" / "Song.mp3";
        // A song copied for an earlier case would win over the record's stream. Removing a file
        // that does not exist is no error here.
        std::filesystem::remove(song);
        if (c.file && std::string(c.file) == "tone") std::filesystem::copy_file(tone, song);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the control looks for the song. The file exists, so only decoding it can reveal that it
        // is unusable.
        if (c.file && std::string(c.file) == "junk") std::ofstream(song) << "not a sound at all";
        std::shared_ptr<game::BattleBGMConfig> bgm;
        if (c.withBgm) {
            bgm = std::make_shared<game::BattleBGMConfig>();
            // The name has no folder or extension; it is matched to Music/Song.mp3 under the game
            // path.
            bgm->checkFileName = "Song";
            bgm->battleAudio = eng::AudioStream::Load("Assets/Audio/Effect/GUI/BattleWord/ZombieComming.ogg");
        }
        ASSERT_TRUE(MakeControl());
        auto music = Music();
        ASSERT_EQ(music.size(), 1u);
        // The seed-choosing music already plays before Init, from the moment the control is ready.
        EXPECT_EQ(music[0]->GetPath(), LevelControl::kChooseSeedsMusic);
        EXPECT_TRUE(music[0]->IsLoop());
        lc->Init(Level({Big({Small(50, {})})}), bgm);
        // The words start 6.5 s after Init and the battle 2 s later, so the next run lands just
        // after the battle music begins.
        Run(6.5 + 0.05);
        EXPECT_TRUE(Music().empty());  // the seed-choosing music stops for "ReadySetPlant"
        Run(2.0);
        music = Music();
        ASSERT_EQ(music.size(), 1u);
        EXPECT_TRUE(music[0]->IsLoop());
        if (std::string(c.expected) == "mp3")
            EXPECT_EQ(music[0]->GetPath(), song.string());
        else
            EXPECT_EQ(music[0]->GetPath(), c.expected);
        // Battle music left playing would be counted as a second stream in the next case.
        audio->AudioStopAll();
        lc->QueueFree();
        Step();
    }
}

TEST_F(LevelControlField, TheSequenceWaitsForARunningTutorial) {
    auto running = std::make_shared<game::TutorialConfig>();
    tutorial->currentTutoroal = running;
    ASSERT_TRUE(Start(Level({Big({Small(50, {})})})));
    // This is 38.5 s after Init, past the 32.5 s at which the first round would otherwise come.
    Run(kOpening + 30.0);
    EXPECT_TRUE(lc->nextRoundTimer->IsStopped());
    EXPECT_FALSE(lc->firstRoundSpawn);
    tutorial->currentTutoroal = nullptr;
    // The field is cleared before the signal goes out, so a listener that looks at it finds no
    // running tutorial. The full first wait of 24 s then starts from here.
    tutorial->tutorialFinish.Emit();
    Run(24.1);
    EXPECT_TRUE(lc->firstRoundSpawn);
}

// ---- The drop carrier and tombstone options ----

TEST_F(LevelControlField, TombstoneRoundsRaiseOnEmptyCellsAndEveryTombstoneRaisesAZombie) {
    struct Case {
        const char* what;
        eng::Vec2 range;
        bool occupy;
        size_t asked;
    };
    const Case cases[] = {
        {"free cells", {5, 8}, false, 3},
        {"every drawn cell occupied", {5, 8}, true, 0},
        {"cells beyond the array", {25, 30}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->tombstoneRoundCreate = true;
        // The least and the greatest number are equal, so exactly three tombstones are tried in
        // each case. When all the drawn cells are taken or lie outside the array, none is asked
        // for and nothing may fail.
        battle->tombstoneRoundCreateNum = {3, 3};
        battle->tombstoneRoundCreateRange = c.range;
        levelField->tombstoneAsked.clear();
        added.clear();
        // The standing tombstone is in column 3, outside the drawn columns 5 to 8, so it does not
        // block a free cell.
        auto* standing = Spawn<game::BattleTombstone>("TestTombstone", {500, 300}, {3, 2});
        ASSERT_TRUE(standing);
        // One tombstone serves as the occupant of all these cells, since here it matters only that
        // a cell is taken.
        if (c.occupy)
            for (int column = 5; column <= 8; ++column)
                for (int row = 0; row < 5; ++row) levelField->SetCellTombstone(column, row, standing);
        ASSERT_TRUE(MakeControl());
        lc->config = Level({Big({Small(50, {})})});
        lc->point = 50;
        lc->WeightCharacterPick({Entry(50, 1)});
        ASSERT_EQ(added.size(), 1u);
        // The field control only records the requests, so the one tombstone that can raise a
        // zombie below is the one placed by the test.
        EXPECT_EQ(levelField->tombstoneAsked.size(), c.asked);
        for (eng::Vec2 cell : levelField->tombstoneAsked) {
            EXPECT_GE(cell.x, 5.0);
            EXPECT_LE(cell.x, 8.0);
            EXPECT_LE(cell.y, 4.0);
        }
        // The two checks at 0.95 s and 1.05 s enclose the one-second delay.
        Run(0.95);
        EXPECT_EQ(added.size(), 1u);
        Run(0.1);
        ASSERT_EQ(added.size(), 2u);  // the tombstone on the field raises one, a second after
        EXPECT_EQ(added[1].pos, standing->GetGlobalPosition());
        EXPECT_EQ(added[1].gridPos, eng::Vec2(3, 2));
        EXPECT_TRUE(added[1].character->riseTween);
        // All cells are released before the field is cleared, so the next case starts with free
        // ones.
        for (int column = 0; column < 20; ++column)
            for (int row = 0; row < 5; ++row) levelField->SetCellTombstone(column, row, nullptr);
        ClearField();
        lc->QueueFree();
        Step();
    }
}

TEST_F(LevelControlField, ARoundWithNothingToDrawRaisesNothingFromTombstones) {
    battle->tombstoneRoundCreate = true;
    ASSERT_TRUE(Spawn<game::BattleTombstone>("TestTombstone", {500, 300}, {3, 2}));
    ASSERT_TRUE(MakeControl());
    lc->point = 100;
    lc->WeightCharacterPick({});
    // The run goes past the one-second delay, so a zombie that was merely late would show up.
    Run(1.5);
    EXPECT_TRUE(added.empty());
}

TEST_F(LevelControlField, TheDropCarrierTakesEachZombieToACellOfItsRange) {
    auto carrierScene = eng::ResourceLoader::LoadScene(LevelControl::kBungiScene);
    if (!carrierScene) GTEST_SKIP() << "the drop carrier's scene is not here yet";
    battle->bungiPutZombie = true;
    battle->bungiPutZombieRange = {6, 8};
    ASSERT_TRUE(MakeControl());
    lc->config = Level({Big({Small(100, {})})});
    lc->point = 100;
    lc->WeightCharacterPick({Entry(50)});
    ASSERT_EQ(added.size(), 2u);
    std::vector<eng::Node2D*> carriers;
    // The carriers share the field with the zombies and are told apart by the scene they came
    // from.
    for (const auto& child : field->Children())
        if (child->GetSceneFilePath() == LevelControl::kBungiScene)
            carriers.push_back(static_cast<eng::Node2D*>(child.get()));
    ASSERT_EQ(carriers.size(), 2u);
    // The carriers are listed in the order they were added and the zombies in the order they were
    // bought, so the same index gives a matching pair.
    for (size_t i = 0; i < 2; ++i) {
        auto* zombie = added[i].character.Get();
        ASSERT_TRUE(zombie);
        EXPECT_GE(zombie->gridPos.x, 6.0);
        EXPECT_LE(zombie->gridPos.x, 8.0);
        EXPECT_DOUBLE_EQ(zombie->z, 600.0);
        EXPECT_EQ(carriers[i]->Get("targe").AsObject(), zombie);
        // The carrier stands one pixel above the cell position of its zombie.
        EXPECT_EQ(carriers[i]->GetGlobalPosition(), battle->GetCellPos(zombie->gridPos) - eng::Vec2(0, 1));
    }
}

// ---- Sun and the debug actions ----

TEST_F(LevelControlField, CreateSunSpillsPiecesOfAtMostTwoHundred) {
    // Full pieces of 200 come first and the rest makes the last one: 450 gives 200, 200 and 50.
    // Nothing is made for 0, not even an empty piece.
    const std::pair<double, std::vector<int>> cases[] = {
        {75.0, {75}},
        {450.0, {200, 200, 50}},
        {10.0, {10}},
        {0.0, {}},
    };
    ASSERT_TRUE(MakeControl());
    for (const auto& [num, worths] : cases) {
        SCOPED_TRACE(num);
        lc->CreateSun(num);
        std::vector<int> made;
        for (auto& child : levelField->sunControl->Children())
            if (auto* sun = dynamic_cast<game::BattleSun*>(child.get()); sun && !sun->IsQueuedForDeletion())
                made.push_back(sun->sunNum);
        EXPECT_EQ(made, worths);
        for (auto& child : levelField->sunControl->Children()) child->QueueFree();
        Step();
    }
}

TEST_F(LevelControlField, DebugActionsWorkOnlyWithTheDebugSwitch) {
    eng::Input::Get().SetMap(game::DefaultInputMap());
    eng::Input::Get().Attach(*tree);
    // The press and the release each get a step, so the key is up again before the next one is
    // tried.
    auto press = [&](SDL_Keycode key) {
        auto down = std::make_unique<eng::InputEventKey>();
        down->key = key;
        down->pressed = true;
        tree->PushInput(std::move(down));
        Step();
        auto up = std::make_unique<eng::InputEventKey>();
        up->key = key;
        tree->PushInput(std::move(up));
        Step();
    };
    ASSERT_TRUE(Start(Level({Big({Small(50, {Entry(50)}), Small(50, {Entry(50)})})})));
    // The first regular round is still almost 24 s away, so zombies that appear during the few
    // steps below come from the keys or from the test itself.
    Run(kOpening + 0.1);
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        global->debug = debug;
        // Both counts are read again in each pass, so the checks see only what that pass changed.
        int sun = levelField->sunNum;
        size_t spawned = added.size();
        press(SDLK_F8);
        EXPECT_EQ(levelField->sunNum, sun + (debug ? 10000 : 0));
        press(SDLK_F6);
        EXPECT_EQ(added.size(), spawned + (debug ? 1 : 0));
        // One more zombie is placed so that F7 has something to remove; without the switch it must
        // still be there, beside any that were logged.
        Zombie();
        press(SDLK_F7);
        Step();
        EXPECT_EQ(battle->GetZombieNum(), debug ? 0 : static_cast<int>(added.size()) + 1);
        ClearField();
        Step();
    }
}

}  // namespace gametest
