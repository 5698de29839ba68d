/*
 * Marks the progress keys as only growing, then looks through the stored rows for progress of the
 * wrong kind and gathers it into one notice.
 */
#include "session/saved_progress.h"

#include <algorithm>
#include <iterator>
#include <variant>

#include "game/store_keys.h"
#include "platform/store/store.h"

namespace yokus {
namespace {

// Called only for values that are not an int, so a float and a text are the kinds left.
const char* KindName(const StoreValue& value) { return std::holds_alternative<float>(value) ? "a float" : "a text"; }

}  // namespace

std::string GuardProgress(Store& store) {
  std::string notice;
  for (std::string_view key : keys::kOnlyGrowing) store.KeepHighest(key);
  for (const StoreRow& row : store.Rows()) {
    const bool progress = std::find(std::begin(keys::kOnlyGrowing), std::end(keys::kOnlyGrowing), row.key) !=
                          std::end(keys::kOnlyGrowing);
    if (!progress || std::holds_alternative<int>(row.value)) continue;
    // The prefix comes once; later keys follow after "; ".
    notice += notice.empty() ? "saved progress: " : "; ";
    notice += "\"" + row.key + "\" holds " + KindName(row.value) + ", not a whole number, and counts as not saved";
  }
  return notice;
}

}  // namespace yokus
