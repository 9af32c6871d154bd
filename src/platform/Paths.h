#pragma once
#include <optional>
#include <string>

namespace Paths {
// Where the packaged files (content/, assets/) are: $BAKEWORKS_DATA_DIR, else the source tree.
std::string DataRoot();
void SetDataRoot(const std::string& root);
std::string DataFile(const std::string& relative);
// The private persistent folder for every save file and the key-value store:
// --save-dir, else $XDG_DATA_HOME/bakeworks, else ~/.local/share/bakeworks. Created on demand.
std::string SaveFolder();
void SetSaveFolder(const std::string& folder);
// Reads a packaged file; nullopt when it is missing.
std::optional<std::string> ReadDataFile(const std::string& relative);
bool EnsureFolder(const std::string& folder);
}  // namespace Paths
