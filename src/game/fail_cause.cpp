#include "game/fail_cause.h"

namespace yokus {

std::string_view FailCauseKey(FailCause cause) {
  switch (cause) {
    case FailCause::HeadHit: return "failed_neden_kafa";
    case FailCause::WheelOff: return "failed_neden_teker";
    case FailCause::Stuck: return "failed_neden_takildi";
    case FailCause::Fell: return "failed_neden_dustu";
    case FailCause::GoodsLost: return "failed_neden_malzeme";
    case FailCause::NeverLoaded: return "failed_neden_doldurulmadi";
    case FailCause::LivesOut: return "failed_neden_can";
    case FailCause::Unknown: break;
  }
  return {};
}

FailCause GroundWatchdogCause(bool wheelLost, float speed) {
  if (wheelLost) return FailCause::WheelOff;
  // Hanging on a box edge or wedged across a gap, the car stands still with nothing below its
  // middle; a car leaving the road keeps falling.
  constexpr float kStandingSpeed = 1;
  return speed < kStandingSpeed ? FailCause::Stuck : FailCause::Fell;
}

}  // namespace yokus
