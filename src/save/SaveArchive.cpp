/*
 * Packs a save's files and key-value records into one checksummed file, and reads such a file
 * back. EncodeArchive builds a JSON body, compresses it and puts two text lines in front.
 * DecodeArchive undoes this from the outside in, so later steps can rely on what earlier checks
 * proved. A failed check ends in Refuse, which gives a problem code for ProblemText and a detailed
 * message. ReadArchiveFile puts the disk read in front of that, and Summarise picks out the few
 * figures that describe a decoded archive.
 */
#include "save/SaveArchive.h"

#include <zstd.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "content/Content.h"
#include "platform/Files.h"
#include "save/DataEncryptDecrypt.h"
#include "save/SaveFiles.h"
#include "save/SaveFormat.h"
#include "save/SaveUnit.h"
#include "ui/Localization.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
// Enciphered under the writer's key: a build with another key cannot decipher it back, which tells
// "another build" apart from a damaged file without the key itself ever being written.
constexpr std::string_view kKeyProbe = "bakeworks save key check";

// The name constants carry one leading character that names inside an archive leave out, hence the
// substr(1). The match is exact, so any other name is turned away.
bool IsSaveFileName(const std::string& name) {
    for (std::string_view n : {kPlayerFileName, kSlotFileName, kInventoryFileName, kBuildingFileName,
                               kSettingFileName, kTutorialFileName})
        if (n.substr(1) == name) return true;
    return false;
}

// The result holds the reason and a fresh, empty archive, even when DecodeArchive had already
// filled part of its own.
ArchiveRead Refuse(ArchiveProblem problem, std::string message) {
    ArchiveRead r;
    r.problem = problem;
    r.message = std::move(message);
    return r;
}

// The first line of `text` from `at`, moving `at` past it; false when no line ends there.
bool Line(std::string_view text, std::size_t& at, std::string_view& line) {
    // On failure both `at` and `line` keep their values. On success `line` is a view into `text`
    // without the newline, so it lives only as long as those bytes do.
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return false;
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
}

// The contents go compressed: a whole save is mostly the same few enciphered values and the
// history's rows, and the ring keeps eight of them.
std::string Compress(std::string_view text) {
    // The bound is the most zstd can need for this input, so the output cannot run out of room;
    // the resize below drops the unused tail. Level 1 favours speed over size.
    std::string out(ZSTD_compressBound(text.size()), '\0');
    const std::size_t n = ZSTD_compress(out.data(), out.size(), text.data(), text.size(), 1);
    if (ZSTD_isError(n))
        throw std::runtime_error(std::string("cannot compress a save: ") + ZSTD_getErrorName(n));
    out.resize(n);
    return out;
}

// Nothing when it is not one whole frame, or would be larger than any save.
std::optional<std::string> Decompress(std::string_view bytes) {
    // The size is read from the frame's header and limited before any memory is taken for the
    // output. ZSTD_compress records that size, so a frame made by Compress has one.
    const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > kArchiveMaxBytes * 4)
        return std::nullopt;
    std::string out(std::size_t(size), '\0');
    const std::size_t n = ZSTD_decompress(out.data(), out.size(), bytes.data(), bytes.size());
    // A count other than the stated size is refused too, or the string could end in zero bytes
    // that were never in the save.
    if (ZSTD_isError(n) || n != size) return std::nullopt;
    return out;
}

// Lower case only, as Sha256Hex writes it: the sum is compared as text, so capitals could not
// match.
bool IsHex64(std::string_view s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

namespace {
// A JSON string of `text`: written here rather than through a JSON tree, since a whole save is a
// megabyte of text and a snapshot is taken between two frames.
void Quoted(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    out.push_back('"');
    // `from` marks the first byte not yet copied, so plain stretches are appended in one go. For
    // a"b the loop appends a and the escaped quote, and the b follows after the loop.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned matters here: bytes from 0x80 up, the parts of UTF-8 characters, must not turn
        // negative and be taken for control characters. They are copied as they are.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + from, i - from);
        from = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += "\\u00";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 15]);
        }
    }
    // The stretch after the last escaped byte, or the whole text when nothing needed escaping.
    out.append(text.data() + from, text.size() - from);
    out.push_back('"');
}
}  // namespace

