#pragma once
// What one long run holds at a moment: scene objects, physics bodies, fixtures and joints,
// and the memory the process keeps resident. A soak compares these minute by minute.
#include <cstddef>
#include <string>

namespace yokus {

class Engine;

struct SceneCensus {
  size_t objects = 0, bodies = 0, fixtures = 0, joints = 0;
};
SceneCensus TakeCensus(Engine& engine);

// Resident memory of this process in kilobytes (0 where the system does not say).
size_t ResidentKilobytes();

// " 12   8   9   2  50 312 kB  0.412 ms": one minute of a soak, under SoakTableHeader().
std::string SoakTableHeader();
std::string SoakTableRow(int minute, const SceneCensus& census, size_t residentKb, double frameMilliseconds);

}  // namespace yokus
