/*
 * Decides where the game finds its packaged data and where it puts saves and cached files. The
 * data root and save folder are worked out once and then remembered, while the default cache
 * folder is worked out at each call. The setters replace the remembered values, so they belong
 * before the first code that reads a path.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// An installed game keeps its data beside its binary's folder ("../share/bakeworks" from "bin").
std::string InstalledDataRoot() {
#ifdef BAKEWORKS_INSTALL_DATA_REL
    std::error_code ec;
    // The link names the running binary itself, so the result does not depend on the working
    // directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path root = (exe.parent_path() / BAKEWORKS_INSTALL_DATA_REL).lexically_normal();
    // Both folders must be there; otherwise the empty result makes DataRootRef fall back to the
    // source tree.
    if (fs::is_directory(root / "content", ec) && fs::is_directory(root / "assets", ec)) return root.string();
#endif
    return {};
}

std::string& DataRootRef() {
    // The environment is read once, at the first call; a later change to the variable has no
    // effect.
    static std::string root = [] {
        if (const char* env = std::getenv("BAKEWORKS_DATA_DIR"); env && *env) return std::string(env);
        if (std::string installed = InstalledDataRoot(); !installed.empty()) return installed;
        return std::string(BAKEWORKS_SOURCE_DIR);
    }();
    return root;
}

std::string& SaveFolderRef() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string Paths::DataRoot() {
    return DataRootRef();
}
void Paths::SetDataRoot(const std::string& root) {
    DataRootRef() = root;
}
std::string Paths::DataFile(const std::string& relative) {
    return DataRootRef() + "/" + relative;
}

bool Paths::EnsureFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Asks for the folder itself because create_directories also returns false when it already
    // exists.
    return fs::is_directory(folder, ec);
}

const std::string& Paths::SaveFolderPath() {
    std::string& f = SaveFolderRef();
    // Empty means not chosen yet. An empty XDG_DATA_HOME or HOME counts as unset, so neither can
    // produce a path at the file system root.
    if (f.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            f = std::string(xdg) + "/bakeworks";
        else if (home && *home)
            f = std::string(home) + "/.local/share/bakeworks";
        else
            f = "./bakeworks-save";
    }
    return f;
}

std::string Paths::SaveFolder() {
    const std::string& f = SaveFolderPath();
    EnsureFolder(f);
    return f;
}

void Paths::SetSaveFolder(const std::string& folder) {
    SaveFolderRef() = folder;
    EnsureFolder(folder);
}

namespace {
std::string& CacheFolderRef() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string Paths::CacheFolder() {
    // The default is not stored, so clearing the override is enough to return to it.
    if (!CacheFolderRef().empty()) return CacheFolderRef();
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg) return std::string(xdg) + "/bakeworks";
    if (home && *home) return std::string(home) + "/.cache/bakeworks";
    return {};
}

void Paths::SetCacheFolder(const std::string& folder) {
    CacheFolderRef() = folder;
}

std::optional<std::string> Paths::ReadDataFile(const std::string& relative) {
    // Binary mode keeps the bytes as they are, so pictures and other non-text files can be read
    // too.
    std::ifstream in(DataFile(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
