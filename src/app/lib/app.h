#pragma once

namespace yokus {

// The whole program: parses the command line, opens the save, runs the game.
int RunApp(int argc, char** argv);

}  // namespace yokus
