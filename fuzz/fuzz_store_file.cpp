// The store opening an arbitrary file in a folder it may write: whatever the file holds, the
// game must end up with a store that saves (the file itself, or a fresh one after the old
// one was moved aside), and what it commits must be there when the file is opened again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/store/store.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_store_file: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// One folder per process, in memory where the system has such a folder: SQLite syncs often.
struct ProcessFolder {
  ProcessFolder() {
    std::error_code code;
    const fs::path base = fs::is_directory("/dev/shm", code) ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = base / ("yokus-fuzz-store-" + std::to_string(getpid()));
    fs::create_directories(path);
  }
  ~ProcessFolder() {
    std::error_code code;
    fs::remove_all(path, code);
  }
  fs::path path;
};

const fs::path& Folder() {
  static const ProcessFolder folder;
  return folder.path;
}

void Empty(const fs::path& folder) {
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) fs::remove_all(entry.path(), code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = Folder();
  Empty(folder);
  const fs::path file = folder / "yokus.db";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    std::string notice;
    auto store = yokus::Store::Open(file, &notice);
    if (!store->IsPersistent()) Fail("a writable folder gave a store that cannot save", notice);
    store->KeepHighest("HangiLeveldeyizDunya1");  // its commit reads the file's row first
    const int unlocked = store->GetInt("HangiLeveldeyizDunya1", 1);
    store->GetString("YolVeri", "");
    store->GetFloat("MusicVolume", 0.0f);
    store->SetInt("HangiLeveldeyizDunya1", unlocked == 25 ? 24 : unlocked + 1);
    store->SetString("Fuzz", notice);
    if (!store->Commit()) Fail("the first commit failed", store->LastError());
    const int committed = store->GetInt("HangiLeveldeyizDunya1", 0);

    std::string again;
    auto reopened = yokus::Store::Open(file, &again);
    // Rows of a kind the store cannot read stay in the file until their key is written
    // again, and are named again; nothing else may be wrong with the file it saved.
    const std::string skipped = "unreadable value(s)";
    const bool clean =
        again.empty() || (again.find(skipped) != std::string::npos && notice.find(skipped) != std::string::npos);
    if (!clean || !reopened->IsPersistent()) Fail("the store it saved does not open cleanly", notice + "\n" + again);
    if (reopened->GetInt("HangiLeveldeyizDunya1", 0) != committed || reopened->GetString("Fuzz", "?") != notice)
      Fail("a committed value was lost", notice);
  }
  Empty(folder);
  return 0;
}
