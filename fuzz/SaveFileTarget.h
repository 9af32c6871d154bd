#pragma once
// The one body of the six save-file targets: feed the bytes to a reader as its file, then
// check what came back.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "save/SaveFiles.h"

namespace fuzz {

template <class Record>
using Reader = ReadResult<Record> (*)(const std::filesystem::path&);
template <class Record>
using Writer = FileStatus (*)(const std::vector<Record>&, const std::filesystem::path&);

// Every outcome is either records and no message, or no records and a message that names
// the file. Records that were read are written back and read again: the second round must
// read, and a third must give the same records (after the first write the text forms are
// the writer's own, so nothing may drift).
template <class Record>
int FuzzSaveFile(const uint8_t* data, size_t size, const char* fileName, Reader<Record> read,
                 Writer<Record> write) {
    const std::string name(fileName);
    std::filesystem::path input =
        WriteFile(Scratch() / name, std::string_view(reinterpret_cast<const char*>(data), size));
    ReadResult<Record> r = read(input);
    switch (r.status) {
        case ReadStatus::Missing:
            Fail(name + ": a file that exists read as missing");
        case ReadStatus::Damaged:
            Check(r.records.empty(), name + ": a damaged file gave records");
            CheckMessage(r.message, name);
            Check(r.message.rfind(name + ": ", 0) == 0 || r.message.find(name) != std::string::npos,
                  name + ": message does not name the file: " + r.message);
            return 0;
        case ReadStatus::Ok:
            Check(r.message.empty(), name + ": a good read carries a message: " + r.message);
            break;
    }

    std::filesystem::path again = Scratch() / ("again-" + name);
    Check(write(r.records, again).ok, name + ": records read could not be written");
    ReadResult<Record> second = read(again);
    Check(second.ok(), name + ": what the writer made does not read: " + second.message);
    Check(second.records.size() == r.records.size(), name + ": record count changed on rewrite");
    Check(write(second.records, again).ok, name + ": second rewrite failed");
    ReadResult<Record> third = read(again);
    Check(third.ok() && third.records == second.records, name + ": records drift on every rewrite");
    return 0;
}

}  // namespace fuzz

// One line per target file.
#define BAKEWORKS_SAVE_FILE_TARGET(fileName, read, write)                     \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        return fuzz::FuzzSaveFile(data, size, fileName, read, write);         \
    }
