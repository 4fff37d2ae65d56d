// PageLink.h: what the page's address says to the game: a level's code after its '#', opened
// at once; a damaged one said on screen; a new one typed in opened too.
#pragma once

#include <string>

namespace slipway {

/// What follows the '#' of the page's address; empty without one.
std::string LinkedCode();
/// The page's address without its '#' part: links to shared levels start with it.
std::string ThisPageAddress();
/// A notice over the game, for a link whose level cannot be opened: a tap, or 15 s, takes it
/// away.
void ShowLinkNotice(const std::string& text);
/// A link with another '#' part, typed into the address bar, starts the page again on it.
void FollowNewLinks();
/// Questions a test can ask the page: Module.slipwayDailyCode("YYYY-MM-DD") gives the day's
/// code (or the error's text), and Module.slipwayCopy(text) hands text to the clipboard as the
/// editor's Share does (true when the page has one).
void InstallShareQueries();

}  // namespace slipway
