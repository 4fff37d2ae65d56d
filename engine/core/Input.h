// Input.h: the input state of one frame, filled by the front end or by a test.
#pragma once

#include <array>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

namespace engine {

/// Control and Shift stand for either key of the pair; the digits are those of the main row and
/// of the keypad; the letters are the keys that type them in the keyboard's layout (a letter
/// held with Control is still that letter going down). Shift+Tab is Tab going down while Shift
/// is held.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Control,
    Shift,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    H,
    S,
    Y,
    Z,
    Count
};
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// Screen position in pixels of the logical screen, origin bottom-left, y growing upwards.
    Vec2 position;
};

/// Told of the input as it is fed, in order, and of the end of each frame: a session
/// recorder watches the input this way, whichever front end feeds it.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void KeyPressed(Key key) = 0;
    virtual void KeyReleased(Key key) = 0;
    virtual void TouchBegan(Vec2 position) = 0;
    virtual void TouchMoved(Vec2 position) = 0;
    virtual void TouchEnded(Vec2 position) = 0;
    /// Only a front end whose system takes touches away feeds this (the web page); no
    /// recorded session holds one.
    virtual void TouchCanceled(Vec2) {}
    virtual void PointerMoved(Vec2 position) = 0;
    virtual void Scrolled(Vec2 notches) = 0;
    /// The secondary (right) mouse button went down or came up at `position`.
    virtual void SecondaryPressed(Vec2 position) = 0;
    virtual void SecondaryReleased(Vec2 position) = 0;
    /// Text typed (UTF-8), as the keyboard's layout and input method make it.
    virtual void TextTyped(const std::string& text) = 0;
    /// The player asked to close the window (the game may ask back before the run ends).
    virtual void QuitAsked() = 0;
    virtual void FrameEnded() = 0;
};

