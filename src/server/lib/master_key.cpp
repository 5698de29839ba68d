/*
 * Loads the server's master key from a file, creating the file on first use, and derives a secret
 * for each player from it. The secrets are computed on demand, so the same key and player number
 * give the same result, and replacing the key file changes them.
 */
#include "server/lib/master_key.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/services/score_signature.h"

namespace yokus::server {
namespace {

constexpr size_t kShortestKey = 32;

// Removes the newline that the creating branch writes, and also trailing spaces or carriage
// returns.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

std::string LoadOrCreateMasterKey(const std::filesystem::path& file) {
  const std::string name = file.string();
  // O_EXCL makes the open fail if the file exists, so an existing key is never overwritten. Any
  // other open failure also leads to the reading branch, which throws if it cannot open the file
  // either.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd >= 0) {
    std::string key = RandomHex(32);
    std::string line = key + "\n";
    // An empty key, a short write or a failed flush all count as failure, and the key is returned
    // only after fsync succeeds.
    bool written =
        !key.empty() && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
      // Left in place, a partial file would be taken for the existing key at the next start.
      std::filesystem::remove(file);
      throw std::runtime_error("cannot write the new key file " + name);
    }
    return key;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the key file " + name);
  std::ostringstream text;
  text << in.rdbuf();
  std::string key = Trimmed(text.str());
  if (key.size() < kShortestKey || key.size() > 1024)
    throw std::runtime_error("the key file " + name + " holds no key of 32 to 1024 characters");
  return key;
}

std::string PlayerSecret(const std::string& masterKey, long long player) {
  return HmacSha256Hex(masterKey, "player " + std::to_string(player));
}

}  // namespace yokus::server
