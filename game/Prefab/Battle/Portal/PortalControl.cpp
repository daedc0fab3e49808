/*
 * Init fits the requested number of portal pairs to the column range, starts those and shuts the
 * rest down. Process then counts time and has the started pairs move whenever the timer has
 * reached changeTime. All pairs share posList as the record of taken cells, so it is emptied once
 * before the pairs move, not between them.
 */
#include "game/Prefab/Battle/Portal/PortalControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/Battle/Portal/Portal.h"

namespace game {

ENG_REGISTER(game::PortalControl, "PortalControl") {
    ENG_PROP(portalCircle);
    ENG_PROP(portalSquare);
    ENG_PROP(timer);
    ENG_PROP(changeTime);
    ENG_PROP(limitRow);
    ENG_PROP(num);
    ENG_METHOD(Init);
}

void PortalControl::Init(int protalNum, double protalChangeTime, eng::Vec2 protalLimitRow) {
    num = protalNum;
    changeTime = protalChangeTime;
    posList.clear();
    // The range within the live columns; every end takes a cell of its own.
    BattleManager* battle = BattleManager::Find(GetTree());
    eng::Vec2 grid = battle ? battle->GetBattleGridNum() : eng::Vec2{9.0, 5.0};
    double first = std::max(0.0, std::floor(protalLimitRow.x));
    double last = std::min(grid.x - 1.0, std::floor(protalLimitRow.y));
    limitRow = {first, last};
    // Columns 5 to 8 on a 9 by 5 grid give 4 * 5 = 20 cells. A pair needs two, so an odd cell is
    // left over, and a reversed range places nothing.
    double cells = last >= first ? (last - first + 1.0) * std::max(grid.y, 0.0) : 0.0;
    int wanted = std::clamp(num, 0, 2);
    fit_ = std::min(wanted, static_cast<int>(cells / 2.0));
    if (fit_ < wanted)
        eng::LogLine("PortalControl: protalNum " + std::to_string(num) + " does not fit protalLimitRow (" +
                     std::to_string(protalLimitRow.x) + ", " + std::to_string(protalLimitRow.y) +
                     "): " + std::to_string(fit_) + " pair(s) placed");
    Portal* pairs[] = {portalCircle.Get(), portalSquare.Get()};
    for (int i = 0; i < 2; ++i) {
        Portal* pair = pairs[i];
        if (!pair) continue;
        if (i >= fit_) {
            pair->Hide();
            pair->SetProcessMode(eng::ProcessMode::Disabled);
            continue;
        }
        pair->Show();
        pair->SetProcessMode(eng::ProcessMode::Inherit);
        pair->limitRow = limitRow;
        // The manager must be set before Refresh, because the cells drawn there go into its list.
        pair->controler = this;
        pair->Refresh();
    }
}

int PortalControl::PairsPlaced() const {
    return fit_;
}

void PortalControl::RefreshAll() {
    posList.clear();
    Portal* pairs[] = {portalCircle.Get(), portalSquare.Get()};
    for (int i = 0; i < PairsPlaced(); ++i)
        if (pairs[i]) pairs[i]->Refresh();
}

void PortalControl::Process(double delta) {
    // The frame that brings the timer up to changeTime only counts; the next one moves the pairs.
    if (timer < changeTime) {
        timer += delta;
        return;
    }
    RefreshAll();
    timer = 0.0;
}

}  // namespace game
