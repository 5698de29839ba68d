#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace yokus {

// The three kinds a stored value can have; the variant index is the kind.
using StoreValue = std::variant<int, float, std::string>;

// One key and its value as read from the database file.
struct StoreRow {
  std::string key;
  StoreValue value;
};

// One key and its value handed to the database for writing; both point into the store's memory.
struct StoreRowView {
  std::string_view key;
  const StoreValue* value;
  // A key whose int only grows: a higher int in the file than `inFile` (the one this store
  // last saw there) was saved by another copy of the game, and it stays.
  bool keepHighest = false;
  std::optional<int> inFile;
};

}  // namespace yokus
