#pragma once
// What the fuzz targets share: a scratch folder for readers that take a path, and checks
// that stop the run the way libFuzzer records a finding.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

// A message meant for the player or the log: one line of printable text.
inline void CheckMessage(const std::string& message, const std::string& what) {
    Check(!message.empty(), what + ": empty message");
    for (unsigned char c : message)
        Check(c >= 0x20 && c != 0x7f, what + ": control character in message: " + message);
}

// One folder per process, removed at exit. In memory where /dev/shm exists: the readers
// take paths, and writing each input to a file must cost less than reading it back.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        // Runs that crashed, or that libFuzzer ended without exit handlers, leave their folder.
        for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("bakeworks-fuzz-", 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + 15, nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(e.path(), ec);
        }
        std::filesystem::path d = base / ("bakeworks-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d, ec);
        std::filesystem::create_directories(d);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch(), ignored);
        });
        return d;
    }();
    return dir;
}

// An empty folder inside the scratch folder, emptied again on every call.
inline std::filesystem::path FreshFolder(const std::string& name) {
    std::filesystem::path d = Scratch() / name;
    std::error_code ec;
    std::filesystem::remove_all(d, ec);
    std::filesystem::create_directories(d);
    return d;
}

inline std::filesystem::path WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Check(static_cast<bool>(out), "cannot write the scratch file " + path.string());
    return path;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fuzz
