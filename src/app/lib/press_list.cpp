#include "app/lib/press_list.h"

#include <sstream>

#include "app/lib/game_session.h"
#include "platform/core/ui.h"

namespace yokus {

PressList ParsePressList(const std::string& text) {
  PressList list;
  std::stringstream all(text);
  std::string piece;
  int index = 0;
  while (std::getline(all, piece, ',')) {
    ++index;
    size_t a = piece.find_first_not_of(" \t"), b = piece.find_last_not_of(" \t");
    std::string name = a == std::string::npos ? "" : piece.substr(a, b - a + 1);
    if (name.empty()) {
      list.names.clear();
      list.error = "entry " + std::to_string(index) + " is empty (write button names separated by commas)";
      return list;
    }
    list.names.push_back(name);
  }
  if (list.names.empty()) list.error = "the list names no button";
  return list;
}

static bool Shown(Engine& engine, const std::string& name) {
  for (SceneObject* o : engine.FindAllNamed(name))
    if (auto* b = o->GetComponent<UiButton>(); b && b->CanReceive())
      if (auto* r = o->GetComponent<UiRect>(); !r || r->AnimatedAlpha() > 0.5f) return true;
  return false;
}

std::string RunPresses(GameSession& session, const PressList& presses, float timeoutSeconds) {
  Engine& engine = session.engine();
  int limit = static_cast<int>(timeoutSeconds / GameSession::kFrameSeconds);
  for (const std::string& name : presses.names) {
    int waited = 0;
    while (!Shown(engine, name)) {
      if (waited++ >= limit)
        return "no button \"" + name + "\" was shown within " + std::to_string(static_cast<int>(timeoutSeconds)) +
               " s (scene " + engine.activeSceneName() + ")";
      session.RunFrames(1);
    }
    ClickButton(engine, name);
    session.RunFrames(1);
  }
  return {};
}

}  // namespace yokus
