/*
 * Counts what a running scene holds, reads the process's memory use from the system, and formats
 * both as rows of a fixed-width table.
 */
#include "session/scene_census.h"

#include <box2d/box2d.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace yokus {

SceneCensus TakeCensus(Engine& engine) {
  SceneCensus c;
  // Destroyed objects may still be in the list, so they are left out.
  for (const auto& o : engine.objects())
    if (!o->destroyed()) ++c.objects;
  b2World& world = PhysicsOf(engine).world();
  c.bodies = static_cast<size_t>(world.GetBodyCount());
  c.joints = static_cast<size_t>(world.GetJointCount());
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++c.fixtures;
  return c;
}

size_t ResidentKilobytes() {
  // The second field of statm is the resident set, in pages.
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  // Pages to kilobytes: 25600 pages of 4096 bytes make 102400.
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

size_t HeapInUseKilobytes() {
#ifdef __GLIBC__
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the arenas and counted apart in hblkhd, so both are added.
  return (heap.uordblks + heap.hblkhd) / 1024;
#else
  return 0;
#endif
}

std::string SoakTableHeader() {
  return "minute  objects  bodies  fixtures  joints  resident kB  heap kB  record kB  ms/frame";
}

std::string SoakTableRow(int minute, const SceneCensus& c, const SoakMemory& m, double frameMilliseconds) {
  char buf[160];
  // Each width matches its heading in SoakTableHeader, such as 11 for "resident kB"; change them
  // together.
  std::snprintf(buf, sizeof buf, "%6d  %7zu  %6zu  %8zu  %6zu  %11zu  %7zu  %9zu  %8.3f", minute, c.objects, c.bodies,
                c.fixtures, c.joints, m.residentKb, m.heapKb, m.recordKb, frameMilliseconds);
  return buf;
}

}  // namespace yokus