/// What the player did this frame. Went-down flags and ended touches last one frame.
class Input {
public:
    bool GetKeyDown(Key key) const { return down_[static_cast<int>(key)]; }
    /// How many times the key went down this frame: a quick double Tab can fall in one frame.
    int KeyPresses(Key key) const { return presses_[static_cast<int>(key)]; }
    /// The key is held down now.
    bool GetKey(Key key) const { return held_[static_cast<int>(key)]; }
    /// The key went down this frame while `held` was held: a chord (the editor's Control+Z),
    /// read as its keys went down, so Control let go in the same frame still makes one.
    bool GetKeyDownWith(Key key, Key held) const {
        return down_[static_cast<int>(key)] &&
               heldAtDown_[static_cast<int>(key)][static_cast<int>(held)];
    }
    /// The key's press this frame has been acted on: the handlers that run after this one see
    /// it as not pressed (the key stays held). The keyboard focus takes Tab and Return so.
    void UseKeyDown(Key key) {
        down_[static_cast<int>(key)] = false;
        presses_[static_cast<int>(key)] = 0;
    }
    int touchCount() const { return touchCount_; }
    /// The first touch; there is only ever one tracked (the first finger or the mouse).
    const Touch& GetTouch(int index) const {
        if (index != 0 || touchCount_ == 0) throw IndexOutOfRangeError("no touch at that index");
        return touch_;
    }
    bool GetPointerDown() const { return pointerDown_; }
    bool GetPointer() const { return pointerHeld_; }
    bool GetPointerUp() const { return pointerUp_; }
    /// The touch holding the pointer was taken away this frame: it ends, and nothing acts on it.
    bool GetPointerCanceled() const { return pointerCanceled_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    /// Wheel movement this frame, in notches: y up is away from the player, x right.
    Vec2 mouseScrollDelta() const { return scroll_; }
    /// The secondary (right) mouse button: went down this frame, held. It is no touch: the
    /// pointer position follows it, and play never sees it.
    bool GetSecondaryDown() const { return secondaryDown_; }
    bool GetSecondary() const { return secondaryHeld_; }
    /// The text typed this frame, UTF-8.
    const std::string& typedText() const { return typed_; }

    /// `observer` (or none) is told of everything fed from now on; it must outlive the watch.
    void Watch(InputObserver* observer) { observer_ = observer; }

    // Feeding, by the front end or a test, before the frame runs.
    void PressKey(Key key) {
        if (observer_) observer_->KeyPressed(key);
        const int k = static_cast<int>(key);
        // The keys held as it goes down; a key that goes down twice in a frame keeps both.
        for (size_t other = 0; other < held_.size(); ++other)
            heldAtDown_[k][other] = (down_[k] && heldAtDown_[k][other]) || held_[other];
        down_[k] = true;
        held_[k] = true;
        ++presses_[k];
    }
    void ReleaseKey(Key key) {
        if (observer_) observer_->KeyReleased(key);
        held_[static_cast<int>(key)] = false;
    }
    /// A touch begins, moves or ends at `position`; the pointer button follows it.
    /// A touch that begins is seen as begun for the whole frame, whatever follows in that frame:
    /// a quick flick (press, move and release between two frames) still starts at its press and
    /// ends on the next frame.
    void TouchBegan(Vec2 position) {
        if (observer_) observer_->TouchBegan(position);
        SetTouch(TouchPhase::Began, position);
        pointerDown_ = pointerHeld_ = true;
        beganThisFrame_ = true;
        pendingEnd_ = false;
    }
    void TouchMoved(Vec2 position) {
        if (observer_) observer_->TouchMoved(position);
        if (beganThisFrame_) {
            pointerPosition_ = position;
            return;
        }
        SetTouch(TouchPhase::Moved, position);
    }
    void TouchEnded(Vec2 position) {
        if (observer_) observer_->TouchEnded(position);
        EndTouch(TouchPhase::Ended, position);
    }
    /// The system took the touch away (a call, the notification shade, an edge gesture): it
    /// ends in the Canceled phase, which no tap, swipe or click acts on.
    void TouchCanceled(Vec2 position) {
        if (observer_) observer_->TouchCanceled(position);
        EndTouch(TouchPhase::Canceled, position);
    }
    void PointerMoved(Vec2 position) {
        if (observer_) observer_->PointerMoved(position);
        pointerPosition_ = position;
    }
    /// The wheel turned by `notches` (added up over the frame).
    void Scroll(Vec2 notches) {
        if (observer_) observer_->Scrolled(notches);
        scroll_ = scroll_ + notches;
    }
    void SecondaryPressed(Vec2 position) {
        if (observer_) observer_->SecondaryPressed(position);
        secondaryDown_ = secondaryHeld_ = true;
        pointerPosition_ = position;
    }
    void SecondaryReleased(Vec2 position) {
        if (observer_) observer_->SecondaryReleased(position);
        secondaryHeld_ = false;
        pointerPosition_ = position;
    }
    /// Text typed before this frame (added up over the frame).
    void TypeText(const std::string& text) {
        if (observer_) observer_->TextTyped(text);
        typed_ += text;
    }

    /// The front end tells of a close of the window before it asks the engine to end the run.
    void AskedToQuit() {
        if (observer_) observer_->QuitAsked();
    }

    /// Called by the engine when a frame is over: one-frame flags clear, an ended touch goes.
    void EndFrame() {
        if (observer_) observer_->FrameEnded();
        down_.fill(false);
        presses_.fill(0);
        pointerDown_ = pointerUp_ = pointerCanceled_ = false;
        secondaryDown_ = false;
        scroll_ = {0, 0};
        typed_.clear();
        if (touchCount_ > 0) {
            if (touch_.phase == TouchPhase::Ended || touch_.phase == TouchPhase::Canceled)
                touchCount_ = 0;
            else
                touch_.phase = TouchPhase::Stationary;
        }
        beganThisFrame_ = false;
        if (pendingEnd_) {
            pendingEnd_ = false;
            EndTouch(pendingEndPhase_, pendingEndAt_);
        }
    }

private:
    void EndTouch(TouchPhase phase, Vec2 position) {
        if (beganThisFrame_) {
            pendingEnd_ = true;
            pendingEndPhase_ = phase;
            pendingEndAt_ = position;
            pointerPosition_ = position;
            return;
        }
        SetTouch(phase, position);
        (phase == TouchPhase::Canceled ? pointerCanceled_ : pointerUp_) = true;
        pointerHeld_ = false;
    }
    void SetTouch(TouchPhase phase, Vec2 position) {
        touch_ = {phase, position};
        touchCount_ = 1;
        pointerPosition_ = position;
    }
    std::array<bool, static_cast<int>(Key::Count)> down_{}, held_{};
    std::array<int, static_cast<int>(Key::Count)> presses_{};
    // For each key that went down this frame, the keys held then.
    std::array<std::array<bool, static_cast<int>(Key::Count)>, static_cast<int>(Key::Count)>
        heldAtDown_{};
    Touch touch_;
    int touchCount_ = 0;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false, pointerCanceled_ = false;
    bool secondaryDown_ = false, secondaryHeld_ = false;
    std::string typed_;
    Vec2 pointerPosition_;
    Vec2 scroll_;
    bool beganThisFrame_ = false;
    bool pendingEnd_ = false;  // released in the frame it began: ends on the next
    TouchPhase pendingEndPhase_ = TouchPhase::Ended;
    Vec2 pendingEndAt_;
    InputObserver* observer_ = nullptr;
};

}  // namespace engine
