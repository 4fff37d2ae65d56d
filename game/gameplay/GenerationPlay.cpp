// GenerationPlay.cpp: the play loop: labels, cells passed, swipes and keys, the slide, the glide.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PlayObserver.h"
#include "game/gameplay/ClockText.h"
#include "game/gameplay/DirectionKeys.h"
#include "game/gameplay/Generation.h"
#include "game/util/TimeUtility.h"

namespace slipway {

using engine::Vec3;

namespace {
constexpr float kCameraSize = 5.7f;

struct DirectionInfo {
    const char* bump;
    float rotation;
};

DirectionInfo InfoOf(Direction d) {
    switch (d) {
        case Direction::Down: return {"bottomShaking", 180};
        case Direction::Up: return {"topShaking", 0};
        case Direction::Right: return {"rightShaking", -90};
        case Direction::Left: return {"leftShaking", 90};
    }
    return {"bottomShaking", 180};
}
}  // namespace

engine::GridPoint Generation::BallCell() const {
    const Vec3 p = Pers->transform().position();
    return ConvertToMatrix(p.y, p.x);
}

bool Generation::BallInTarget() const {
    const engine::GridPoint ball = BallCell();
    return static_cast<int32_t>(ActivePosition.y) == ball.x &&
           static_cast<int32_t>(ActivePosition.x) == ball.y;
}

int32_t Generation::CheckPerssPos() const {
    const int32_t row = static_cast<int32_t>(ActivePosition.x),
                  col = static_cast<int32_t>(ActivePosition.y);
    return Map->at(row).at(col);
}

bool Generation::CheckIfPersOnRect(int32_t x, int32_t y) const {
    const engine::GridPoint cell = BallCell();
    return cell.x == x && cell.y == y;
}

void Generation::CheckIfPersOnOut(int32_t PersMPX, int32_t PersMPY) {
    const int32_t rowCount = static_cast<int32_t>(Map->size());
    const int32_t rowLength = static_cast<int32_t>((*Map)[0].size());
    if (PersMPX == -1 || PersMPX == rowLength + 1 || PersMPY == -(rowCount / 2) ||
        static_cast<float>(rowCount) * 1.5f == static_cast<float>(PersMPY)) {
        canPlay = false;
        engine::Ref<engine::SceneObject> effect = engine().Clone(OutEffect);
        effect->transform().SetPosition(Pers->transform().position());
    }
}

void Generation::OnFrame() {
    auto camera = GetComponent<engine::Camera>();
    if (camera->orthographicSize != kCameraSize) camera->orthographicSize = kCameraSize;

    if (Rich) ShowOpenExit();

    if (canPlay) {
        timer += engine().deltaTime();
        TimeText->text = FormatClock(timer);
        Steps->text = std::to_string(psteps);
    }
    if (!haveMap) return;

    const engine::GridPoint ball = BallCell();
    canMove = BallInTarget();
    VisitPassedCells();
    CheckIfPersOnOut(ball.x, ball.y);

    // A swipe: the first touch only, measured from where it began. A touch that begins on a
    // button, a slider or a scroll view is that widget's: it has no origin, so it never moves
    // the ball.
    int vertical = 0, horizontal = 0;
    engine::Input& input = engine().input();
    if (input.touchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            if (engine::EventSystem::WidgetAt(engine(), touch.position))
                touchOrigin.x = -1;
            else
                touchOrigin = touch.position;
        } else if (touch.phase == engine::TouchPhase::Ended && touchOrigin.x >= 0) {
            const float dx = touch.position.x - touchOrigin.x,
                        dy = touch.position.y - touchOrigin.y;
            touchOrigin.x = -1;
            if (std::fabs(dx) > std::fabs(dy)) {
                horizontal = dx > 0 ? 1 : -1;
                engine::Log::Info("Horizontal is = " + std::to_string(horizontal));
            } else {
                vertical = dy > 0 ? 1 : -1;
                engine::Log::Info("Verical is = " + std::to_string(vertical));
            }
        }
    }

    // Requests in their fixed order; the first that can be acted on is taken, the rest are lost.
    const bool swiped[] = {(vertical < 0), (vertical > 0), (horizontal > 0), (horizontal < 0)};
    for (int i = 0; i < 4; ++i)
        if ((swiped[i] || input.GetKeyDown(KeyFor(kDirections[i]))) && canPlay && canMove) {
            RequestMove(kDirections[i]);
            break;
        }

    // The glide: an exponential approach, never past the target however long the frame.
    const float k = std::min(1.0f, movingSpeed * engine().deltaTime());
    Vec3 p = Pers->transform().position();
    p.x += (MetaPosition.x - p.x) * k;
    p.y += (MetaPosition.y - p.y) * k;
    p.z = -1;
    Pers->transform().SetPosition(p);
    lastActive = ActivePosition;
    // After the move, so that its hint and dead end are known as the frame ends.
    GoOnAdvising();
}

void Generation::ShowOpenExit() {
    for (auto& gate : closedExitMarks_) gate->SetActive(false);
    if (OutCells.empty()) return;
    if ((OutInt == kExitRight || OutInt == kExitLeft) && OutCells.size() > 1)
        OutCells[1]->GetChild(0)->SetActive(true);
    for (auto& square : OutCells) square->SetActive(true);
    if (OutInt == kExitTop) OutCells[0]->GetChild(0)->SetActive(false);
}

