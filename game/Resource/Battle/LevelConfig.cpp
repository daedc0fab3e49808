/*
 * Registers a level's rules, validates them at load and runs the events that open a level.
 * Validation has two grades: OnLoaded throws for what UnplayableReason finds, then logs the
 * breaches that a level can still be played with. The second pass relies on the first having
 * proved that the background and the rounds exist.
 */
#include "game/Resource/Battle/LevelConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::LevelConfig, "LevelConfig") {
    ENG_PROP(name);
    ENG_PROP(initSun);
    ENG_PROP(initExp);
    ENG_PROP(startRoundTime);
    ENG_PROP(background);
    ENG_PROP(bigRound);
    ENG_PROP(event);
    ENG_PROP(spawnPacket);
    ENG_PROP(camp);
    ENG_PROP(firstAward);
    ENG_PROP(difficult1Award);
    ENG_PROP(difficult1ClearAward);
    ENG_PROP(difficult2Award);
    ENG_PROP(difficult2ClearAward);
    ENG_PROP(difficult3Award);
    ENG_PROP(difficult3ClearAward);
    ENG_PROP(limit);
    ENG_PROP(sunDrop);
    ENG_PROP(sunDropTime);
    ENG_PROP(sunDropNum);
    ENG_PROP(sunAutomaticCollect);
    ENG_PROP(removeDebuff);
    ENG_PROP(defendRowUse);
    ENG_PROP(defendRow);
    ENG_PROP(protalUse);
    ENG_PROP(protalNum);
    ENG_PROP(protalLimitRow);
    ENG_PROP(protalChangeTime);
}

namespace {

// Builds a field path step by step: Index("bigRound", 0) gives "bigRound[0]", and nesting gives
// "bigRound[0].smallRound[2]".
std::string Index(const std::string& field, size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

}  // namespace

// Returns the first breach found, in reading order. Each pointer is tested before anything is read
// through it, so a half-filled level can be passed in.
std::string LevelConfig::UnplayableReason() const {
    if (!background) return "field 'background': a level needs a background";
    if (bigRound.empty()) return "field 'bigRound': a level needs at least one big round";
    for (size_t b = 0; b < bigRound.size(); ++b) {
        std::string big = Index("bigRound", b);
        if (!bigRound[b]) return "field '" + big + "': a big round is required";
        if (bigRound[b]->smallRound.empty())
            return "field '" + big + ".smallRound': a big round needs at least one small round";
        for (size_t s = 0; s < bigRound[b]->smallRound.size(); ++s) {
            // An empty spawn list and null spawn entries do not make a level unplayable; OnLoaded
            // logs the null ones.
            const SmallRoundConfig* small = bigRound[b]->smallRound[s].get();
            std::string smallField = Index(big + ".smallRound", s);
            if (!small) return "field '" + smallField + "': a small round is required";
            // Such an entry could never be paid for, so drawing for it would not end.
            for (size_t i = 0; i < small->spawn.size(); ++i)
                if (small->spawn[i] && !small->spawn[i]->CanDraw())
                    return "field '" + Index(smallField + ".spawn", i) + ".weight': must be above 0";
        }
    }
    return {};
}

void LevelConfig::OnLoaded() {
    if (!IsWholeVec2(protalLimitRow))
        throw eng::RecordError{"field 'protalLimitRow': must be two whole numbers"};
    // Must come before the checks below, which dereference background, each big round and each
    // small round without testing them.
    if (std::string reason = UnplayableReason(); !reason.empty()) throw eng::RecordError{reason};

    // What follows can still be played; each breach is reported once, here, and handled where
    // the data is used.
    std::string who = "LevelConfig '" + name + "': field '";
    // The quote opened in `who` is closed here, giving for example: LevelConfig 'A': field
    // 'bigRound[0].minTime': is above maxTime.
    auto warn = [&](const std::string& field, const std::string& what) {
        eng::LogLine(who + field + "': " + what);
    };
    int rows = background->Rows();
    for (size_t b = 0; b < bigRound.size(); ++b) {
        const BigRoundConfig& big = *bigRound[b];
        std::string bigField = Index("bigRound", b);
        // Equal times pass, since only a minimum above the maximum is a breach.
        if (big.minTime > big.maxTime) warn(bigField + ".minTime", "is above maxTime");
        for (size_t s = 0; s < big.smallRound.size(); ++s) {
            const SmallRoundConfig& small = *big.smallRound[s];
            std::string smallField = Index(bigField + ".smallRound", s);
            if (small.minTime > small.maxTime) warn(smallField + ".minTime", "is above maxTime");
            for (size_t i = 0; i < small.spawn.size(); ++i) {
                const SpawnConfig* spawn = small.spawn[i].get();
                std::string spawnField = Index(smallField + ".spawn", i);
                if (!spawn) {
                    warn(spawnField, "is none and never drawn");
                    continue;
                }
                // A line of -1 is a valid setting and is not reported; for another value, -1 from
                // GetLine means that the lane does not fit these rows.
                if (spawn->line != -1 && spawn->GetLine(rows) == -1)
                    warn(spawnField + ".line",
                         "is outside the " + std::to_string(rows) + " rows; any lane is used");
            }
        }
    }
    for (size_t i = 0; i < spawnPacket.size(); ++i) {
        const SpawnPacketConfig* packet = spawnPacket[i].get();
        // Null entries are skipped without a report. InGrid also refuses fractional positions, so
        // (2.5, 1) is logged as outside the grid.
        if (packet && !background->InGrid(packet->pos))
            warn(Index("spawnPacket", i) + ".pos", "is outside the grid and is not planted");
    }
    if (!firstAward) warn("firstAward", "is required");
    // Pairs each award with its field name so that one loop can check them all and name the one at
    // fault.
    const std::pair<const char*, const BattleAwardConfig*> awards[] = {
        {"firstAward", firstAward.get()},
        {"difficult1Award", difficult1Award.get()},
        {"difficult1ClearAward", difficult1ClearAward.get()},
        {"difficult2Award", difficult2Award.get()},
        {"difficult2ClearAward", difficult2ClearAward.get()},
        {"difficult3Award", difficult3Award.get()},
        {"difficult3ClearAward", difficult3ClearAward.get()},
    };
    // An award left out is passed over here; of the seven, just firstAward is reported when
    // missing, above.
    for (const auto& [field, award] : awards)
        if (award && award->type == BattleAwardConfig::TYPE::PACKET && !award->packet)
            warn(std::string(field) + ".packet", "a PACKET award needs a packet");
}

// Runs synchronously in list order, so the order of `debuff` decides which debuff's events come
// last.
void LevelConfig::ExecuteStartEvents(const std::vector<std::shared_ptr<LevelDebuffConfig>>& debuff) const {
    LevelEventConfig::ExecuteList(event);
    // A null debuff is skipped and the ones after it still run.
    for (const auto& entry : debuff)
        if (entry) LevelEventConfig::ExecuteList(entry->levelEvent);
}

}  // namespace game
