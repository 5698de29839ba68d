#pragma once
// A picture of the game without a window: frames played and painted offscreen, the last kept.
#include <string>

namespace yokus {

class GameSession;
class Renderer;

// Renders `frames` frames at the fixed frame time and writes the last one as a PNG.
bool RunScreenshot(GameSession& session, Renderer& renderer, int frames, const std::string& file);

}  // namespace yokus
