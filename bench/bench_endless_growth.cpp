// The endless worlds must not grow while a player drives: 30 simulated minutes of worlds 5
// and 6 with gas held (runs restarted when they end), counting scene objects, physics bodies
// and the process's memory at each minute. Run by `make bench`; prints a small table.
#include <box2d/box2d.h>

#include <cstdio>
#include <fstream>

#include "platform/physics/physics_world.h"
#include "play/yol_ciz.h"
#include "session/game_session.h"

namespace {

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

void Drive(int world) {
  yokus::SessionConfig config;
  config.assetDir = std::string(YOKUS_BINARY_DIR) + "/assets";
  yokus::GameSession session(config);
  session.OpenLevel(world, 1);
  session.HoldPedals(yokus::Pedal::Gas);
  int restarts = 0;
  for (int minute = 1; minute <= 30; ++minute) {
    for (int second = 0; second < 60; ++second) {
      session.RunSeconds(1);
      if (yokus::YolCiz* y = yokus::FindYolCiz(session.engine()))
        while (y->lives() < 99) y->GainLife();  // lives without end
      if (session.Car().state != "running") {
        session.OpenLevel(world, 1);
        session.RunFrames(1);
        session.HoldPedals(yokus::Pedal::None);
        session.HoldPedals(yokus::Pedal::Gas);
        ++restarts;
      }
    }
    if (minute == 1 || minute % 5 == 0)
      std::printf("world %d minute %2d: %5zu objects, %4d bodies, %6ld kB resident, %d restarts\n", world, minute,
                  session.engine().objects().size(), PhysicsOf(session.engine()).world().GetBodyCount(),
                  ResidentKilobytes(), restarts);
  }
}

}  // namespace

int main() {
  Drive(5);
  Drive(6);
  return 0;
}
