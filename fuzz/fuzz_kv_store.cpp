// The key-value store opening whatever lies in "bakeworks.db": a usable database is read,
// anything else is set aside byte for byte and a new one is made; the store works either way.
#include "FuzzSupport.h"
#include "platform/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::Text(data, size);
    const std::filesystem::path folder = fuzz::FreshFolder("kv");
    fuzz::WriteFile(folder / KeyValueStore::kFileName, bytes);

    KeyValueStore store;
    FileStatus opened = store.Open(folder);
    // The message quotes SQLite's own report, which may hold line breaks and the file's
    // bytes; it goes to the log only, so just its frame is checked.
    const std::string& message = store.OpenMessage();
    fuzz::Check(message.empty() || message.rfind("bakeworks.db could not be read (", 0) == 0 ||
                    message.rfind("cannot open bakeworks.db (", 0) == 0,
                "unexpected message: " + message);
    fuzz::Check(message == opened.message, "OpenMessage differs from what Open returned");
    if (opened.ok && !opened.message.empty()) {
        // Set aside: the damaged bytes are kept, never overwritten.
        fuzz::Check(opened.message.find("started empty") != std::string::npos,
                    "unexpected message: " + opened.message);
        fuzz::Check(fuzz::ReadFile(folder / "bakeworks.db.damaged-1") == bytes,
                    "the damaged database was not kept as it was");
    }
    // A few keys whatever the database held, then a save and a reopen.
    store.GetInt("baguetteNum");
    store.GetString("SaveLastTime");
    store.SetInt("fuzz", 7);
    store.SetString("SaveLastTime", "2026-01-02 03:04:05");
    FileStatus saved = store.Save();
    if (opened.ok) {
        fuzz::Check(saved.ok, "a store that opened cannot save: " + saved.message);
        store.Close();
        FileStatus again = store.Open(folder);
        fuzz::Check(again.ok && again.message.empty(),
                    "the store's own database does not reopen: " + again.message);
        fuzz::Check(store.GetInt("fuzz") == 7, "a saved integer was lost");
        fuzz::Check(store.GetString("SaveLastTime") == "2026-01-02 03:04:05", "a saved text was lost");
    }
    return 0;
}
