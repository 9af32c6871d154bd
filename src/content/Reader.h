#pragma once
// The one reader of content files: every loader parses its file and reads its entries through
// it, so every complaint has the same form (file, entry, field) and the same exception type.
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A content file that cannot be used. The message names the file, the entry and the field:
//   content/catalogue.json: entry "2_Oven_Blue": missing field "grade"
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// `text` in double quotes, as every message writes names and values.
std::string Quote(std::string_view text);

struct PictureFolders;
std::shared_ptr<PictureFolders> NewPictureFolders();

// How far the loaders check. Sprite paths in content files are relative to the data root
// (the folder that holds assets/); with an empty assetsRoot the pictures are not looked for.
struct ContentOptions {
    std::string assetsRoot;
    // The pictures found so far, one listing per folder: a file's checks list each folder once
    // instead of looking up every picture (some 160 at start-up). Copies share it.
    std::shared_ptr<PictureFolders> folders = NewPictureFolders();
};

// Parses a whole content file. A missing, empty, truncated or malformed file throws a
// ContentError that names the file (and, for bad JSON, the line and column).
nlohmann::json ReadContentFile(const std::string& path);

// The fields of one entry of a content file. Every complaint names the file, the entry and
// the field, so a broken file can be fixed from the message alone.
class ContentEntry {
  public:
    // `label` says which entry this is in messages ('entry "1_Rail"'); empty for the file's
    // top-level object. The value must be a JSON object.
    ContentEntry(std::string file, std::string label, const nlohmann::json& value,
                 std::string fieldPrefix = {});

    bool Has(std::string_view field) const;
    const nlohmann::json& Field(std::string_view field) const;
    std::string Text(std::string_view field) const;
    std::string NonEmptyText(std::string_view field) const;
    bool Bool(std::string_view field) const;
    int Int(std::string_view field, int min, int max) const;
    float Number(std::string_view field, float min, float max) const;
    const nlohmann::json& Array(std::string_view field) const;
    // A nested object, whose fields are then named "outer.inner".
    ContentEntry Object(std::string_view field) const;
    // An array of `count` numbers, each within [min, max].
    std::vector<float> Numbers(std::string_view field, std::size_t count, float min, float max) const;

    // Checks that `sprite` names an existing file under options.assetsRoot (if set).
    void CheckSprite(std::string_view field, const std::string& sprite, const ContentOptions& options) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailField(std::string_view field, const std::string& problem) const;

    const std::string& file() const { return file_; }
    const std::string& label() const { return label_; }

  private:
    std::string Where() const;
    std::string file_;
    std::string label_;
    const nlohmann::json* value_;
    std::string prefix_;
};

// The objects of an array field of `top`, each labelled by its `nameField` when it has one,
// else by its position: 'entry "1_Rail"', 'entry slot 2', 'entry #3'. A non-empty `listName` goes in
// front ('doughRecipes entry "Dough2"') for files that hold several lists.
std::vector<ContentEntry> ContentEntries(const ContentEntry& top, std::string_view arrayField,
                                         std::string_view nameField, std::string_view listName = {});
