#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonSprite.h"
#include "game/Prefab/Character/Plant/HeadShooter/HeadShooter.h"
#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"
#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"
#include "tests/game/Prefab/Character/Zombie/Normal/ZombieFieldFixture.h"

namespace gametest {

/// One shot as it left: when (seconds after the watch began), how fast, from where.
struct ShotSeen {
    double time = 0.0;
    eng::Vec2 velocity;
    eng::Vec2 start;
    game::CAMP camp = game::CAMP::ALL;
};

/// The headless field with the game's own plant and zombie scenes, and a watch over the shots
/// and fire sounds that appear on it.
class ShooterField : public ZombieField {
protected:
    /// A new field, and a new watch.
    void Fresh() {
        ComponentField::Fresh();
        ClearWatch();
        shotsLive_.clear();
        soundsLive_.clear();
    }
    static std::string ScenePath(const std::string& name) {
        return "Prefab/Character/Plant/" + name + "/" + name;
    }
    /// The plant of the scene standing in the cell (column, lane) of the default lawn.
    game::HeadShooter* Shooter(const std::string& name, int column = 0, int lane = 1) {
        auto packed = eng::ResourceLoader::LoadScene(ScenePath(name));
        EXPECT_TRUE(packed) << log;
        if (!packed) return nullptr;
        auto made = packed->InstantiateAs<game::HeadShooter>();
        EXPECT_TRUE(made) << log;
        if (!made) return nullptr;
        made->position = {256.0 + 80.0 * column + 40.0, Foot(lane)};
        made->gridPos = {static_cast<double>(column), static_cast<double>(lane)};
        return field->AddChild(std::move(made));
    }

    /// Steps the field in steps of dt for the given seconds, noting every shot and fire sound that
    /// appears, timed from the start of this watch.
    void Watch(double seconds, double dt = 0.001) {
        int steps = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < steps; ++i) {
            tree->Step(dt);
            clock_ += dt;
            Note(clock_);
        }
    }
    void Note(double t) {
        std::set<game::BattleProjectile*> now;
        for (auto& child : field->Children())
            if (auto* shot = dynamic_cast<game::BattleProjectile*>(child.get()); shot && shot->IsVisible()) {
                now.insert(shot);
                if (!shotsLive_.count(shot))
                    shots.push_back({t, shot->velocity, shot->rememberPos, shot->camp});
            }
        shotsLive_ = std::move(now);
        auto fire = eng::AudioStream::Load(game::HeadShooter::kFireSound);
        std::set<game::AudioPlayerMember*> playing;
        for (auto& weak : audio->audioMemberDictionary["Sfx"])
            if (auto* member = weak.Get(); member && member->GetStream() == fire) {
                playing.insert(member);
                if (!soundsLive_.count(member)) ++fireSounds;
            }
        soundsLive_ = std::move(playing);
    }
    /// Forgets what was seen; shots and sounds already there stay known.
    void ClearWatch() {
        shots.clear();
        fireSounds = 0;
        clock_ = 0.0;
    }

    std::vector<ShotSeen> shots;
    int fireSounds = 0;

private:
    double clock_ = 0.0;
    std::set<game::BattleProjectile*> shotsLive_;
    std::set<game::AudioPlayerMember*> soundsLive_;
};

}  // namespace gametest
