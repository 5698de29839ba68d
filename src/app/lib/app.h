#pragma once
#include <functional>

namespace yokus {

class GameSession;

// Where a platform joins in: the browser build copies the save to lasting storage.
struct AppHooks {
  std::function<void()> saved;                     // after a commit that changed the save
  std::function<void(GameSession&)> sessionReady;  // the session, before it first runs
};

// The whole program: parses the command line, opens the save, runs the game.
int RunApp(int argc, char** argv, const AppHooks& hooks = {});

}  // namespace yokus
