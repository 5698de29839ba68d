#pragma once
// Scores and distances as the HUD shows them: groups of three digits from the right,
// separated by one blank, trimmed; 0 shows as an empty text.
#include <string>

namespace yokus {

std::string FormatScore(long long value);

}  // namespace yokus
