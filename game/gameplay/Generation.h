// Generation.h: the gameplay controller: builds the board, runs the play loop, ends the level.
#pragma once

#include <cstdint>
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
#include "game/level/Slide.h"

namespace slipway {

class Generation : public AbstractController {
public:
    // ---- the board (built by SetMap) ----
    std::vector<engine::Ref<engine::SceneObject>> tempCells;  // every square of the board
    int32_t coinsStart = 0;
    std::vector<engine::Ref<engine::SceneObject>> CoinG;  // coins still on the board
    bool Rich = true;                                     // the exit is open
    bool canPlay = true;
    int32_t psteps = 0;
    float timer = 0;
    float shakingDelay = 0.11f;
    int32_t stars = 0;
    int32_t OutInt = 0;
    engine::Vec3 TheOut;
    engine::Vec2 lastActive;
    engine::Vec2 elementSize;
    std::vector<engine::Ref<engine::SceneObject>> OutCells;  // the exit's runway squares
    engine::Ref<engine::AudioSource> moveSound, winSound;
    int32_t swipeLong = 40;
    engine::Ref<engine::SceneObject> Stars;
    BoardRef Map;
    engine::Ref<engine::SceneObject> Pers;
    engine::Ref<engine::SceneObject> WinScreen, PlayBtn;
    engine::Template Square, Coin;
    engine::Ref<engine::SceneObject> CoinHolder;
    engine::Template Saluts;
    std::vector<engine::Color> HeihtColors;
    engine::Vec2 WorldsScreenSize{5, 5};
    engine::Vec2 ActivePosition;  // the ball's target cell: x = row, y = column
    engine::Vec2 MetaPosition;    // the world point the ball glides to
    engine::Template OutEffect, CoinEffect;
    engine::Ref<engine::Text> TimeText, Steps;
    engine::Vec2 touchOrigin{-1, -1};
    float movingSpeed = 12;
    bool canMove = true;
    bool haveMap = false;
    /// Laid over every deadly cell so the player can see it (none when empty).
    engine::Template DeadlyMark;
    /// Laid over the exit while it is closed, taken away when it opens (none when empty).
    engine::Template ClosedExitMark;
    /// Played when the ball is lost (silent when unset).
    engine::Ref<engine::AudioSource> deathSound;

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
    void StopGame() {
        canPlay = false;
        paused_ = true;
    }
    void ContinueGame() {
        canPlay = true;
        paused_ = false;
    }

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
    void RequestMove(Direction d);
    void ScheduleBump(Direction d);

    // The cells of the current slide still to visit, in path order.
    std::vector<Cell> slidePath_;
    Direction slideDirection_ = Direction::Down;
    size_t visited_ = 0;
    // Stopped by the Pause button (not by the end of the level): a deadly cell or closed exit
    // reached now waits, unvisited, for the first frame of play after the resume.
    bool paused_ = false;
    // The marks over closed exits, until the exit opens.
    std::vector<engine::Ref<engine::SceneObject>> closedExitMarks_;
};

}  // namespace slipway
