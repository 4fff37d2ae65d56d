// FileTransaction.h: changes to several files made together or not at all, so a level pack on
// disk is always one that the game and the level check read as whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace slipway {

/// Collects writes and removals, then makes them in one go. Each new text is first written whole
/// beside its file (under a name no other file has), then the files are swapped in, in the order
/// given; when one cannot be, those already changed get their old text back and the staged
/// copies go. Either every file holds its new text or every file is as it was.
class FileTransaction {
public:
    /// `file` is to hold `text`.
    void Write(std::filesystem::path file, std::string text);
    /// `file` is to go (nothing is done when it is not there).
    void Remove(std::filesystem::path file);
    /// Makes the changes. Throws engine::IOError "cannot write FILE (the system's reason)" (or
    /// "cannot remove FILE (...)") with every file as it was.
    void Commit();

private:
    struct Change {
        std::filesystem::path file;
        std::optional<std::string> text;    // none: remove the file
        std::optional<std::string> before;  // the old text of a file written over
        std::filesystem::path staged;       // the new text, or the removed file set aside
        bool done = false;
    };
    void Stage(Change& change);
    void Undo(Change& change);
    std::vector<Change> changes_;
};

/// A fresh name beside `file` ("level3.json.saving", "level3.json.saving1", ...) and the open,
/// exclusive, new file there; nullptr with errno set when none can be made.
std::FILE* CreateBeside(const std::filesystem::path& file, std::filesystem::path& made);

}  // namespace slipway
