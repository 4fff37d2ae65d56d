// BrowserDataFolder.h: the web build's data folder, a file tree kept in the browser's IndexedDB.
#pragma once

#include <filesystem>

namespace engine {

/// Files the game writes under this folder survive a reload: they are mounted from IndexedDB
/// before the game starts (data-folder.pre.js) and written back by Flush.
std::filesystem::path BrowserDataFolder();

/// Starts writing the folder back to IndexedDB; does nothing while an earlier write runs.
void FlushBrowserDataFolder();

}  // namespace engine
