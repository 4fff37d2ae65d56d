// BrowserDataFolder.h: the web build's data folder, a file tree kept in the browser's IndexedDB.
#pragma once

#include <filesystem>

namespace engine {

/// Files the game writes under this folder survive a reload: they are mounted from IndexedDB
/// before the game starts (data-folder.pre.js) and written back by Flush. When the stored
/// files could not be read, nothing is written back in that visit, so they are never replaced
/// by the visit's own.
std::filesystem::path BrowserDataFolder();

/// Starts writing the folder back to IndexedDB. While an earlier write runs, a routine one
/// follows it; an urgent one (the page is hiding or closing) is all sent at once.
void FlushBrowserDataFolder(bool urgent = false);

}  // namespace engine