std::string EncodeArchive(const SaveArchive& a) {
    std::string body;
    // Only an estimate, to save regrowing the string: a file of 8000 bytes counts as 8000 + 1000
    // for escapes, plus its name and 8. If it is too low the string grows, and the output is the
    // same.
    std::size_t size = 512;
    for (const auto& [name, bytes] : a.files) size += name.size() + bytes.size() + bytes.size() / 8 + 8;
    for (const auto& [key, value] : a.store)
        size +=
            key.size() + 16 +
            (std::holds_alternative<std::string>(value) ? std::get<std::string>(value).size() * 9 / 8 : 0);
    body.reserve(size);
    // An empty body marks the first field, which opens the object; later ones get a comma. Nothing
    // may be added to `body` before the first call, or the opening brace would be missing.
    auto field = [&](const char* name) {
        body += body.empty() ? "{" : ",";
        Quoted(body, name);
        body += ':';
    };
    field("game");
    Quoted(body, a.game);
    field("saveFormat");
    body += std::to_string(a.saveFormat);
    field("keyCheck");
    // DecodeArchive deciphers this with its own build key and expects the probe text back.
    Quoted(body, DataEncryptDecrypt::encryData(std::string(kKeyProbe)));
    field("takenAt");
    Quoted(body, a.takenAt);
    field("kind");
    Quoted(body, a.kind);
    field("playSeconds");
    body += std::to_string(a.playSeconds);
    field("awaySeconds");
    body += std::to_string(a.awaySeconds);
    field("files");
    // The exchange hands out '{' for the first entry and ',' for the later ones. If `sep` is still
    // '{' after the loop, the map was empty and "{}" is written whole.
    char sep = '{';
    for (const auto& [name, bytes] : a.files) {
        body += std::exchange(sep, ',');
        Quoted(body, name);
        body += ':';
        Quoted(body, bytes);
    }
    body += sep == '{' ? "{}" : "}";
    field("store");
    sep = '{';
    for (const auto& [key, value] : a.store) {
        body += std::exchange(sep, ',');
        Quoted(body, key);
        body += ':';
        // An integer goes in bare and a text in quotes. DecodeArchive restores the type from that
        // difference alone, so the text "12" does not come back as the number 12.
        if (const auto* i = std::get_if<std::int32_t>(&value))
            body += std::to_string(*i);
        else
            Quoted(body, std::get<std::string>(value));
    }
    body += sep == '{' ? "{}" : "}";
    body += '}';
    // The checksum is taken over the compressed bytes, which lets the reader verify them before it
    // decompresses or parses anything.
    const std::string text = Compress(body);
    return std::string(kArchiveMagic) + " " + std::to_string(kArchiveFormat) + "\nsha256 " +
           DataEncryptDecrypt::Sha256Hex(text) + "\n" + text;
}

