// SessionRecorder.h: a session's input, as the front end feeds it, written as a replayable script.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Input.h"
#include "engine/replay/SceneScript.h"

namespace engine {

/// Watches the engine's input (Input::Watch) and writes every press, move, release,
/// key, wheel turn, right button, typed text and close of the window as a script step, with the
/// game time between them as waits, so that `slipway --headless --script FILE` run at the same
/// frame rate feeds the same input before the same frames. The session must run at a fixed frame
/// time of 1 / `fps`.
///
/// The file is a valid script after every step and every frame: each step is written and
/// flushed as it comes, followed by the wait since it and the closing bracket, which the next
/// frame or step overwrites. A session cut short by a crash or a kill still replays up to its
/// last frame. Deleted copies: it owns an open file.
class SessionRecorder : public InputObserver {
public:
    /// Creates (or empties) `path`; throws ArgumentError naming it when it cannot, or
    /// when it holds something other than an earlier session.
    SessionRecorder(const std::string& path, double fps);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;             // deleted on purpose: owns a file
    SessionRecorder& operator=(const SessionRecorder&) = delete;  // deleted on purpose

    /// Writes where the session starts (a start step) as the first step, before any input.
    void RecordStart(const ScriptStep& start);
    /// Writes the wait up to the last frame run and closes the file; later input is dropped.
    void Finish();
    /// Frames ended since recording began.
    long long frames() const { return frames_; }

    void KeyPressed(engine::Key key) override { Key(ScriptStep::Kind::KeyDown, key); }
    void KeyReleased(engine::Key key) override { Key(ScriptStep::Kind::KeyUp, key); }
    void TouchBegan(Vec2 at) override { Point(ScriptStep::Kind::Press, at); }
    void TouchMoved(Vec2 at) override { Point(ScriptStep::Kind::Move, at); }
    void TouchEnded(Vec2 at) override { Point(ScriptStep::Kind::Release, at); }
    void PointerMoved(Vec2 at) override { Point(ScriptStep::Kind::Point, at); }
    void Scrolled(Vec2 notches) override;
    void QuitAsked() override;
    void SecondaryPressed(Vec2 at) override { Point(ScriptStep::Kind::RightPress, at); }
    void SecondaryReleased(Vec2 at) override { Point(ScriptStep::Kind::RightRelease, at); }
    void TextTyped(const std::string& text) override;
    void FrameEnded() override;

private:
    void Key(ScriptStep::Kind kind, engine::Key key);
    void Point(ScriptStep::Kind kind, Vec2 at);
    /// Writes the wait since the last step written, if any, then the held move, if any.
    void CatchUp();
    void Write(const ScriptStep& step);
    /// The wait from the last step written to the last frame ended.
    ScriptStep PendingWait() const;
    std::string Separator() const;
    /// Writes `text` and the closing bracket where the bracket stood, and cuts what followed;
    /// `keep` moves the bracket's place past `text`. False when the file failed.
    bool Put(const std::string& text, bool keep);
    /// Closes the file after a failed write, with one error line.
    void Stop();

    std::string path_;
    double fps_;
    std::FILE* file_ = nullptr;
    long closeAt_ = 0;     // where the closing bracket starts
    long fileLength_ = 0;  // the file's length after the last write
    bool first_ = true;
    long long frames_ = 0, writtenFrames_ = 0;
    // Only the last of a frame's moves counts, so a move waits for the next input or the
    // frame's end before it is written.
    std::optional<ScriptStep> heldMove_;
};

}  // namespace engine
