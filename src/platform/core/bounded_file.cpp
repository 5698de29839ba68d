/*
 * Reads a file in chunks into a string up to a given limit and reports each refusal as a message
 * with the text left empty.
 */
#include "platform/core/bounded_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace yokus {

std::string FormatByteCount(std::size_t bytes) {
  // Only exact multiples are shortened, so a limit is never rounded: 1048576 gives "1 MiB", 1536
  // gives "1536 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

BoundedFile ReadFileAtMost(const std::filesystem::path& file, std::size_t limit, std::string_view what) {
  BoundedFile out;
  const std::string name = file.string();
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    out.error = name + ": is a folder, not " + std::string(what);
    return out;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out.error = name + ": cannot be read";
    return out;
  }
  constexpr std::size_t kChunk = 64 * 1024;
  char chunk[kChunk];
  while (in && out.text.size() <= limit) {
    // Asks for one byte beyond the limit: with a limit of 100, a file of exactly 100 bytes ends
    // there, while a 101st byte proves it too long.
    in.read(chunk, static_cast<std::streamsize>(std::min(kChunk, limit + 1 - out.text.size())));
    out.text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (out.text.size() > limit) {
    out.text.clear();
    out.error = name + ": longer than " + FormatByteCount(limit) + ", the most " + std::string(what) + " may hold";
    return out;
  }
  if (in.bad()) {
    out.text.clear();
    out.error = name + ": could not be read to its end";
  }
  return out;
}

}  // namespace yokus
