/*
 * Clicks UI buttons by name, one after another, as a player going through menus would. The text is
 * first split into names; each name then waits, frame by frame, until a button so called can be
 * pressed, is clicked, and gets one more frame. The first name that does not appear in time ends
 * the run with a message listing what could have been pressed instead.
 */
#include "app/lib/press_list.h"

#include <algorithm>
#include <sstream>

#include "platform/core/quoted_input.h"
#include "platform/ui/ui.h"
#include "session/game_session.h"

namespace yokus {

// Blanks and tabs around a name are dropped, those inside it are kept. An empty entry empties the
// whole list, so a list with an error has no names to press: "A,,B" fails at entry 2. A single
// comma at the end adds no entry, because getline finds nothing after it.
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

// A button a player could press now: able to take a click and not faded out.
static bool Pressable(SceneObject& o) {
  auto* b = o.GetComponent<UiButton>();
  if (!b || !b->CanReceive()) return false;
  auto* r = o.GetComponent<UiRect>();
  return !r || r->AnimatedAlpha() > 0.5f;
}

// Several objects may share a name; one that can be pressed is enough.
static bool Shown(Engine& engine, const std::string& name) {
  for (SceneObject* o : engine.FindAllNamed(name))
    if (Pressable(*o)) return true;
  return false;
}

// The names of the buttons shown now, each once, in the scene's order: what a mistyped name
// could have meant.
static std::string ShownButtonNames(Engine& engine) {
  std::vector<std::string> names;
  for (UiButton* button : engine.FindComponents<UiButton>()) {
    const std::string& name = button->gameObject().name();
    if (Pressable(button->gameObject()) && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  }
  if (names.empty()) return "no button was shown";
  std::string list = "the buttons shown were ";
  for (std::size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + names[i];
  return list;
}

// Returns empty text when all were clicked. The timeout starts afresh for each name.
std::string RunPresses(GameSession& session, const PressList& presses, float timeoutSeconds) {
  Engine& engine = session.engine();
  int limit = static_cast<int>(timeoutSeconds / GameSession::kFrameSeconds);
  for (const std::string& name : presses.names) {
    int waited = 0;
    while (!Shown(engine, name)) {
      // Counts tries rather than frames run, so the wait also ends when the game has asked to quit
      // and RunFrames no longer advances.
      if (waited++ >= limit)
        return "no button " + QuoteInput(name) + " was shown within " +
               std::to_string(static_cast<int>(timeoutSeconds)) + " s (scene " + engine.activeSceneName() + "); " +
               ShownButtonNames(engine);
      session.RunFrames(1);
    }
    ClickButton(engine, name);
    session.RunFrames(1);
  }
  return {};
}

}  // namespace yokus
