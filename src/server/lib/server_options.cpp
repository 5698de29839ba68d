/*
 * Turns the server's command line into a ServerConfig and holds the help text. ParseServerOptions
 * first fills in the defaults that depend on the machine, then walks the arguments from left to
 * right, each option overwriting its own field, so the last of a repeated option wins. The first
 * bad argument ends the walk and comes back as the error text. Callers must look at that text
 * before using the options, since fields set earlier keep their new values.
 */
#include "server/lib/server_options.h"

#include <charconv>
#include <thread>

#include "server/lib/request_fields.h"
#include "session/data_dir.h"

namespace yokus::server {
namespace {

// "R" or "R/B": requests a second and the burst (three seconds' worth when not given).
bool ParseRate(const std::string& text, double& perSecond, double& burst) {
  size_t slash = text.find('/');
  auto number = [](std::string_view t, double& out) {
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // The number must use up the whole text, so "20x" fails. The comparisons also turn away zero,
    // negative values, infinity and NaN.
    return !t.empty() && ec == std::errc() && end == t.data() + t.size() && out > 0 && out <= 1e6;
  };
  // Without a slash `slash` is npos and substr takes the whole text. "20/60" gives 20 and 60; "2"
  // alone gives 2 and a burst of 6.
  if (!number(std::string_view(text).substr(0, slash), perSecond)) return false;
  if (slash == std::string::npos) {
    burst = perSecond * 3;
    return true;
  }
  // A second slash fails: in "2/20/5" the part after the first is "20/5", which is not used up as
  // a number.
  return number(std::string_view(text).substr(slash + 1), burst) && burst >= 1;
}

}  // namespace

// These defaults are typed by hand, not read from ServerConfig, so a default changed there has to
// be changed here too.
std::string ServerHelpText() {
  return "Usage: yokus-server [options]\n"
         "\n"
         "  --db FILE|URI          SQLite file (default yokus-scores.db) or postgresql://user@host:port/db\n"
         "  --key-file FILE        the master key the players' secrets come from; made when missing\n"
         "                         (default yokus-server.key); every server of one database shares it\n"
         "  --host ADDRESS         address to listen on (default 127.0.0.1)\n"
         "  --port N               port (default 8080; 0 picks a free one)\n"
         "  --workers N            threads that play posted runs again (default: cores - 1, at least 1);\n"
         "                         0 for a server that only takes posts, with workers elsewhere\n"
         "  --http-threads N       threads that answer requests (default 8)\n"
         "  --max-body BYTES       the largest request body (default 1048576)\n"
         "  --max-run-seconds S    the longest run played again (default 1200)\n"
         "  --rate-address R[/B]   requests a second per address, and the burst (default 20/60)\n"
         "  --rate-player R[/B]    signed requests a second per player (default 2/20)\n"
         "  --assets DIR           the game's generated assets (default: YOKUS_ASSET_DIR or assets/ beside\n"
         "                         the program)\n"
         "  --help                 show this text\n";
}

ServerOptionsParse ParseServerOptions(const std::vector<std::string>& args) {
  ServerOptionsParse r;
  ServerConfig& c = r.options.config;
  // hardware_concurrency may return 0 when the count is unknown; less one that is -1, which max
  // raises to 1. Eight cores give 7.
  c.pool.workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
  c.pool.limits.assetDir = ResolveAssetDir();
  auto fail = [&](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    // Moves `i` onto the option's value, so the loop's own step then passes it. False when the
    // option is the last argument.
    auto value = [&] {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    // A missing value and one that WholeNumber refuses both come back empty, so each message below
    // has to cover both cases.
    auto whole = [&](long long lo, long long hi) { return value() ? WholeNumber(v, lo, hi) : std::nullopt; };
    // Help does not end the walk: a bad option after it still gives an error, which RunServer
    // reports before it looks at `help`.
    if (a == "--help" || a == "-h") {
      r.options.help = true;
    } else if (a == "--db") {
      if (!value() || v.empty()) return fail("--db needs a SQLite file or a postgresql:// address");
      c.database = v;
    } else if (a == "--key-file") {
      if (!value() || v.empty()) return fail("--key-file needs a file");
      c.keyFile = v;
    } else if (a == "--host") {
      if (!value() || v.empty()) return fail("--host needs an address");
      c.host = v;
    } else if (a == "--assets") {
      if (!value() || v.empty()) return fail("--assets needs a folder");
      c.pool.limits.assetDir = v;
    } else if (a == "--port") {
      auto n = whole(0, 65535);
      if (!n) return fail("--port needs a port from 0 to 65535");
      c.port = static_cast<int>(*n);
    } else if (a == "--workers") {
      auto n = whole(0, 256);
      if (!n) return fail("--workers needs a number from 0 to 256");
      c.pool.workers = static_cast<int>(*n);
    } else if (a == "--http-threads") {
      auto n = whole(1, 1024);
      if (!n) return fail("--http-threads needs a number from 1 to 1024");
      c.httpThreads = static_cast<int>(*n);
    } else if (a == "--max-body") {
      auto n = whole(1024, 64LL << 20);
      if (!n) return fail("--max-body needs a size from 1024 to 67108864 bytes");
      c.maxBodyBytes = static_cast<size_t>(*n);
    } else if (a == "--max-run-seconds") {
      auto n = whole(1, 24 * 3600);
      if (!n) return fail("--max-run-seconds needs a number of seconds from 1 to 86400");
      c.pool.limits.maxRunSeconds = static_cast<double>(*n);
    } else if (a == "--rate-address") {
      if (!value() || !ParseRate(v, c.addressPerSecond, c.addressBurst))
        return fail("--rate-address needs R or R/B, for example 20/60");
    } else if (a == "--rate-player") {
      if (!value() || !ParseRate(v, c.playerPerSecond, c.playerBurst))
        return fail("--rate-player needs R or R/B, for example 2/20");
    } else {
      return fail("unknown option \"" + a + "\" (see yokus-server --help)");
    }
  }
  return r;
}

}  // namespace yokus::server
