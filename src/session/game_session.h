#pragma once
// One running game: the engine with its store, assets, sound and input, and the scenes.
// The program, the headless tools and the tests drive the game through it.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/own_level.h"
#include "platform/core/engine.h"
#include "play/replay_theater.h"
#include "replay/drive_script.h"
#include "replay/replay_format.h"

namespace yokus {

class Analytics;
class AudioSystem;
class GameService;
class GhostShelf;
class Input;
class LanguageTables;
class LinkOpener;
class LevelShelf;
class LocalOnlineServices;
class ReplayPlayer;
class ReplayRecorder;
class Store;

// What the game adds to a session from above it (the editor's judge, the score server's
// boards): owned by the session, told after every frame in the order added.
class SessionPart {
 public:
  virtual ~SessionPart() = default;
  virtual void AfterFrame() {}
};

struct SessionConfig {
  bool headless = true;
  uint64_t seed = 1;
  std::optional<std::filesystem::path> storeFile;  // in memory when unset
  std::filesystem::path assetDir;
  // Runs after each commit that wrote changed values to the save (a browser copies them to
  // lasting storage then).
  std::function<void()> saved;
};

struct CarState {
  bool exists = false;
  float x = 0, y = 0, speed = 0;
  std::string state = "running";  // "won", "failed" or "running"
};

class GameSession : public ReplayTheater {
 public:
  explicit GameSession(const SessionConfig& config);
  ~GameSession() override;

  Engine& engine() { return *engine_; }
  Store& store() { return *store_; }
  Input& input() { return *input_; }
  // The boards and usage events of this machine, beside the store file.
  LocalOnlineServices& localServices() { return *services_; }
  // Keeps `part` for the session's lifetime.
  void AddPart(std::unique_ptr<SessionPart> part);
  // What opening the store had to say (empty when all was well).
  const std::string& storeNotice() const { return storeNotice_; }

  // Writes what the world select writes and opens the gameplay scene.
  void OpenLevel(int world, int level);
  // Opens the gameplay scene on a level the player made.
  void OpenOwnLevel(const OwnLevel& level);
  void LoadScene(const std::string& name) { engine_->LoadScene(name); }
  // Holds the on-screen pedals as a player would.
  void HoldPedals(Pedal pedal);
  void RunSeconds(float seconds);
  void RunFrames(int frames);
  // One frame of the game. While a run is watched, its recording sets the frame's length
  // and input instead; the back key then skips to the run's end.
  void Frame(float realSeconds);
  // The UI's share of each frame's input step (the window's pointers); left out while a
  // run is watched.
  void SetUiInputHook(std::function<void()> hook) { uiInputHook_ = std::move(hook); }
  CarState Car();
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Every level run is recorded as it is played. The run now played (up to its last whole
  // frame, with where the car stands), else the one last watched.
  std::optional<Replay> LastRun();
  // Bytes the heap holds for the run now played's records: its recording and its ghost track,
  // which grow as it lasts (the ghost up to its twenty minutes), and the earlier run's ghost
  // it races.
  size_t RunRecordBytes();
  // Watches `run` from its start, beginning with the next frame: the scene is rebuilt from
  // the run's saved values and seed, and nothing it does reaches the save or the services.
  void Watch(Replay run);
  // Plays the rest of the watched run at once, unpainted and silent.
  void SkipToEndOfWatch();
  // Why the watched run could not be played to its end (empty when it could).
  const std::string& watchError() const { return watchError_; }

  bool CanWatchLastRun() override;
  void WatchLastRun() override;
  bool Watching() const override;

 private:
  void CommitStore();
  void OnSceneLoad(const std::string& scene);
  void StartWatch();
  void RestoreAfterWatch();
  void WatchedFrame();
  void EndWatch();  // the watched run played to its end, or could not go on

  std::unique_ptr<Store> store_;
  std::string storeNotice_;
  std::string unsavedReason_;  // the save failure last logged
  std::function<void()> saved_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<LanguageTables> languages_;  // the language file, read once per language
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<LocalOnlineServices> services_;  // leaderboards and usage events, beside the store file
  std::vector<std::unique_ptr<SessionPart>> parts_;
  std::unique_ptr<GhostShelf> ghosts_;  // the best runs, in "ghosts" beside the store file
  std::unique_ptr<LevelShelf> levels_;  // the player's levels, in "levels" beside the store file
  std::unique_ptr<Engine> engine_;
  Pedal held_ = Pedal::None;

  std::function<void()> uiInputHook_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<ReplayPlayer> player_;
  std::optional<Replay> pendingWatch_;  // starts before the next frame
  std::optional<Replay> watched_;       // the run being or last watched
  std::optional<uint64_t> watchSeed_;   // for the watched run's scene, built next
  std::unique_ptr<Store> watchStore_;
  GameService* hiddenGames_ = nullptr;  // the services, away while a run is watched
  Analytics* hiddenAnalytics_ = nullptr;
  bool leftWatch_ = false;  // the watched run left its scene
  std::string watchError_;
};

}  // namespace yokus
