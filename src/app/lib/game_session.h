#pragma once
// One running game: the engine with its store, assets, sound and input, and the scenes.
// The program, the headless tools and the tests drive the game through it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/lib/drive_script.h"
#include "platform/core/engine.h"

namespace yokus {

class AudioSystem;
class Input;
class LinkOpener;
class LocalOnlineServices;
class Store;

struct SessionConfig {
  bool headless = true;
  uint64_t seed = 1;
  std::optional<std::filesystem::path> storeFile;  // in memory when unset
  std::filesystem::path assetDir;
};

struct CarState {
  bool exists = false;
  float x = 0, y = 0, speed = 0;
  std::string state = "running";  // "won", "failed" or "running"
};

class GameSession {
 public:
  explicit GameSession(const SessionConfig& config);
  ~GameSession();

  Engine& engine() { return *engine_; }
  Store& store() { return *store_; }
  Input& input() { return *input_; }
  // What opening the store had to say (empty when all was well).
  const std::string& storeNotice() const { return storeNotice_; }

  // Writes what the world select writes and opens the gameplay scene.
  void OpenLevel(int world, int level);
  void LoadScene(const std::string& name) { engine_->LoadScene(name); }
  // Holds the on-screen pedals as a player would.
  void HoldPedals(Pedal pedal);
  void RunSeconds(float seconds);
  void RunFrames(int frames);
  CarState Car();
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  void CommitStore();

  std::unique_ptr<Store> store_;
  std::string storeNotice_;
  std::string unsavedReason_;  // the save failure last logged
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<LocalOnlineServices> services_;  // leaderboards and usage events, beside the store file
  std::unique_ptr<Engine> engine_;
  Pedal held_ = Pedal::None;
};

}  // namespace yokus
