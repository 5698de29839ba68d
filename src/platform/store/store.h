#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/store/store_database.h"
#include "platform/store/store_value.h"

namespace yokus {

// The persistent key-value store: 32-bit ints, 32-bit floats and texts under text keys.
// Reads and writes touch memory only, so they are cheap enough for every physics step;
// Commit() writes the values changed since the last commit to the database file in one
// transaction. A crash loses at most the writes made after the last successful Commit().
class Store {
 public:
  // Opens or creates the database file (and its folder). Never fails: problems become
  // `notice` text (empty when all is well) and the store then works in memory.
  static std::unique_ptr<Store> Open(const std::filesystem::path& file, std::string* notice);
  static std::unique_ptr<Store> InMemory();

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();  // commits; a failure here is lost, so call Commit() first when it matters

  // A read returns its default when the key is absent or holds another kind.
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;

  // A write replaces the value, and its kind, at once.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Marks an int key that only grows (the furthest unlocked level, a best score). Another copy
  // of the game may save it in between: when the file holds a value this store did not read or
  // write there, a commit keeps the higher of the two, in the file and here.
  void KeepHighest(std::string_view key);

  bool HasKey(std::string_view key) const;
  // Every key and its value, in key order.
  std::vector<StoreRow> Rows() const;

  // Writes every changed value in one transaction. On failure the values stay pending
  // for the next call and LastError() says why; the file keeps its last committed state.
  // A store working in memory only has nothing to write and always succeeds.
  bool Commit();
  bool HasUncommittedChanges() const { return !dirty_.empty(); }
  const std::string& LastError() const;  // empty after a successful Commit()
  bool IsPersistent() const;             // false when running in memory only

 private:
  struct Entry {
    StoreValue value;
    bool dirty = false;
    std::optional<int> inFile;  // the int this store last read from or wrote to the file
  };
  // Lets the map be searched with a std::string_view without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  explicit Store(std::unique_ptr<StoreDatabase> database);
  const StoreValue* Find(std::string_view key) const;
  // The entry for key, created when absent; `created` tells which.
  Entries::value_type& Slot(std::string_view key, bool* created);
  void MarkDirty(Entries::value_type& slot);

  Entries entries_;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> keepHighest_;
  std::vector<Entries::value_type*> dirty_;  // map nodes never move, so these stay valid
  std::vector<StoreRowView> pending_;        // reused by Commit() to avoid allocating
  std::vector<StoreDatabase::Kept> kept_;    // likewise
  std::unique_ptr<StoreDatabase> database_;  // null when running in memory only
  std::string lastError_;
};

}  // namespace yokus
