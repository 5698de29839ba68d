#pragma once
// The game in a window: events, the UI's pointers and keys, frames at the display's pace.
#include <optional>

namespace yokus {

class GameSession;
class Renderer;

// Runs until the window closes or `frames` have passed.
void RunWindow(GameSession& session, Renderer& renderer, std::optional<int> frames);

}  // namespace yokus
