// Generation.h: the gameplay controller: builds the board, runs the play loop, ends the level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/core/AbstractController.h"
#include "game/level/Board.h"
#include "game/level/BoardState.h"
#include "game/level/HintSearch.h"
#include "game/level/Slide.h"
#include "game/level/Solver.h"

namespace slipway {

/// The result panel's comparison of the moves of a win (the winning one included, as the
/// step grade counts them) with the level's best road; empty when the level has no target.
std::string StepsAgainstBest(int32_t moves, int32_t best);

class Generation : public AbstractController {
public:
    // The board's state as the rules see it is one value, State(): a move makes the next one
    // as it is asked for. The fields below that repeat part of it (psteps, Rich, CoinG, stars,
    // canPlay) are the play loop's picture of it, which catches up as the ball slides: a coin
    // is taken from CoinG and the exit drawn open when the ball gets there, and the ball is
    // lost when it reaches the cell that the move already lost it on.

    // ---- the board (built by SetMap) ----
    std::vector<engine::Ref<engine::SceneObject>> tempCells;  ///< every square made, for clearing
    int32_t coinsStart = 0;                                   ///< coins when the board was built
    std::vector<engine::Ref<engine::SceneObject>> CoinG;      ///< coins still drawn on the board
    bool Rich = true;     ///< the exit is drawn open, its runway shown
    bool canPlay = true;  ///< play runs: the clock ticks, moves are taken, the ball can be lost
    int32_t psteps = 0;   ///< steps made, as State().steps
    float timer = 0;      ///< seconds of play, for the clock label
    float shakingDelay = 0.11f;  ///< seconds from a move to its camera bump
    int32_t stars = 0;           ///< the result panel's rating: 3 at the build, lowered at a win
    int32_t OutInt = 0;          ///< the exit's built code ("out"): 12, 22, 32 or 42
    engine::Vec3 TheOut;         ///< one cell's step outward from the exit, in world units
    engine::Vec2 lastActive;     ///< ActivePosition as it was at the end of the last frame
    engine::Vec2 elementSize;    ///< world width (x) and height (y) of one cell
    std::vector<engine::Ref<engine::SceneObject>> OutCells;  ///< the exit's runway squares
    engine::Ref<engine::AudioSource> moveSound, winSound;    ///< a move that goes; a win
    int32_t swipeLong = 40;                  ///< a swipe-length threshold that nothing reaches
    engine::Ref<engine::SceneObject> Stars;  ///< the result panel's three stars, "Fill" first
    BoardRef Map;                            ///< the board in built codes
    engine::Ref<engine::SceneObject> Pers;   ///< the ball, the player's piece; its body first
    engine::Ref<engine::SceneObject> WinScreen, PlayBtn;  ///< the result panel; its next level
    engine::Template Square, Coin;  ///< one board square (edge mark first child); one coin
    engine::Ref<engine::SceneObject> CoinHolder;  ///< the coin slots ("Taken" first); coin sound
    engine::Template Saluts;                      ///< the win fireworks (salutes)
    std::vector<engine::Color> HeihtColors;       ///< palette: [0] road, [1] wall, [2] edge mark
    engine::Vec2 WorldsScreenSize{5, 5};          ///< world width and height of the whole board
    engine::Vec2 ActivePosition;                  ///< the ball's target cell: x = row, y = column
    engine::Vec2 MetaPosition;                    ///< the world point the ball glides to
    engine::Template OutEffect, CoinEffect;     ///< the puff of leaving the board; a coin's sparkle
    engine::Ref<engine::Text> TimeText, Steps;  ///< the clock and step labels
    engine::Vec2 touchOrigin{-1, -1};           ///< where the current touch began; x < 0 when none
    float movingSpeed = 12;                     ///< glide rate per second; a quarter after a win
    bool canMove = true;                        ///< the ball has entered its target cell
    bool haveMap = false;                       ///< a board is built and playable
    /// Laid over every deadly cell so the player can see it (none when empty).
    engine::Template DeadlyMark;
    /// Laid over the exit while it is closed, hidden while it is open (none when empty).
    engine::Template ClosedExitMark;
    /// Played when the ball is lost (silent when unset).
    engine::Ref<engine::AudioSource> deathSound;

    /// The board's state: what the rules know. Every reader of how a level stands reads this.
    const BoardState& State() const { return state_; }
    /// The level's 3-star step target, as loaded with the board.
    int32_t BestSteps() const { return bestSteps_; }
    /// The result panel has been shown (1.5 s after a win).
    bool ResultShown() const { return resultShown_; }

