// GenerationHelp.cpp: help for the player, from the board's state: the hint, the dead end, undo.
#include <vector>

#include "engine/core/Engine.h"
#include "game/gameplay/Generation.h"

namespace slipway {

namespace {
// The positions the hint's search may cover in one frame: every position of a 12 x 12 board
// with 12 coins (each cell with each set of coins taken), some 12 ms of a desktop core.
constexpr int64_t kHintPositionsPerFrame = int64_t{12 * 12} << Solver::kMaxCoins;

// The cell of each coin of a built board: [k - 1] for coin 100 + k.
std::vector<Cell> CoinCells(const Board& built, int32_t coins) {
    std::vector<Cell> cells(static_cast<size_t>(coins));
    for (int32_t r = 0; r < static_cast<int32_t>(built.size()); ++r)
        for (int32_t c = 0; c < static_cast<int32_t>(built[r].size()); ++c) {
            const int32_t k = built[r][c] - kCoinBase;
            if (k >= 1 && k <= coins) cells[k - 1] = {r, c};
        }
    return cells;
}
}  // namespace

void Generation::Advise() {
    advice_ = {};
    adviceKnown_ = false;
    search_.reset();
    if (!solver_ || state_.outcome != Outcome::Playing) return;
    // A closed exit on a board with no coin to open it (a board built after one with coins, in
    // the same scene) leads nowhere.
    if (!state_.exitOpen && state_.coinCount == 0) {
        adviceKnown_ = true;
        return;
    }
    search_.emplace(*solver_, PlayState{state_.ball, state_.coinsTaken});
}

void Generation::GoOnAdvising() {
    if (!search_ || !search_->Run(kHintPositionsPerFrame)) return;
    advice_ = search_->Result();
    adviceKnown_ = true;
    search_.reset();
}

bool Generation::CanUndo() const {
    return haveMap && !undo_.empty() && state_.outcome == Outcome::Playing && !state_.paused &&
           canPlay;
}

bool Generation::Undo() {
    if (!CanUndo() || !BallInTarget()) return false;
    BoardState back = undo_.back();
    undo_.pop_back();
    back.steps = state_.steps;  // the slide taken back stays counted
    Commit(back);
    DrawState();
    moveSound->Play();
    return true;
}

void Generation::DrawState() {
    // The ball glides back to its cell, visiting nothing on the way.
    slidePath_.clear();
    visited_ = 0;
    PersonGoTo(state_.ball.row, state_.ball.col);
    DrawCoins();
    Rich = state_.exitOpen;
    if (Rich)
        ShowOpenExit();
    else
        ShowClosedExit();
}

void Generation::DrawCoins() {
    const std::vector<Cell> cells = CoinCells(*state_.cells, state_.coinCount);
    // The coin objects on the board by their number; the ones the state has back are made
    // again, and the list keeps the building order.
    std::vector<engine::Ref<engine::SceneObject>> drawn(cells.size());
    for (auto& coin : CoinG) {
        const engine::Vec3 at = coin->transform().position();
        const engine::GridPoint cell = ConvertToMatrix(at.y, at.x);
        for (size_t k = 0; k < cells.size(); ++k)
            if (cells[k] == Cell{cell.y, cell.x}) drawn[k] = coin;
    }
    CoinG.clear();
    for (size_t k = 0; k < cells.size(); ++k) {
        const bool taken = (state_.coinsTaken >> k) & 1u;
        if (taken) {
            if (drawn[k]) engine().Destroy(drawn[k]);
            continue;
        }
        CoinG.push_back(drawn[k] ? drawn[k] : MakeCoinObject(cells[k].row, cells[k].col));
    }
    // The slots fill from the last: slot i shows a taken coin once fewer than i + 1 are left.
    const int32_t left = state_.CoinsLeft();
    for (int32_t i = 0; i < state_.coinCount; ++i)
        CoinHolder->GetChild(i)->GetChild(0)->SetActive(i >= left);
}

void Generation::ShowClosedExit() {
    for (auto& gate : closedExitMarks_) gate->SetActive(true);
    for (size_t i = 0; i < OutCells.size() && i < closedRunway_.size(); ++i) {
        OutCells[i]->SetActive(closedRunway_[i].first);
        OutCells[i]->GetChild(0)->SetActive(closedRunway_[i].second);
    }
}

}  // namespace slipway
