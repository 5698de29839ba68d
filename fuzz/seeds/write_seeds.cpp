// Writes the seed corpus of each fuzz target from what the game itself holds: every stored
// level description, the language file and its sections, pedal scripts and button lists, and
// store files written through the store with the keys a played game leaves behind.
//
//   yokus_fuzz_seeds LANG_XML OUT_DIR   ->  OUT_DIR/<target>/<seed>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/language_table.h"
#include "game/store_keys.h"
#include "level/catalogue.h"
#include "platform/store/store.h"

namespace fs = std::filesystem;

namespace yokus {
namespace {

bool WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

fs::path FreshFolder(const fs::path& out, const char* target) {
  const fs::path folder = out / target;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The same texts serve the command and the road built into the scene.
bool WriteLevelSeeds(const fs::path& out, const char* target) {
  const fs::path folder = FreshFolder(out, target);
  bool ok = true;
  for (const auto& [world, level] : StoredLevelIds()) {
    const std::vector<StoredRoad>& roads = StoredRoads(world, level);
    for (std::size_t i = 0; i < roads.size(); ++i) {
      const std::string name =
          "world" + std::to_string(world) + "_level" + std::to_string(level) + "_road" + std::to_string(i);
      ok = WriteFile(folder / name, roads[i].text) && ok;
    }
  }
  return ok;
}

// Placed objects beyond what the stored levels hold: every box kind, both parked cars and
// an unknown car kind, spread along a flat road and heaped in one place, so that the
// fuzzer starts from texts that put many props into the scene.
bool WritePropSeeds(const fs::path& out, const char* target) {
  const fs::path folder = out / target;
  std::string spread = "Baslangic30,61.17,0BaslangicYol0|300|2|yukseklikbos";
  std::string heap = "Baslangic30,61.17,0BaslangicYol0|300|2|yukseklikbos";
  for (int kind = 0; kind <= 13; ++kind) {
    spread += "," + std::to_string(20 + kind * 20) + "|70|" + std::to_string(kind) + "|kutuolustur";
    heap += ",120|66|" + std::to_string(kind) + "|sabityataykutu";
  }
  for (int kind = 0; kind <= 3; ++kind) heap += ",100|64|" + std::to_string(kind) + "|arabaolustur";
  spread += "YolBitis279,73,0Bitis";
  heap += "Yol#Yol140|200|2|yukseklikbos,150|70|11|kutuolustur,150|70|12|kutuolusturYol";
  return WriteFile(folder / "props_spread", spread) && WriteFile(folder / "props_heap", heap);
}

// The whole file, and each section alone with a few of its entries, so that the fuzzer
// also starts from small documents.
bool WriteLanguageSeeds(const fs::path& langFile, const fs::path& out) {
  std::ifstream in(langFile, std::ios::binary);
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (xml.empty()) return false;
  const fs::path folder = FreshFolder(out, "fuzz_language");
  bool ok = WriteFile(folder / "lang.xml", xml);
  for (const std::string& name : LanguageSectionNames(xml)) {
    const LanguageSection section = ReadLanguageSection(xml, name, "lang.xml");
    std::string small = "<languages><" + name + ">";
    int entries = 0;
    for (const auto& [key, value] : section.strings) {
      if (++entries > 4) break;
      small += "<string name=\"" + key + "\">" + value + "</string>";
    }
    small += "</" + name + "></languages>";
    ok = WriteFile(folder / ("section_" + name), small) && ok;
  }
  return ok;
}

bool WriteDriveSeeds(const fs::path& out) {
  const fs::path folder = FreshFolder(out, "fuzz_drive_script");
  const char* scripts[] = {"gas 12, brake 2, none 6", "gas 3", "both 0.5,none 1e1", "brake 0", "none 86400"};
  bool ok = true;
  int n = 0;
  for (const char* script : scripts) ok = WriteFile(folder / ("script" + std::to_string(n++)), script) && ok;
  return ok;
}

bool WritePressSeeds(const fs::path& out) {
  const fs::path folder = FreshFolder(out, "fuzz_press_list");
  const char* lists[] = {"PlayButton, Dunya1, 0|1", "AyarlarButton,DilSagButon", "PauseButton"};
  bool ok = true;
  int n = 0;
  for (const char* list : lists) ok = WriteFile(folder / ("list" + std::to_string(n++)), list) && ok;
  return ok;
}

// A store file written by the store itself; closing it folds the write-ahead log back into it.
bool WriteStoreSeed(const fs::path& file, bool played) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  if (!notice.empty() || !store->IsPersistent()) {
    std::fprintf(stderr, "yokus_fuzz_seeds: %s\n", notice.c_str());
    return false;
  }
  if (played) {
    store->SetInt(keys::hangidunya, 0);
    store->SetInt(keys::Formed(keys::hangilevel, 0), 7);
    store->SetInt(keys::HangiLeveldeyizDunya1, 8);
    store->SetInt(keys::LevelKey(5, keys::Best), 412);
    store->SetFloat("MusicVolume", 0.5f);
    store->SetString(keys::Anasayfami, keys::hayir);
    store->SetString(keys::Ayarlar_Dil, "English");
    store->SetString(keys::YolVeri, StoredRoads(0, 1).front().text);
  }
  const bool committed = store->Commit();
  store.reset();
  fs::remove(fs::path(file.string() + "-wal"));
  fs::remove(fs::path(file.string() + "-shm"));
  return committed;
}

bool WriteStoreSeeds(const fs::path& out) {
  const fs::path folder = FreshFolder(out, "fuzz_store_file");
  return WriteStoreSeed(folder / "empty.db", false) && WriteStoreSeed(folder / "played.db", true);
}

}  // namespace
}  // namespace yokus

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: yokus_fuzz_seeds LANG_XML OUT_DIR\n");
    return 2;
  }
  const fs::path out = argv[2];
  bool ok = yokus::WriteLevelSeeds(out, "fuzz_level_check");
  ok = yokus::WriteLevelSeeds(out, "fuzz_level_physics") && ok;
  ok = yokus::WritePropSeeds(out, "fuzz_level_check") && ok;
  ok = yokus::WritePropSeeds(out, "fuzz_level_physics") && ok;
  ok = yokus::WriteLanguageSeeds(argv[1], out) && ok;
  ok = yokus::WriteDriveSeeds(out) && ok;
  ok = yokus::WritePressSeeds(out) && ok;
  ok = yokus::WriteStoreSeeds(out) && ok;
  if (!ok) std::fprintf(stderr, "yokus_fuzz_seeds: could not write every seed under %s\n", argv[2]);
  return ok ? 0 : 1;
}
