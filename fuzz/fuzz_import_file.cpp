// An exported save as the import reads it: refused with a reason and nothing taken from it, or read
// whole; what is read writes out again and reads back the same.
#include "FuzzSupport.h"
#include "save/SaveArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ArchiveRead r = DecodeArchive(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!r.ok()) {
        fuzz::CheckMessage(r.message, "a refusal");
        fuzz::Check(r.archive.files.empty() && r.archive.store.empty(), "a refused file gave its contents");
        return 0;
    }
    const ArchiveRead again = DecodeArchive(EncodeArchive(r.archive));
    fuzz::Check(again.ok(), "what was read does not read once written again: " + again.message);
    fuzz::Check(again.archive == r.archive, "a save changes on its way through a second file");
    return 0;
}
