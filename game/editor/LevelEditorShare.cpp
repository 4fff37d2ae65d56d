// LevelEditorShare.cpp: the editor's Share: the level as a code and a link, on the clipboard.
#include <string>

#include "engine/core/Clipboard.h"
#include "engine/core/PageAddress.h"
#include "game/editor/LevelEditor.h"
#include "game/level/LevelCode.h"

namespace slipway {

namespace {
/// Characters on one line of the panel: a code or a link has no spaces to wrap at.
constexpr size_t kLineLength = 30;

std::string InLines(const std::string& text) {
    std::string lines;
    for (size_t at = 0; at < text.size(); at += kLineLength)
        lines += (at ? "\n" : "") + text.substr(at, kLineLength);
    return lines;
}
}  // namespace

void LevelEditor::Share() {
    session->EndStroke();
    stroke_.reset();
    std::string code;
    try {
        code = ShareCode(session->board(), session->spawn());
    } catch (const LevelCodeError& error) {
        session->Say(std::string("Cannot share it yet: ") + error.what() + ".");
        dirty_ = true;
        return;
    }
    const std::string link = LevelLink(engine::PageAddress::Get(), code);
    const bool copied = engine::Clipboard::Copy(code + "\n" + link);
    Show(sharePanel, "The level's code:\n" + InLines(code) + "\n\nIts link:\n" + InLines(link) +
                         "\n\n" +
                         (copied ? "Both are on the clipboard."
                                 : "No clipboard in this run: copy them from here."));
    session->Say(copied ? "Shared: the code and the link are on the clipboard."
                        : "Shared: the code and the link are on the screen.");
}

void LevelEditor::CloseShare() { Hide(sharePanel); }

}  // namespace slipway
