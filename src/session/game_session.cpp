/*
 * Joins the engine to its store, sound, input, links, shelves and recorder, and drives it one
 * frame at a time. In ordinary play the recorder brackets each engine frame; while a run is
 * watched, a player sets the frame's length and input instead. OnSceneLoad ties the two together:
 * it gives a watched scene its recorded seed, and otherwise starts a new recording for a level
 * scene. A watch swaps in a temporary store and takes the services away, and RestoreAfterWatch
 * must run before that store goes, since the engine works through plain pointers.
 */
#include "session/game_session.h"

#include "frontend/language_tables.h"
#include "game/object_names.h"
#include "game/own_level.h"
#include "game/store_keys.h"
#include "level/level_description.h"
#include "level/player_levels.h"
#include "platform/audio/audio_system.h"
#include "platform/core/link_opener.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/services/analytics.h"
#include "platform/services/game_service.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/ghost_car.h"
#include "play/yol_ciz.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "session/saved_progress.h"
#include "session/system_links.h"
#include "vehicle/car_controller.h"

namespace yokus {

GameSession::GameSession(const SessionConfig& config) : saved_(config.saved) {
  store_ = config.storeFile ? Store::Open(*config.storeFile, &storeNotice_) : Store::InMemory();
  const std::string progressNotice = GuardProgress(*store_);
  // Both notices can be present; they then share one line, joined by "; ".
  if (!progressNotice.empty()) storeNotice_ += (storeNotice_.empty() ? "" : "; ") + progressNotice;
  std::string audioNotice;
  audio_ = AudioSystem::Create(config.headless, &audioNotice);
  if (!audioNotice.empty()) Log(audioNotice);
  input_ = std::make_unique<Input>();
  Engine::Config ec;
  ec.headless = config.headless;
  ec.seed = config.seed;
  engine_ = std::make_unique<Engine>(ec);
  engine_->set_store(store_.get());
  engine_->set_resources(std::make_unique<Resources>(config.assetDir));
  engine_->set_service<AudioSystem>(audio_.get());
  engine_->set_service<Input>(input_.get());
  languages_ = std::make_unique<LanguageTables>();
  engine_->set_service<LanguageTables>(languages_.get());
  // Headless runs never leave the game for a browser.
  if (config.headless) links_ = std::make_unique<RecordingLinkOpener>();
  else links_ = std::make_unique<SystemLinkOpener>();
  engine_->set_service<LinkOpener>(links_.get());
  engine_->AddEndOfFrameHook([this] { CommitStore(); });
  services_ = std::make_unique<LocalOnlineServices>(
      *engine_, config.storeFile ? std::optional(config.storeFile->parent_path()) : std::nullopt);
  // Without a store file this stays empty, and the shelves get the empty path itself. Appending to
  // it would name a relative "ghosts" or "levels" folder in the working directory.
  const std::filesystem::path dataDir = config.storeFile ? config.storeFile->parent_path() : std::filesystem::path();
  ghosts_ = std::make_unique<GhostShelf>(dataDir.empty() ? dataDir : dataDir / "ghosts", kGhostMaxBytes);
  engine_->set_service<GhostShelf>(ghosts_.get());
  levels_ = std::make_unique<LevelShelf>(dataDir.empty() ? dataDir : dataDir / "levels", kMaxDescriptionBytes);
  engine_->set_service<LevelShelf>(levels_.get());
  RegisterScenes(*engine_);
  recorder_ = std::make_unique<ReplayRecorder>(*engine_);
  engine_->set_service<ButtonJournal>(recorder_.get());
  engine_->set_service<ReplayTheater>(this);
  engine_->AddSceneLoadHook([this](const std::string& scene) { OnSceneLoad(scene); });
  // While a player exists its recorded events take the place of the UI hook, so the window's
  // pointers cannot disturb the run.
  engine_->SetInputHook([this] {
    if (player_) player_->DeliverInFrameEvents();
    else if (uiInputHook_) uiInputHook_();
  });
}

// The order matters: the player refers to the engine, and a watch still open needs the engine
// alive to get its own store back. The final commit follows the engine's end, so it includes
// whatever was written to the store until then.
GameSession::~GameSession() {
  player_.reset();
  if (watchStore_) RestoreAfterWatch();
  engine_.reset();
  saved_ = {};  // the last commit comes after the session: its owner copies it on
  if (store_) CommitStore();
}

// A store that cannot save (a full disk) fails on every frame: say why once, and again only
// when the reason changes or after saving has worked in between.
void GameSession::CommitStore() {
  // Asked before Commit, since a successful commit leaves nothing uncommitted to ask about. This
  // is the player's own store even while the engine runs on watchStore_, so a watched run's writes
  // are not committed.
  const bool changed = store_->HasUncommittedChanges();
  if (store_->Commit()) {
    unsavedReason_.clear();
    if (changed && saved_) saved_();
  } else if (store_->LastError() != unsavedReason_) {
    unsavedReason_ = store_->LastError();
    Log(unsavedReason_);
  }
}

// The level is stored under a key formed with the world, so each world keeps its own last choice.
// An own level chosen earlier is forgotten before the scene loads.
void GameSession::OpenLevel(int world, int level) {
  store_->SetInt(keys::hangidunya, world);
  store_->SetInt(keys::Formed(keys::hangilevel, world), level);
  store_->SetString(keys::Anasayfami, keys::hayir);
  ForgetOwnLevel(*store_);
  engine_->LoadScene(kSceneLevel);
}

void GameSession::OpenOwnLevel(const OwnLevel& level) {
  ChooseOwnLevel(*store_, level);
  engine_->LoadScene(kSceneLevel);
}

// Sends only the difference from the pedals already held, releases first. Going from Gas to Both
// presses just the brake; going from Gas to Brake releases the gas, then presses the brake.
void GameSession::HoldPedals(Pedal pedal) {
  bool gas = pedal == Pedal::Gas || pedal == Pedal::Both;
  bool brake = pedal == Pedal::Brake || pedal == Pedal::Both;
  bool heldGas = held_ == Pedal::Gas || held_ == Pedal::Both;
  bool heldBrake = held_ == Pedal::Brake || held_ == Pedal::Both;
  if (heldGas && !gas) ReleaseButton(*engine_, "GasButton");
  if (heldBrake && !brake) ReleaseButton(*engine_, "BrakeButton");
  if (gas && !heldGas) PressButton(*engine_, "GasButton");
  if (brake && !heldBrake) PressButton(*engine_, "BrakeButton");
  held_ = pedal;
}

void GameSession::RunFrames(int frames) {
  for (int i = 0; i < frames && !engine_->quitRequested(); ++i) {
    input_->BeginFrame();
    Frame(kFrameSeconds);
  }
}

void GameSession::Frame(float realSeconds) {
  // A watch starts here, between frames, and not inside the scene that asked for it. StartWatch
  // may also end it at once, and then the ordinary branch below plays this frame.
  if (pendingWatch_) StartWatch();
  if (player_) {
    if (input_->BackPressed()) SkipToEndOfWatch();
    else WatchedFrame();
  } else {
    recorder_->FrameStarting(realSeconds, input_->GetAxis(kHorizontalAxis), input_->BackHeld());
    engine_->Frame(realSeconds);
    recorder_->FrameEnded();
  }
  for (auto& part : parts_) part->AfterFrame();
}

void GameSession::AddPart(std::unique_ptr<SessionPart> part) { parts_.push_back(std::move(part)); }

// Every level scene starts from a seed of its own, so its run can be rebuilt from the seed,
// the saved values and the inputs alone.
void GameSession::OnSceneLoad(const std::string& scene) {
  // Set by StartWatch just for the load it asks for. Returning here keeps the watched scene from
  // being recorded as a new run.
  if (watchSeed_) {
    engine_->random().Seed(*watchSeed_);
    watchSeed_.reset();
    return;
  }
  // A load without a watch seed means the watched run is moving to another scene. The player's
  // save goes back first, so a recording begun below copies its rows. The player itself is still
  // in the middle of a frame, so WatchedFrame drops it afterwards.
  if (player_) {
    RestoreAfterWatch();
    leftWatch_ = true;
  }
  if (scene != kSceneLevel) {
    recorder_->Stop();
    return;
  }
  uint64_t seed = engine_->random().NextSeed();
  engine_->random().Seed(seed);
  recorder_->Begin(scene, seed, store_->Rows());
  // From here LastRun answers with the new recording, so the run watched before is let go.
  watched_.reset();
}

// While a run is watched the recorder is stopped, so this gives the watched run. A live recording
// is copied, and gets a result only if the car's body exists.
std::optional<Replay> GameSession::LastRun() {
  if (!recorder_->recording()) return watched_;
  Replay run = recorder_->run();
  CarState car = Car();
  if (car.exists) run.result = ReplayResult{car.x, car.y, car.state};
  return run;
}

size_t GameSession::RunRecordBytes() {
  size_t bytes = 0;
  // The buttons' names are short enough to sit inside their steps.
  if (recorder_->recording()) bytes += recorder_->run().steps.capacity() * sizeof(ReplayStep);
  if (SceneObject* holder = engine_->Find(kHayalet))
    if (const auto* ghost = holder->GetComponent<GhostCar>()) bytes += ghost->TrackBytes();
  return bytes;
}

// Only queues the run; a second call before the next frame replaces the first.
void GameSession::Watch(Replay run) {
  watchError_.clear();
  pendingWatch_ = std::move(run);
}

void GameSession::StartWatch() {
  Replay run = std::move(*pendingWatch_);
  pendingWatch_.reset();
  player_.reset();
  // Starting a watch during another must not save the services again: they are already null, and
  // the real ones would be lost.
  if (!watchStore_) {
    hiddenGames_ = engine_->service<GameService>();
    hiddenAnalytics_ = engine_->service<Analytics>();
  }
  watchStore_ = Store::InMemory();
  for (const StoreRow& row : run.store) {
    if (auto* i = std::get_if<int>(&row.value)) watchStore_->SetInt(row.key, *i);
    if (auto* f = std::get_if<float>(&row.value)) watchStore_->SetFloat(row.key, *f);
    if (auto* t = std::get_if<std::string>(&row.value)) watchStore_->SetString(row.key, *t);
  }
  engine_->set_store(watchStore_.get());
  engine_->set_service<GameService>(nullptr);
  engine_->set_service<Analytics>(nullptr);
  recorder_->Stop();
  held_ = Pedal::None;  // the pedals held go with the scene
  watched_ = run;
  // Must be set before LoadScene, whose hook uses it up. The copy in watched_ is likewise taken
  // before the run moves into the player.
  watchSeed_ = run.seed;
  leftWatch_ = false;
  engine_->LoadScene(run.scene);
  player_ = std::make_unique<ReplayPlayer>(*engine_, *input_, std::move(run));
  // A run with nothing to play, or one that cannot start, ends here.
  if (player_->finished()) EndWatch();
}

void GameSession::WatchedFrame() {
  engine_->Frame(player_->PrepareFrame());
  // OnSceneLoad has already restored the save and services, so the player is dropped without
  // FrameDone or EndWatch.
  if (leftWatch_) {
    player_.reset();
    return;
  }
  player_->FrameDone();
  if (player_->finished()) EndWatch();
}

void GameSession::EndWatch() {
  // Copied before the player that holds it is destroyed.
  watchError_ = player_->error();
  player_.reset();
  RestoreAfterWatch();
}

// Every remaining frame is still simulated, so the scene ends as if it had been watched. The loop
// stops when WatchedFrame drops the player or the game quits; painting and volume come back either
// way.
void GameSession::SkipToEndOfWatch() {
  std::function<void()> paint = engine_->renderHook();
  engine_->SetRenderHook({});
  float volume = audio_->MasterVolume();
  audio_->SetMasterVolume(0);
  while (player_ && !engine_->quitRequested()) WatchedFrame();
  audio_->SetMasterVolume(volume);
  engine_->SetRenderHook(std::move(paint));
}

// The scene goes on from where the run ended, now on the player's own save.
void GameSession::RestoreAfterWatch() {
  // The engine must be pointed at the player's store before watchStore_ is freed.
  engine_->set_store(store_.get());
  engine_->set_service<GameService>(hiddenGames_);
  engine_->set_service<Analytics>(hiddenAnalytics_);
  watchStore_.reset();
}

// Offered only while the run's own scene is still active and at least one frame was recorded.
bool GameSession::CanWatchLastRun() {
  std::optional<Replay> run = LastRun();
  return run && run->scene == engine_->activeSceneName() && ReplayFrameCount(*run) > 0;
}

void GameSession::WatchLastRun() {
  if (std::optional<Replay> run = LastRun()) Watch(std::move(*run));
}

bool GameSession::Watching() const { return player_ || pendingWatch_; }

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives none.
// Cutting off instead could lose a frame when the division falls just short.
void GameSession::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

CarState GameSession::Car() {
  CarState s;
  if (SceneObject* body = PlayerBody(*engine_)) {
    s.exists = true;
    s.x = body->position().x;
    s.y = body->position().y;
    if (auto* cc = body->GetComponent<CarController>()) s.speed = cc->speed;
  }
  // Read apart from the body, so a run can be won or failed with no car left; without a YolCiz the
  // state stays "running".
  if (YolCiz* y = FindYolCiz(*engine_)) {
    if (y->outcome() == YolCiz::Outcome::Won) s.state = "won";
    if (y->outcome() == YolCiz::Outcome::Failed) s.state = "failed";
  }
  return s;
}

}  // namespace yokus
