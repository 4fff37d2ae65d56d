// SessionRecorder.cpp: writing input steps and waits, and keeping the file a valid script.
#include "engine/replay/SessionRecorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A path given by mistake (the preference store, a level file) must not be emptied: only an
// empty file or an earlier session (a JSON list) is written over. The session is kept in place,
// its end rewritten every frame, so it needs a regular file: a pipe or a device is refused
// before anything opens it (opening a pipe waits for its other end).
void RefuseOtherFile(const std::string& path) {
    struct stat info {};
    // (A folder fails at the open below, which says so.)
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        throw ArgumentError("--record: '" + path +
                            "' is not a regular file; a session is written to a file");
    std::ifstream in(path, std::ios::binary);
    char first = 0;
    while (in.get(first) && std::isspace(static_cast<unsigned char>(first))) {
    }
    if (in && first != '[')
        throw ArgumentError("--record: '" + path +
                            "' is not a recorded session; it is not written over");
}
}  // namespace

SessionRecorder::SessionRecorder(const std::string& path, double fps) : path_(path), fps_(fps) {
    RefuseOtherFile(path);
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
        throw ArgumentError("--record: cannot write '" + path + "': " + std::strerror(errno));
    // Unbuffered: what a failed write leaves is on disc to be cut, not in a buffer that fclose
    // would try again.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    if (std::fputs("[", file_) < 0 || (closeAt_ = std::ftell(file_)) < 0 ||
        std::fputs("\n]\n", file_) < 0 || std::fflush(file_) != 0) {
        const std::string why = std::strerror(errno);
        std::fclose(file_);
        file_ = nullptr;
        throw ArgumentError("--record: cannot write '" + path + "': " + why);
    }
    fileLength_ = std::ftell(file_);
}

SessionRecorder::~SessionRecorder() { Finish(); }

void SessionRecorder::Finish() {
    if (!file_) return;
    CatchUp();
    if (std::fclose(std::exchange(file_, nullptr)) != 0)
        Log::Error("the recorded session '" + path_ +
                   "' may be incomplete: " + std::strerror(errno));
}

void SessionRecorder::Scrolled(Vec2 notches) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Scroll;
    step.x = notches.x;
    step.y = notches.y;
    CatchUp();
    Write(step);
}

void SessionRecorder::QuitAsked() {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Close;
    CatchUp();
    Write(step);
}

void SessionRecorder::TextTyped(const std::string& text) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Type;
    step.text = text;
    CatchUp();
    Write(step);
}

void SessionRecorder::RecordStart(const ScriptStep& start) { Write(start); }

void SessionRecorder::FrameEnded() {
    if (heldMove_) CatchUp();
    ++frames_;
    // The wait so far stands on disc after the last step, replaced frame by frame, so that a
    // session that is killed replays up to its last frame, not its last input.
    if (file_ && !Put(Separator() + ScriptStepJson(PendingWait()), false)) Stop();
}

void SessionRecorder::Key(ScriptStep::Kind kind, engine::Key key) {
    ScriptStep step;
    step.kind = kind;
    step.key = key;
    CatchUp();
    Write(step);
}

void SessionRecorder::Point(ScriptStep::Kind kind, Vec2 at) {
    ScriptStep step;
    step.kind = kind;
    ScreenToScriptCanvas(at, step.x, step.y);
    if (kind == ScriptStep::Kind::Move || kind == ScriptStep::Kind::Point) {
        if (heldMove_ && heldMove_->kind != kind) CatchUp();
        heldMove_ = step;  // a later move of the same frame replaces it
        return;
    }
    CatchUp();
    Write(step);
}

ScriptStep SessionRecorder::PendingWait() const {
    ScriptStep wait;
    wait.kind = ScriptStep::Kind::Wait;
    wait.seconds = static_cast<double>(frames_ - writtenFrames_) / fps_;
    return wait;
}

void SessionRecorder::CatchUp() {
    if (frames_ > writtenFrames_) {
        const ScriptStep wait = PendingWait();
        writtenFrames_ = frames_;
        Write(wait);
    }
    if (heldMove_) Write(*std::exchange(heldMove_, std::nullopt));
}

std::string SessionRecorder::Separator() const { return first_ ? "\n  " : ",\n  "; }

void SessionRecorder::Write(const ScriptStep& step) {
    if (!file_) return;
    const std::string text = Separator() + ScriptStepJson(step);
    if (!Put(text, true)) return Stop();
    first_ = false;
}

bool SessionRecorder::Put(const std::string& text, bool keep) {
    std::string all = text + "\n]\n";
    const long length = closeAt_ + static_cast<long>(all.size());
    // Spaces over what a longer text left, in the same write: a kill between the write and
    // the cut still leaves valid JSON.
    if (length < fileLength_) all.append(static_cast<size_t>(fileLength_ - length), ' ');
    const bool written = std::fseek(file_, closeAt_, SEEK_SET) == 0 &&
                         std::fputs(all.c_str(), file_) >= 0 && std::fflush(file_) == 0 &&
                         ::ftruncate(::fileno(file_), length) == 0;
    if (!written) return false;
    fileLength_ = length;
    if (keep) closeAt_ += static_cast<long>(text.size());
    return true;
}

void SessionRecorder::Stop() {
    // A full disc, say: recording stops, said once; the game plays on.
    const std::string why = std::strerror(errno);
    // The failed write may have left part of a step: cut it, and put the closing bracket back
    // where it stood (room that the file already had), so that the file replays up to there.
    const int fd = ::fileno(file_);
    constexpr std::string_view kClose = "\n]\n";
    const bool mended =
        ::ftruncate(fd, closeAt_) == 0 &&
        ::pwrite(fd, kClose.data(), kClose.size(), closeAt_) == static_cast<ssize_t>(kClose.size());
    Log::Error("the recorded session '" + path_ + "' stops here: " + why +
               (mended ? "" : "; the file is left unfinished"));
    std::fclose(std::exchange(file_, nullptr));
}

}  // namespace engine