void Generation::VisitPassedCells() {
    // Every cell of the slide that the ball has reached counts, in order, however far it went
    // this frame: the outcome does not depend on the frame rate.
    if (visited_ >= slidePath_.size()) return;
    const Vec3 p = Pers->transform().position();
    const int32_t col =
        static_cast<int32_t>(std::floor((p.x + WorldsScreenSize.x * 0.5f) / elementSize.x));
    const int32_t row =
        static_cast<int32_t>(std::floor((WorldsScreenSize.y * 0.5f - p.y) / elementSize.y));
    auto reached = [&](Cell cell) {
        switch (slideDirection_) {
            case Direction::Down: return row >= cell.row;
            case Direction::Up: return row <= cell.row;
            case Direction::Right: return col >= cell.col;
            case Direction::Left: return col <= cell.col;
        }
        return false;
    };
    while (visited_ < slidePath_.size() && reached(slidePath_[visited_])) {
        const Cell cell = slidePath_[visited_];
        // The move already decided where the ball is lost; it is shown when the ball gets there.
        const bool lostHere = state_.outcome == Outcome::Lost && cell == state_.ball;
        // No loss is shown while paused, but the cell is kept: it is shown on the first frame
        // of play after the resume.
        if (lostHere && state_.paused) return;
        ++visited_;
        if (lostHere) {
            if (canPlay) {
                DeadEffect();
                EndNotify();
            }
            slidePath_.clear();
            visited_ = 0;
            return;
        }
        if (VisitOf(Map->at(cell.row).at(cell.col), Rich) == CellVisit::Coin) TakeCoinAt(cell);
    }
}

void Generation::TakeCoinAt(Cell cell) {
    for (size_t i = 0; i < CoinG.size(); ++i) {
        const Vec3 at = CoinG[i]->transform().position();
        const engine::GridPoint coinCell = ConvertToMatrix(at.y, at.x);
        if (coinCell.x != cell.col || coinCell.y != cell.row) continue;
        Rich = true;
        engine::Ref<engine::SceneObject> coin = CoinG[i];
        CoinG.erase(CoinG.begin() + static_cast<long>(i));
        engine::Ref<engine::SceneObject> effect = engine().Clone(CoinEffect);
        effect->transform().SetPosition(at);
        engine().Destroy(coin);
        CoinHolder->GetChild(static_cast<int>(CoinG.size()))->GetChild(0)->SetActive(true);
        CoinHolder->GetComponent<engine::AudioSource>()->Play();
        PlayObserver::TellAll(engine(), [](PlayObserver& o) { o.OnCoinTaken(); });
        return;
    }
}

void Generation::RequestMove(Direction d) {
    // The rules take the move at once; the scene then plays it out as the ball slides.
    const BoardState before = state_;
    Commit(Moved(state_, d));
    if (!state_.SamePosition(before)) undo_.push_back(before);
    const Cell from{static_cast<int32_t>(ActivePosition.x), static_cast<int32_t>(ActivePosition.y)};
    const bool standingOnOpenExit = Rich && CheckPerssPos() == ExitCodeFor(d);
    const SlideResult slide = Slide(*Map, from, d, Rich);
    if (slide.won) {
        const DirectionInfo info = InfoOf(d);
        const Vec3 ball = Pers->transform().position();
        const float xPos = d == Direction::Right ? 3.16f : d == Direction::Left ? -3.16f : ball.x;
        const float yPos = d == Direction::Down ? -3.2f : d == Direction::Up ? 3.2f : ball.y;
        movingSpeed *= 0.25f;
        if (standingOnOpenExit) {
            canPlay = false;
            if (d != Direction::Left) {
                engine::Ref<engine::SceneObject> effect = engine().Clone(OutEffect);
                const Vec3 at = d == Direction::Down ? Vec3{ball.x, -5, -1}
                                : d == Direction::Up ? Vec3{ball.x, 5, -1}
                                                     : Vec3{WorldsScreenSize.x * 0.5f, ball.y, -1};
                effect->transform().SetPosition(at);
            }
            WinScreenUp(info.rotation, xPos, yPos);
            ShowWinScreen();
        } else if (d == Direction::Left) {
            WinScreenUp(info.rotation, xPos, yPos);
            ShowWinScreen();
        } else {
            ShowWinScreen();
            WinScreenUp(info.rotation, xPos, yPos);
        }
    }
    slidePath_ = slide.path;
    slideDirection_ = d;
    visited_ = 0;
    PersonGoTo(slide.target.row, slide.target.col);
    if (!(ActivePosition == lastActive)) {
        ScheduleBump(d);
        moveSound->Play();
    }
}

void Generation::ScheduleBump(Direction d) {
    const std::string clip = InfoOf(d).bump;
    engine::Ref<Generation> me = self<Generation>();
    TimeUtility::Delay(shakingDelay, [me, clip] {
        if (me) me->GetComponent<engine::Animation>()->Play(clip);
    });
}

}  // namespace slipway
