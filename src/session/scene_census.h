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

// One minute of a soak, under SoakTableHeader(): the census, resident memory, the part of it
// the run keeps as its own record (`recordKb`), and the frame's cost.
std::string SoakTableHeader();
std::string SoakTableRow(int minute, const SceneCensus& census, size_t residentKb, size_t recordKb,
                         double frameMilliseconds);

}  // namespace yokus
