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
// Kilobytes the heap has handed out and not had back (0 where the C library does not say):
// what the game holds, without the freed pages the allocator may keep resident.
size_t HeapInUseKilobytes();

struct SoakMemory {
  size_t residentKb = 0, heapKb = 0, recordKb = 0;  // `recordKb`: the run's records, in the heap
};

// One minute of a soak, under SoakTableHeader(): the census, the memory and the frame's cost.
std::string SoakTableHeader();
std::string SoakTableRow(int minute, const SceneCensus& census, const SoakMemory& memory, double frameMilliseconds);

}  // namespace yokus
