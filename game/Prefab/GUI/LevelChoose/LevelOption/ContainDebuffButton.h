#pragma once
#include <memory>

#include "game/Resource/Battle/LevelDebuffConfig.h"
#include "game/Script/Button/ParseImageButton.h"

namespace game {

/// One slot of the chosen debuffs. A slot is enabled exactly while it holds a debuff; pressing a
/// filled slot empties it.
class ContainDebuffButton : public ParseImageButton {
    ENG_CLASS(ContainDebuffButton, ParseImageButton)
public:
    std::shared_ptr<LevelDebuffConfig> config;

    void Init(std::shared_ptr<LevelDebuffConfig> debuff);
    void Clear();
    /// Wired to the press: the click, then the slot is emptied.
    void Choose();

protected:
    void OnReady() override;

private:
    /// The picture of the empty slot, as the scene gave it.
    std::string emptyTexture_;
};

}  // namespace game