ArchiveRead DecodeArchive(std::string_view bytes) {
    // Checked first, so the work below, the hashing included, has a bounded input.
    if (bytes.size() > kArchiveMaxBytes)
        return Refuse(ArchiveProblem::TooLarge, "too large to be a save (" + std::to_string(bytes.size()) +
                                                    " bytes; at most " + std::to_string(kArchiveMaxBytes) +
                                                    ")");
    std::size_t at = 0;
    std::string_view line;
    // The space belongs to the match: a longer word that merely begins with the magic does not
    // pass.
    const std::string magic = std::string(kArchiveMagic) + " ";
    if (!Line(bytes, at, line) || line.substr(0, magic.size()) != magic)
        return Refuse(ArchiveProblem::NotASave, "not a saved game of Bakeworks (no \"bakeworks-save\" line)");
    int form = 0;
    const std::string_view number = line.substr(magic.size());
    // The number must fill the rest of the line. "1x" stops early and leaves `end` short, and a
    // value too large for an int sets `ec`; both count as damage.
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), form);
    if (ec != std::errc() || end != number.data() + number.size() || form < 1)
        return Refuse(ArchiveProblem::Damaged, "the first line is damaged");
    // Decided before the checksum line is looked for, so a newer form is reported as newer even if
    // the rest of it is laid out differently.
    if (form > kArchiveFormat)
        return Refuse(ArchiveProblem::Newer, "written in form " + std::to_string(form) +
                                                 "; this build reads up to " +
                                                 std::to_string(kArchiveFormat));
    if (!Line(bytes, at, line) || line.substr(0, 7) != "sha256 " || !IsHex64(line.substr(7)))
        return Refuse(ArchiveProblem::Damaged, "cut short or damaged: no checksum line");
    // Everything after the second newline, taken by position: the compressed bytes may contain
    // newlines of their own.
    const std::string_view text = bytes.substr(at);
    if (DataEncryptDecrypt::Sha256Hex(text) != line.substr(7))
        return Refuse(ArchiveProblem::Damaged,
                      "the checksum does not match: the file is damaged or cut short");

    auto damaged = [](const std::string& why) { return Refuse(ArchiveProblem::Damaged, why); };
    const std::optional<std::string> plain = Decompress(text);
    if (!plain) return damaged("its contents do not decompress");
    // The false turns exceptions off. Broken JSON then gives a discarded value, which is not an
    // object and fails the next test.
    const json body = json::parse(*plain, nullptr, false);
    if (!body.is_object()) return damaged("its contents are not a JSON object");
    ArchiveRead r;
    SaveArchive& a = r.archive;
    // Gives null both for a missing field and for one of another type, so a single test below
    // covers all nine. The pointers lead into `body` and must not outlive it.
    auto field = [&](const char* name, json::value_t type) -> const json* {
        auto it = body.find(name);
        if (it == body.end()) return nullptr;
        // The parser stores a whole number without a minus sign as unsigned: 5 is unsigned, -5 is
        // not. Without this exception ordinary counts would be refused. A number such as 1.0 is a
        // float and does not pass.
        if (it->type() != type && !(type == json::value_t::number_integer && it->is_number_unsigned()))
            return nullptr;
        return &*it;
    };
    const json* game = field("game", json::value_t::string);
    const json* format = field("saveFormat", json::value_t::number_integer);
    const json* keyCheck = field("keyCheck", json::value_t::string);
    const json* takenAt = field("takenAt", json::value_t::string);
    const json* kind = field("kind", json::value_t::string);
    const json* play = field("playSeconds", json::value_t::number_integer);
    const json* away = field("awaySeconds", json::value_t::number_integer);
    const json* files = field("files", json::value_t::object);
    const json* store = field("store", json::value_t::object);
    if (!game || !format || !keyCheck || !takenAt || !kind || !play || !away || !files || !store)
        return damaged("a field is missing or of the wrong kind");
    a.game = game->get<std::string>();
    a.takenAt = takenAt->get<std::string>();
    a.kind = kind->get<std::string>();
    // An unsigned number beyond the 64-bit signed range turns negative in the conversion and so
    // fails the lower limit. The upper limit makes the later get<int> exact.
    if (!format->is_number_integer() || format->get<std::int64_t>() < 1 ||
        format->get<std::int64_t>() > std::numeric_limits<int>::max())
        return damaged("the save format is not a version");
    if (format->get<std::int64_t>() > kSaveFormatVersion)
        return Refuse(ArchiveProblem::Newer, "of save format " + std::to_string(format->get<std::int64_t>()) +
                                                 "; this build reads up to " +
                                                 std::to_string(kSaveFormatVersion));
    a.saveFormat = format->get<int>();
    // Zero is accepted and a negative count is not; `out` is written only on success.
    auto seconds = [](const json& j, std::int64_t& out) {
        if (!j.is_number_integer() || j.get<std::int64_t>() < 0) return false;
        out = j.get<std::int64_t>();
        return true;
    };
    if (!seconds(*play, a.playSeconds) || !seconds(*away, a.awaySeconds))
        return damaged("the play time is not a number of seconds");

    // Done before the files are examined, so a save under another key is reported as OtherKey and
    // never gets as far as SaveFileDamage.
    const std::optional<std::string> probe = DataEncryptDecrypt::Decrypt(keyCheck->get<std::string>());
    if (!probe || *probe != kKeyProbe)
        return Refuse(ArchiveProblem::OtherKey, "written by a build with another save key");

    for (const auto& [key, value] : store->items()) {
        if (key == kPendingFilesKey) continue;  // a commit in flight is never part of a save
        if (value.is_string()) {
            a.store[key] = value.get<std::string>();
        } else if (value.is_number_integer() &&
                   value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
            // The range test above makes this exact: 2147483647 is kept, while 2147483648 is
            // refused instead of wrapping round.
            a.store[key] = value.get<std::int32_t>();
        } else {
            return damaged("the stored value " + key.substr(0, 64) +
                           " is neither a text nor a 32-bit integer");
        }
    }
    // Damage in the files is gathered over the whole loop, joined with "; ", so the message covers
    // each damaged one. An unknown name or a content that is not text ends the read at once.
    std::string broken;
    for (const auto& [name, content] : files->items()) {
        // The unknown name is left out of the message; the next one can quote the name, since by
        // then it is one of the game's own.
        if (!IsSaveFileName(name)) return damaged("it holds a file the game does not save");
        if (!content.is_string()) return damaged(name + " is not a text");
        a.files[name] = content.get<std::string>();
        if (std::string why = SaveFileDamage(name, a.files[name]); !why.empty())
            broken += (broken.empty() ? "" : "; ") + why;
    }
    if (!broken.empty()) return Refuse(ArchiveProblem::DamagedFile, broken);
    // No check asks for all the files, so a good archive may lack some of them, and callers must
    // look before they use one.
    return r;
}

