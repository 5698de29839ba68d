#pragma once
// The version of the game's rules and simulation. A recorded run plays back the same only on
// the same version, so the score server ranks runs of its own version alone: raise this with
// every change that can change how a run plays out.
#include <string_view>

namespace yokus {

inline constexpr std::string_view kGameVersion = "1.1.0";

}  // namespace yokus
