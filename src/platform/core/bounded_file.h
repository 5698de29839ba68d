#pragma once
// Reading a file the user names, whatever it is: a regular file, a pipe, a device. Sizes a
// pipe or a device does not have are never trusted; reading stops one byte past the limit.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace yokus {

struct BoundedFile {
  std::string text;
  std::string error;  // "FILE: ..." when the file was refused; empty when it was read
};

// Reads at most `limit` bytes of `file`; `what` names its kind in messages ("a replay").
// A folder, a file that cannot be opened and one longer than the limit are refused.
BoundedFile ReadFileAtMost(const std::filesystem::path& file, std::size_t limit, std::string_view what);

// "4 MiB", "512 KiB" or "100 bytes": a limit as messages state it.
std::string FormatByteCount(std::size_t bytes);

}  // namespace yokus
