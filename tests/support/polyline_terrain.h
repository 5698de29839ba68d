#pragma once
// A test road for the autopilot's look-ahead: straight pieces between points.
#include <memory>
#include <vector>

#include "bot/road_view.h"

namespace yokus::testing {

// Ground made of straight pieces between the given points; nothing outside them.
inline Terrain Polyline(std::vector<Vec2> points) {
  auto lines = std::make_shared<SolidLines>();
  for (size_t i = 0; i + 1 < points.size(); ++i) lines->Add(points[i], points[i + 1]);
  return {[lines](float x, float ceiling, float) { return lines->HighestAtOrBelow(x, ceiling); },
          [lines](Vec2 low, Vec2 high, float) { return lines->AnyInBox(low, high); },
          {}};
}

}  // namespace yokus::testing
