#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/store_database.h"
#include "platform/store/store_value.h"

namespace yokus {

struct OpenedStoreFile {
  std::unique_ptr<StoreDatabase> database;  // null: the store keeps its values in memory only
  std::vector<StoreRow> rows;               // the values the file held
  std::string notice;                       // empty when all went well
};

// Opens the store file for the game, whatever state it is in: creates the folder, moves a
// damaged or foreign file aside and starts empty, and falls back to memory (with whatever
// the file still lets us read) where it cannot be written.
OpenedStoreFile OpenStoreFile(const std::filesystem::path& file);

}  // namespace yokus
