/*
 * Keeps all values in a map and sends the changed ones to the database on Commit. Open fills the
 * map with clean entries; a Set that changes something marks its entry dirty and lists it once in
 * dirty_, and Commit writes that list and clears it only on success. Without a database the same
 * steps run, minus the write.
 */
#include "platform/store/store.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "platform/store/open_store_file.h"
#include "platform/store/store_database.h"

namespace yokus {

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, std::string* notice) {
  OpenedStoreFile opened = OpenStoreFile(file);
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<Store> store(new Store(std::move(opened.database)));
  for (StoreRow& row : opened.rows) {
    Entry entry{std::move(row.value), false, std::nullopt};
    // Remembering the int as read lets the first commit tell this store's own old value from one
    // saved by another copy.
    if (const int* number = std::get_if<int>(&entry.value)) entry.inFile = *number;
    store->entries_.insert_or_assign(std::move(row.key), std::move(entry));
  }
  // Opening is over, so commits during play use the frame wait; the destructor goes back to the
  // opening wait for its last commit.
  if (store->database_ != nullptr) store->database_->WaitForLocks(StoreDatabase::kFrameLockWait);
  if (notice != nullptr) *notice = std::move(opened.notice);
  return store;
}

std::unique_ptr<Store> Store::InMemory() { return std::unique_ptr<Store>(new Store(nullptr)); }

Store::Store(std::unique_ptr<StoreDatabase> database) : database_(std::move(database)) {}

Store::~Store() {
  // A destructor must not throw: a last commit that fails leaves the values of the last good one.
  try {
    if (database_ != nullptr) database_->WaitForLocks(StoreDatabase::kOpeningLockWait);
    Commit();
  } catch (...) {
  }
}

// The pointer leads into the map entry itself, so a later Set on the key changes what it points
// to.
const StoreValue* Store::Find(std::string_view key) const {
  auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second.value;
}

int Store::GetInt(std::string_view key, int defaultValue) const {
  const StoreValue* value = Find(key);
  // get_if gives null for another kind and nothing is converted: a key holding the float 2.0 makes
  // GetInt return its default.
  const int* stored = value == nullptr ? nullptr : std::get_if<int>(value);
  return stored == nullptr ? defaultValue : *stored;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
  const StoreValue* value = Find(key);
  const float* stored = value == nullptr ? nullptr : std::get_if<float>(value);
  return stored == nullptr ? defaultValue : *stored;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
  const StoreValue* value = Find(key);
  const std::string* stored = value == nullptr ? nullptr : std::get_if<std::string>(value);
  return stored == nullptr ? std::string(defaultValue) : *stored;
}

// Only the key is noted, so it may be marked before it has a value; Commit looks it up when it
// writes.
void Store::KeepHighest(std::string_view key) { keepHighest_.emplace(key); }

bool Store::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::vector<StoreRow> Store::Rows() const {
  std::vector<StoreRow> rows;
  rows.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) rows.push_back({key, entry.value});
  // The map has no order of its own, so the copies are sorted here.
  std::sort(rows.begin(), rows.end(), [](const StoreRow& a, const StoreRow& b) { return a.key < b.key; });
  return rows;
}

Store::Entries::value_type& Store::Slot(std::string_view key, bool* created) {
  auto found = entries_.find(key);
  *created = found == entries_.end();
  if (*created) found = entries_.emplace(std::string(key), Entry{}).first;
  return *found;
}

void Store::MarkDirty(Entries::value_type& slot) {
  // One listing per key is enough: Commit reads the value through the pointer, so later changes go
  // along with it.
  if (slot.second.dirty) return;
  slot.second.dirty = true;
  dirty_.push_back(&slot);
}

// Writing the value a key already holds leaves it clean, so a score written on every
// step costs the file nothing until it changes.
void Store::SetInt(std::string_view key, int value) {
  bool created = false;
  auto& slot = Slot(key, &created);
  const int* stored = std::get_if<int>(&slot.second.value);
  // A new entry starts as the int 0. Without the check on created, a first SetInt(key, 0) would
  // look unchanged and never reach the file.
  if (!created && stored != nullptr && *stored == value) return;
  slot.second.value = value;
  MarkDirty(slot);
}

void Store::SetFloat(std::string_view key, float value) {
  bool created = false;
  auto& slot = Slot(key, &created);
  const float* stored = std::get_if<float>(&slot.second.value);
  // Bits, not ==, so that -0 replaces 0 and a NaN counts as unchanged.
  if (!created && stored != nullptr && std::bit_cast<std::uint32_t>(*stored) == std::bit_cast<std::uint32_t>(value)) {
    return;
  }
  slot.second.value = value;
  MarkDirty(slot);
}

void Store::SetString(std::string_view key, std::string_view value) {
  bool created = false;
  auto& slot = Slot(key, &created);
  if (std::string* stored = std::get_if<std::string>(&slot.second.value)) {
    if (!created && *stored == value) return;
    stored->assign(value);  // reuses the text's buffer
  } else {
    slot.second.value = std::string(value);
  }
  MarkDirty(slot);
}

bool Store::Commit() {
  if (dirty_.empty()) return true;
  if (database_ != nullptr) {
    pending_.clear();
    // pending_ follows the order of dirty_, so a row number in kept_ is also an index into dirty_.
    for (const auto* slot : dirty_) {
      const bool onlyGrows = keepHighest_.find(slot->first) != keepHighest_.end();
      pending_.push_back({slot->first, &slot->second.value, onlyGrows, slot->second.inFile});
    }
    // Leaving here keeps each dirty flag, dirty_ and inFile as they were, so the next call tries
    // again with the values current by then.
    if (!database_->Write(pending_, &kept_, &lastError_)) return false;
    // Another copy's higher value stays in the file, and is what this copy goes on from.
    for (const StoreDatabase::Kept& kept : kept_) dirty_[kept.row]->second.value = kept.value;
  }
  for (auto* slot : dirty_) {
    slot->second.dirty = false;
    const int* number = std::get_if<int>(&slot->second.value);
    // Must run after the kept values are copied in, so that inFile matches what the file now
    // holds. For a float or text it is emptied, and any int found there later counts as another
    // copy's.
    slot->second.inFile = number == nullptr ? std::nullopt : std::optional<int>(*number);
  }
  dirty_.clear();
  lastError_.clear();
  return true;
}

const std::string& Store::LastError() const { return lastError_; }

bool Store::IsPersistent() const { return database_ != nullptr; }

}  // namespace yokus
