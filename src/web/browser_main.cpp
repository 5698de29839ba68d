// The browser build's entry. The page mounts the lasting save folder before this runs
// (web/saves.js); each change to the save, with the run that made it, is copied back to it.
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/lib/app.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "replay/replay_file.h"
#include "session/game_session.h"

namespace {

constexpr const char* kSaveFolder = "/saves";  // the page mounts IndexedDB here
yokus::GameSession* session = nullptr;

// A level won writes its unlock and best score: the run that did it is kept beside them as a
// replay, "replays/last-run.txt", and everything goes to IndexedDB.
void CopySavesToBrowser() {
  if (session && !session->Watching()) {
    if (std::optional<yokus::Replay> run = session->LastRun()) {
      const std::filesystem::path folder = std::filesystem::path(kSaveFolder) / "replays";
      std::error_code ec;
      std::filesystem::create_directories(folder, ec);
      if (std::string error = yokus::WriteReplayFile(folder / "last-run.txt", *run); !error.empty())
        yokus::Log("cannot keep the last run: " + error);
    }
  }
  EM_ASM({ Module.yokusFlushSaves(); });
}

}  // namespace

// What the browser tests ask the running game (the page's script calls these).
// The active scene's name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* yokus_scene() {
  static std::string name;
  name = session ? session->engine().activeSceneName() : "";
  return name.c_str();
}

// Where the shown button of that name is: "x y w h pressed" in canvas pixels, or "".
extern "C" EMSCRIPTEN_KEEPALIVE const char* yokus_button(const char* name) {
  static std::string answer;
  answer.clear();
  if (!session) return "";
  for (yokus::SceneObject* o : session->engine().FindAllNamed(name)) {
    auto* button = o->GetComponent<yokus::UiButton>();
    auto* rect = o->GetComponent<yokus::UiRect>();
    if (!button || !rect || !button->CanReceive() || rect->AnimatedAlpha() <= 0.5f) continue;
    const yokus::PixelBox box = rect->ScreenBox();
    answer = std::to_string(box.x) + " " + std::to_string(box.y) + " " + std::to_string(box.w) + " " +
             std::to_string(box.h) + " " + (button->pressed() ? "1" : "0");
    break;
  }
  return answer.c_str();
}

int main(int argc, char** argv) {
  setenv("YOKUS_DATA_DIR", kSaveFolder, 1);
  setenv("SDL_VIDEODRIVER", "emscripten", 0);  // the page's canvas is the display
  yokus::AppHooks hooks;
  hooks.saved = CopySavesToBrowser;
  hooks.sessionReady = [](yokus::GameSession& s) { session = &s; };
  int status = yokus::RunApp(argc, argv, hooks);
  // A run given on the page's address (the autopilot, --press) ends here, not in a window.
  session = nullptr;
  EM_ASM({ Module.yokusFlushSaves(); });
  return status;
}
