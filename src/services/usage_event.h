#pragma once
// The usage event a scene sends when it starts: which screen, and on the game screen which
// world and level.
#include <string>
#include <string_view>

namespace yokus {

class Store;

struct UsageEvent {
  std::string name = "bos";
  std::string levelismi = "bos";  // the world's name
  int hangilevel = 1;             // the level within that world
};

// The world's name in usage events; empty for worlds without one (2, the menus, the editor).
std::string_view WorldNameForEvents(int world);

// The event of the scene `scene` with the choice the store holds.
UsageEvent UsageEventFor(std::string_view scene, const Store& store);

}  // namespace yokus
