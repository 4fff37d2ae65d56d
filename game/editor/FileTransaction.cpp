// FileTransaction.cpp: staging, swapping in and putting back.
#include "game/editor/FileTransaction.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Errors.h"
#include "game/level/LevelFileText.h"

namespace slipway {
namespace {

namespace fs = std::filesystem;

// Enough for a folder full of what crashed saves left behind; past that something else is wrong.
constexpr int kMostStagedNames = 100;

engine::IOError Failure(const char* what, const fs::path& file, const std::string& reason) {
    return engine::IOError(std::string("cannot ") + what + " " + file.string() + " (" + reason +
                           ")");
}

std::string Reason(int error) { return std::strerror(error); }

// Writes `text` whole into a fresh file beside `file` and returns its name.
fs::path StageText(const fs::path& file, const std::string& text) {
    fs::path staged;
    std::FILE* out = CreateBeside(file, staged);
    if (!out) throw Failure("write", file, Reason(errno));
    errno = 0;
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                   std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    const int error = errno;
    written = std::fclose(out) == 0 && written;
    if (!written) {
        std::error_code ignored;
        fs::remove(staged, ignored);
        throw Failure("write", file, Reason(error ? error : EIO));
    }
    return staged;
}

}  // namespace

std::FILE* CreateBeside(const fs::path& file, fs::path& made) {
    for (int n = 0; n < kMostStagedNames; ++n) {
        made = file.string() + ".saving" + (n == 0 ? "" : std::to_string(n));
        errno = 0;
        if (std::FILE* out = std::fopen(made.c_str(), "wbx")) return out;
        if (errno != EEXIST) return nullptr;  // a folder that refuses files, a full disk
    }
    errno = EEXIST;
    return nullptr;
}

void FileTransaction::Write(fs::path file, std::string text) {
    changes_.push_back({std::move(file), std::move(text), std::nullopt, {}, false});
}

void FileTransaction::Remove(fs::path file) {
    changes_.push_back({std::move(file), std::nullopt, std::nullopt, {}, false});
}

void FileTransaction::Stage(Change& change) {
    std::error_code error;
    const bool there = fs::exists(change.file, error);
    if (change.text) {
        // Only a file has a text to put back; what else stands there refuses the swap later.
        if (fs::is_regular_file(change.file, error)) change.before = ReadTextFile(change.file);
        change.staged = StageText(change.file, *change.text);
    } else if (there) {
        // Set aside under a fresh name, so that it can come back.
        std::FILE* placeholder = CreateBeside(change.file, change.staged);
        if (!placeholder) throw Failure("remove", change.file, Reason(errno));
        std::fclose(placeholder);
    }
}

void FileTransaction::Undo(Change& change) {
    std::error_code ignored;
    if (!change.text) {
        fs::rename(change.staged, change.file, ignored);
    } else if (change.before) {
        // The old text goes back the way the new one came: whole, or not at all.
        try {
            const fs::path staged = StageText(change.file, *change.before);
            fs::rename(staged, change.file, ignored);
        } catch (const engine::EngineError&) {
        }
    } else {
        fs::remove(change.file, ignored);
    }
}

void FileTransaction::Commit() {
    std::vector<Change> changes = std::move(changes_);
    changes_.clear();
    std::error_code ignored;
    try {
        for (Change& change : changes) Stage(change);
        for (Change& change : changes) {
            if (change.staged.empty()) continue;  // removing a file that is not there
            std::error_code error;
            if (change.text)
                fs::rename(change.staged, change.file, error);
            else
                fs::rename(change.file, change.staged, error);
            if (error)
                throw Failure(change.text ? "write" : "remove", change.file, error.message());
            change.done = true;
        }
    } catch (...) {
        for (auto change = changes.rbegin(); change != changes.rend(); ++change)
            if (change->done) Undo(*change);
        // What was staged and never swapped in: new texts, and placeholders for removals.
        for (const Change& change : changes)
            if (!change.done && !change.staged.empty()) fs::remove(change.staged, ignored);
        throw;
    }
    for (const Change& change : changes)
        if (!change.text && !change.staged.empty()) fs::remove(change.staged, ignored);
}

}  // namespace slipway
