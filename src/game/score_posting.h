#pragma once
// What the score panel asks of the leaderboard component on "_LeaderBoard".
#include <string_view>

#include "platform/core/component.h"

namespace yokus {

class ScorePoster : public Component {
 public:
  virtual void skoryolla(long long skor, std::string_view skorid) = 0;
};

}  // namespace yokus