    // ---- player help (from the state) ----
    /// The next move of a shortest road to a 3-star win from the state, or when none is left to
    /// the most stars still within reach; none at a dead end, once the level is decided, on a
    /// board the solver cannot take, or while a very large board is still being searched.
    std::optional<Direction> HintMove() const { return advice_.move; }
    /// No win is left from where the ball is, and the level is still in play.
    bool DeadEnd() const { return adviceKnown_ && advice_.stars == 0; }
    /// A hint is known, or being worked out, for the level in play.
    bool CanHint() const { return (adviceKnown_ || search_) && !DeadEnd(); }
    /// A slide to take back, while play runs (not paused, not won or lost).
    bool CanUndo() const;
    /// Takes back the last slide: the ball's cell, the coins it took and the exit's state with
    /// them; the steps stay counted and the undo is no step. Only once the ball rests in its
    /// cell, as a move; otherwise, or when CanUndo is false, nothing changes and it says false.
    bool Undo();

    // ---- board build ----
    void OnNotification(GameEvents ev, const engine::Component* target,
                        const Payload& data) override;
    void SetMap(BoardRef map, engine::GridPoint point);
    void Generate(Board& map);
    void ClearPlace();
    void PlaceWay(const Board& map, engine::SceneObject& square, int32_t x, int32_t y);
    void SpawnCoin(int32_t x, int32_t y, engine::Vec2 size);
    engine::Vec2 ConvertToWorld(int32_t x, int32_t y) const;
    engine::GridPoint ConvertToMatrix(float x, float y) const;
    void PersonGoTo(int32_t x, int32_t y);
    void OnStart() override;

    // ---- play loop ----
    void OnFrame() override;
    int32_t CheckPerssPos() const;
    bool CheckIfPersOnRect(int32_t x, int32_t y) const;
    void CheckIfPersOnOut(int32_t PersMPX, int32_t PersMPY);
    /// The ball is inside its target cell (what `canMove` becomes each frame).
    bool BallInTarget() const;
    /// The Pause button: play stops (no move, no clock) until ContinueGame.
    void StopGame();
    void ContinueGame();

    // ---- level end ----
    void DeadEffect();
    void RestartLevel();
    void EndNotify();
    void WinScreenUp(float rotation, float xPos, float yPos);
    void ShowWinScreen();
    void LoadMenu();
    void GoMenu();
    /// Replays the level: the fade, then "Game" again with the same level index and number.
    void NextLvl();
    engine::Routine WaitForAnimation(engine::Ref<engine::Animation> animation);
    void WatchCoins();

private:
    const engine::Color& Palette(int32_t index) const;
    void ShowEdgeMark(engine::SceneObject& square);
    engine::Vec3 RestingPoint(int32_t row, int32_t col) const;
    engine::GridPoint BallCell() const;
    void VisitPassedCells();
    void TakeCoinAt(Cell cell);
    void ShowOpenExit();
    void ShowClosedExit();
    engine::Ref<engine::SceneObject> MakeCoinObject(int32_t row, int32_t col);
    /// The coins and their slots, the exit and the ball drawn from the state at once (an undo).
    void DrawState();
    void DrawCoins();
    /// Starts working out the hint and the dead end of the state.
    void Advise();
    /// Goes on with that for one frame's share of positions: a 12 x 12 board with 12 coins is
    /// answered in the frame of its move, a larger one may take a few.
    void GoOnAdvising();
    void RequestMove(Direction d);
    void ScheduleBump(Direction d);

    // The cells of the current slide still to visit, in path order.
    std::vector<Cell> slidePath_;
    Direction slideDirection_ = Direction::Down;
    size_t visited_ = 0;
    /// The state becomes `next`; observers are told.
    void Commit(const BoardState& next);

    BoardState state_;
    int32_t bestSteps_ = 0;
    bool resultShown_ = false;
    // The states before each slide, for undo.
    std::vector<BoardState> undo_;
    // Solves positions of this board; none for a board it cannot take.
    std::optional<Solver> solver_;
    std::optional<HintSearch> search_;  // for state_, until it is done
    Hint advice_;                       // for state_
    bool adviceKnown_ = false;          // advice_ was worked out: the level in play and a solver
    // The runway squares as built, closed: each one's and its edge mark's active state.
    std::vector<std::pair<bool, bool>> closedRunway_;
    // The marks over closed exits, until the exit opens.
    std::vector<engine::Ref<engine::SceneObject>> closedExitMarks_;
};

}  // namespace slipway
