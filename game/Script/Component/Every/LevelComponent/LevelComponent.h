#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"
#include "engine/scene/Task.h"
#include "game/Script/Character/CharacterLevel.h"
#include "game/Script/Component/Component.h"
#include "game/Script/Component/Every/LevelComponent/LevelComponentSetConfig.h"

namespace eng {
class AudioStream;
class BaseButton;
class CanvasItem;
class Control;
class Label;
class TextureRect;
}  // namespace eng

namespace game {

class PacketConfig;

/// A plant's levels and evolutions, with the small panel over the plant: the level label, a toggle
/// that opens the table, the level-up button with its price and up to three evolution cards.
///
/// The level table (`configFile`, JSON) holds one array per levelled property (entry L - 1 for
/// level L), "LevelUpSun" (the price of going from L to L + 1), and optionally "EvolutionBook" (save
/// keys), "EvolutionPacket" (packet record paths) and "EvolutionSun" (per evolution, the price at
/// each level). A missing table or key is named in one line; what is missing is then not offered.
class LevelComponent : public Component, public CharacterLevel {
    ENG_CLASS(LevelComponent, Component)
public:
    static constexpr const char* kLevelUpSound = "Assets/Audio/Effect/General/Plant/Plant";
    static constexpr int kPlaces = 3;

    LevelComponent() : Component("LevelComponent") {}

    // Set in the owner's scene.
    std::string configFile;
    std::vector<std::shared_ptr<LevelComponentSetConfig>> levelSetKey;
    int currentLevel = 1;

    // Run time.
    eng::DictPtr levelConfig;
    int maxLevel = 1;
    bool canEvolution = false;
    int evolutionNum = 0;
    /// Indices into the table's evolution arrays of the unlocked books, in table order; the first
    /// three take the places (a place whose packet or price is missing stays hidden).
    std::vector<int> evolutionId;

    void LevelSet(int level) override;
    void LevelAdd(int num) override;
    void LevelDown(int num) override;
    int GetMaxLevel() const override { return maxLevel; }

    /// Applies the current level to the owner and the panel.
    void LevelRefresh();
    /// The table is shown exactly while the toggle is pressed.
    void OpenLevelTable();
    void CloseLevelTable();
    bool IsTableOpen() const;

    void LevelUpButtonPressed();
    void EvolutionButton1Pressed() { EvolutionPressed(1); }
    void EvolutionButton2Pressed() { EvolutionPressed(2); }
    void EvolutionButton3Pressed() { EvolutionPressed(3); }

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Task RestoreAfter(eng::Node* node, double seconds);

    struct Place {
        eng::Weak<eng::BaseButton> button;
        eng::Weak<eng::Label> sunLabel;
        eng::Weak<eng::CanvasItem> card;
        eng::Weak<eng::TextureRect> character;
    };
    /// An evolution the table offers in full: its book, packet and prices.
    struct Evolution {
        int index = 0;
        std::shared_ptr<PacketConfig> packet;
        eng::ArrayPtr prices;
    };

    void FindPanel();
    void ReadTable();
    void FindEvolutions();
    void ScheduleRefresh();
    int Clamp(long long level) const;

    /// The price of the next level at the current one, none at the top or where the table has none.
    std::optional<int> LevelUpPrice() const;
    bool LevelUpUsable() const;
    /// The evolution in place k (1 to 3) with its price at the current level, none when not offered.
    const Evolution* Offered(int place, int* price) const;
    bool EvolutionUsable(int place) const;
    void EvolutionPressed(int place);
    int Sun() const;

    eng::Weak<eng::Label> levelLabel_;
    eng::Weak<eng::BaseButton> toggle_;
    eng::Weak<eng::Control> table_;
    eng::Weak<eng::BaseButton> levelUpButton_;
    eng::Weak<eng::Label> levelUpSunLabel_;
    std::array<Place, kPlaces> places_;

    eng::ArrayPtr levelUpSun_;
    std::vector<Evolution> evolutions_;
    std::shared_ptr<eng::AudioStream> levelUpSound_;
    bool refreshPending_ = false;
};

}  // namespace game
