#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/BaseButton.h"
#include "game/Core/BattleManager.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "tests/game/Prefab/GUI/DialogFixture.h"

namespace gametest {

/// The dialog fixture's game, with a way to replace one packaged file of its data root for one test
/// (the symlinked folders on the way become real ones, so the packaged tree is never written).
class ScreenFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        battle = game::BattleManager::Find(tree.get());
        ASSERT_TRUE(battle);
        eng::SetLogCapture(&log);
    }

    fs::path Root() const { return userDir / "data"; }

    /// Writes `text` as the data file `rel`, in place of the packaged one if there is one.
    void Override(const fs::path& rel, const std::string& text) {
        fs::path at = Root();
        for (const auto& part : rel.parent_path()) {
            at /= part;
            if (fs::is_symlink(at)) {
                fs::path target = fs::read_symlink(at);
                fs::remove(at);
                fs::create_directory(at);
                for (auto& entry : fs::directory_iterator(target))
                    fs::create_symlink(entry.path(), at / entry.path().filename());
            }
        }
        fs::path file = Root() / rel;
        if (fs::is_symlink(file)) fs::remove(file);
        WriteFile(file, text);
        eng::ResourceLoader::ClearCache();
    }

    /// A profile named "Tester", current.
    void Profile() {
        ASSERT_TRUE(save->AddUser("Tester"));
        save->ChangeUser("Tester");
    }
    /// Sets flags of a level's record in the current profile.
    void Progress(const std::string& level, std::initializer_list<const char*> flags) {
        eng::DictPtr record = save->GetSaveLevel(level);
        ASSERT_TRUE(record);
        for (const char* f : flags) record->Set(f, eng::Value(true));
    }
    static std::shared_ptr<game::BattleConfig> Level(const std::string& key, bool openAll, bool adventure) {
        auto level = std::make_shared<game::BattleConfig>();
        level->saveKey = key;
        level->isOpenAll = openAll;
        level->isAdventure = adventure;
        return level;
    }

    std::string log;
    game::BattleManager* battle = nullptr;
};

}  // namespace gametest