ArchiveRead ReadArchiveFile(const fs::path& file) {
    std::error_code ec;
    // Asking for the size first keeps an oversized file from being loaded. An error here is passed
    // over, as the read below reports why the file cannot be opened; DecodeArchive checks the size
    // again on the bytes actually read.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > kArchiveMaxBytes)
        return Refuse(ArchiveProblem::TooLarge,
                      "too large to be a save (" + std::to_string(size) + " bytes)");
    FileRead read = ReadWholeFile(file);
    if (read.status == FileRead::Status::Missing)
        return Refuse(ArchiveProblem::Unreadable, "there is no file " + file.string());
    if (!read.ok()) return Refuse(ArchiveProblem::Unreadable, read.message);
    return DecodeArchive(read.bytes);
}

// The short text for the player, in Korean or English. The details, such as sizes and form
// numbers, are in the message of ArchiveRead instead. None gives an empty text.
std::string ProblemText(ArchiveProblem problem) {
    switch (problem) {
        case ArchiveProblem::None:
            return {};
        case ArchiveProblem::Unreadable:
            return Tr("파일을 읽을 수 없습니다.", "The file could not be read.");
        case ArchiveProblem::TooLarge:
            return Tr("저장 파일이라기엔 너무 큽니다.", "The file is too large to be a saved game.");
        case ArchiveProblem::NotASave:
            return Tr("이 게임의 저장 파일이 아닙니다.", "This is not a saved game of Bakeworks.");
        case ArchiveProblem::Newer:
            return Tr("더 새로운 버전의 게임에서 만든 저장 파일입니다.",
                      "This save was made by a newer version of the game.");
        case ArchiveProblem::Damaged:
            return Tr("저장 파일이 손상되었거나 잘렸습니다.", "The saved game is damaged or cut short.");
        case ArchiveProblem::OtherKey:
            return Tr("다른 빌드의 게임에서 만든 저장 파일이라 읽을 수 없습니다.",
                      "This save was made by another build of the game and cannot be read here.");
        case ArchiveProblem::DamagedFile:
            return Tr("저장 파일 안의 일부 기록이 손상되었습니다.",
                      "Some of the records in the saved game are damaged.");
    }
    return {};
}

// Works on whatever the archive holds: a file that is absent, or a player or building file that is
// unreadable or has no records, leaves its figures at their defaults.
SaveSummary Summarise(const SaveArchive& a) {
    SaveSummary s;
    // Drops the leading character of the constant, as IsSaveFileName does, to get the name used as
    // the key in `files`. The pointer is into the archive, and null means the file is absent.
    auto file = [&](std::string_view name) -> const std::string* {
        auto it = a.files.find(std::string(name.substr(1)));
        return it == a.files.end() ? nullptr : &it->second;
    };
    if (const std::string* p = file(kPlayerFileName)) {
        auto r = ReadPlayerDataText(*p, "Player.xml");
        // The test for an empty list guards records[0], since a file can be well formed and still
        // hold no record. hasPlayer tells a real level or balance of 0 from one that was never
        // read.
        if (r.ok() && !r.records.empty()) {
            s.hasPlayer = true;
            s.level = int(r.records[0].level);
            s.dollar = r.records[0].dollar;
            s.gold = r.records[0].gold;
        }
    }
    if (const std::string* b = file(kBuildingFileName)) {
        auto r = ReadBuildingDataText(*b, "Building.xml");
        if (r.ok() && !r.records.empty()) s.floors = r.records[0].currentFloor;
    }
    if (const std::string* i = file(kInventoryFileName)) {
        auto r = ReadInventoryDataText(*i, "Inventory.xml");
        // Each record adds 1 or 0. The name is tested before it is dereferenced, so an item
        // without one counts as no machine.
        for (const InventoryData& d : r.records)
            s.machines += d.itemName && content::Kinds().IsMachine(*d.itemName);
    }
    return s;
}
