#pragma once
#include <optional>
#include <string>

namespace Paths {
// Where the packaged files (content/, assets/) are: $BAKEWORKS_DATA_DIR, else the installed data
// beside the binary (bin/../share/bakeworks, from `cmake --install`), else the source tree.
std::string DataRoot();
void SetDataRoot(const std::string& root);
std::string DataFile(const std::string& relative);
// The private persistent folder for every save file and the key-value store:
// --save-dir, else $XDG_DATA_HOME/bakeworks, else ~/.local/share/bakeworks. Created on demand.
std::string SaveFolder();
// The same path without making sure the folder is there (no file system call), for code that only
// compares or joins it on every save.
const std::string& SaveFolderPath();
void SetSaveFolder(const std::string& folder);
// Where the game keeps what it can make again (rasterised pictures, the font files fontconfig
// found): $XDG_CACHE_HOME/bakeworks, else ~/.cache/bakeworks; "" when neither is known. Not created
// here; everything in it is safe to delete.
std::string CacheFolder();
void SetCacheFolder(const std::string& folder);  // "" goes back to the default
// Reads a packaged file; nullopt when it is missing.
std::optional<std::string> ReadDataFile(const std::string& relative);
bool EnsureFolder(const std::string& folder);
}  // namespace Paths
