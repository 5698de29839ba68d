#pragma once
// A shelf of small named text files in one folder of the data folder (the ghost tracks).
// Files are read and written only as regular files inside that folder: a name never becomes
// a path elsewhere, a link is never followed, and a write replaces the whole file or nothing.
// Without a folder the shelf keeps its texts in memory for the session.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yokus {

class TextShelf {
 public:
  // `folder` empty: in memory. `maxBytes` bounds what a read takes from any file.
  TextShelf(std::filesystem::path folder, size_t maxBytes);

  // The text kept under `name`, or nothing: absent, or refused (with why in `error`).
  std::optional<std::string> Read(std::string_view name, std::string* error) const;
  // Replaces the text under `name`; false with why in `error`.
  bool Write(std::string_view name, std::string_view text, std::string* error);

  // Takes the text under `name` off the shelf; false with why in `error`.
  bool Remove(std::string_view name, std::string* error);
  // Every name on the shelf, sorted: each "NAME.txt" whatever kind of entry it is, so what
  // cannot be read still shows (and says why when read).
  std::vector<std::string> Names() const;

  // Letters, digits, '-', '_' and '%', 1 to 160 of them.
  static bool ValidName(std::string_view name);

 private:
  std::filesystem::path folder_;
  size_t maxBytes_;
  std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace yokus
