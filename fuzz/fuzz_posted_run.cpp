// The score server's check of a posted run on arbitrary replay texts: every text gets a
// verdict (ranked only with the score claimed, else one of the stable reasons), whatever it
// asks the game to play.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "game/game_version.h"
#include "server/lib/run_verifier.h"
#include "services/gpgs_ids.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_posted_run: %s\n%s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace yokus::server;
  static const std::set<std::string> reasons = {reason::kVersion, reason::kUnreadable, reason::kOtherLevel,
                                                reason::kTooLong, reason::kUnplayable, reason::kNotEnded,
                                                reason::kResult,  reason::kScore};
  RunClaim claim{std::string(yokus::BoardOfWorld(5)), 0, std::string(yokus::kGameVersion),
                 std::string(reinterpret_cast<const char*>(data), size)};
  // Short runs only, so that one input stays well inside the fuzzer's time per input.
  VerifyLimits limits{YOKUS_BINARY_DIR "/assets", 20};
  Verdict v = VerifyRun(claim, limits);
  if (v.ranked && v.score != claim.score) Fail("ranked with a score other than the claim", claim.replay);
  if (!v.ranked && !reasons.count(ReasonCode(v.reason))) Fail("a rejection without a known reason", v.reason);
  return 0;
}
