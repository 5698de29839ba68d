/*
 * Turns a comma-separated list of pedal steps into a DriveScript, checking each step before it is
 * added. The first bad step ends the parse with an error and no steps, so a caller never gets half
 * a script.
 */
#include "replay/drive_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/quoted_input.h"

namespace yokus {

namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

DriveScript ParseDriveScript(const std::string& text) {
  DriveScript script;
  std::stringstream all(text);
  std::string piece;
  int index = 0;
  // getline yields no piece after a final comma, so "gas 12," is one step, while "gas 12,,none 6"
  // fails at step 2.
  while (std::getline(all, piece, ',')) {
    ++index;
    std::string step = Trim(piece);
    auto fail = [&](const std::string& why) {
      script.steps.clear();
      script.error = "step " + std::to_string(index) + " " + QuoteInput(step) + ": " + why;
      return script;
    };
    std::istringstream words(step);
    std::string pedal, seconds, extra;
    words >> pedal >> seconds >> extra;
    if (pedal.empty()) return fail("empty step (write PEDAL SECONDS, e.g. gas 12)");
    Pedal p;
    if (pedal == "gas") p = Pedal::Gas;
    else if (pedal == "brake") p = Pedal::Brake;
    else if (pedal == "both") p = Pedal::Both;
    else if (pedal == "none") p = Pedal::None;
    else return fail("the pedal must be gas, brake, both or none");
    float s = 0;
    // The number has to use up the whole word: "12s" stops before the s and is refused. The
    // isfinite test catches "nan", which would pass both range comparisons.
    auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), s);
    if (seconds.empty() || ec != std::errc() || end != seconds.data() + seconds.size() || !std::isfinite(s) || s < 0 ||
        s > 86400)
      return fail("the seconds must be a number from 0 to 86400");
    if (!extra.empty()) return fail("unexpected " + QuoteInput(extra) + " after the seconds");
    script.steps.push_back({p, s});
  }
  if (script.steps.empty() && script.error.empty()) script.error = "the script has no steps";
  return script;
}

}  // namespace yokus
