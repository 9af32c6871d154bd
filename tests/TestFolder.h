#pragma once
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The tests' one temporary-folder helper: a fresh, empty folder per test (or per fixture), removed
// afterwards, named after the process so parallel test runs never share one. Include it as
// "TestFolder.h" from any test area.
class TestFolder {
  public:
    // Memory: in /dev/shm where there is one, for tests that rewrite files thousands of times
    // (on a disk each replacing rename costs about a millisecond, which is not what they test).
    enum class Medium { Disk, Memory };

    explicit TestFolder(Medium medium = Medium::Disk) {
        static int counter = 0;
        std::error_code ec;
        const bool shm = medium == Medium::Memory && std::filesystem::is_directory("/dev/shm", ec) &&
                         ::access("/dev/shm", W_OK) == 0;
        path_ = (shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
                ("bakeworks-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to the file `name` in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of everything in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string TestFolder::Write(const std::string& name, const std::string& bytes) const {
    WriteText(path_ / name, bytes);
    return (path_ / name).string();
}
