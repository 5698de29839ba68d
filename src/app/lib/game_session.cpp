/*
 * Builds one game around an Engine and steps it at a fixed frame time. The constructor makes the
 * store, sound, input and link opener, lends them to the engine as plain pointers, and registers
 * the scenes last. From then on RunFrames drives everything, and a hook at the end of each frame
 * commits the store. Callers open a level first, then alternate between holding pedals, running
 * frames and reading the car's state.
 */
#include "app/lib/game_session.h"

#include "app/lib/system_links.h"
#include "platform/audio/audio_system.h"
#include "platform/core/link_opener.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/ui.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "play/store_keys.h"
#include "play/yol_ciz.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "vehicle/car_controller.h"

namespace yokus {

GameSession::GameSession(const SessionConfig& config) {
  store_ = config.storeFile ? Store::Open(*config.storeFile, &storeNotice_) : Store::InMemory();
  std::string audioNotice;
  audio_ = AudioSystem::Create(config.headless, &audioNotice);
  if (!audioNotice.empty()) Log(audioNotice);
  input_ = std::make_unique<Input>();
  Engine::Config ec;
  ec.headless = config.headless;
  ec.seed = config.seed;
  engine_ = std::make_unique<Engine>(ec);
  // The engine gets bare pointers here and below while the session keeps ownership, so the store,
  // sound, input and links have to outlive it.
  engine_->set_store(store_.get());
  engine_->set_resources(std::make_unique<Resources>(config.assetDir));
  engine_->set_service<AudioSystem>(audio_.get());
  engine_->set_service<Input>(input_.get());
  // Headless runs never leave the game for a browser.
  if (config.headless) links_ = std::make_unique<RecordingLinkOpener>();
  else links_ = std::make_unique<SystemLinkOpener>();
  engine_->set_service<LinkOpener>(links_.get());
  engine_->AddEndOfFrameHook([this] { CommitStore(); });
  services_ = std::make_unique<LocalOnlineServices>(
      *engine_, config.storeFile ? std::optional(config.storeFile->parent_path()) : std::nullopt);
  RegisterScenes(*engine_);
}

GameSession::~GameSession() {
  // The engine goes first, while all it points to still exists; the commit after it also catches
  // values written during its teardown.
  engine_.reset();
  if (store_) CommitStore();
}

// A store that cannot save (a full disk) fails on every frame: say why once, and again only
// when the reason changes or after saving has worked in between.
void GameSession::CommitStore() {
  if (store_->Commit()) {
    unsavedReason_.clear();
  } else if (store_->LastError() != unsavedReason_) {
    unsavedReason_ = store_->LastError();
    Log(unsavedReason_);
  }
}

// The store is written before the scene is loaded, so the scene finds the choice already there.
// The level has a key of its own for each world.
void GameSession::OpenLevel(int world, int level) {
  store_->SetInt(keys::hangidunya, world);
  store_->SetInt(keys::Formed(keys::hangilevel, world), level);
  store_->SetString(keys::Anasayfami, keys::hayir);
  engine_->LoadScene(kSceneLevel);
}

// Sends only the difference from held_: going from Gas to Both presses BrakeButton alone, and
// going from Gas to Brake releases GasButton before it presses BrakeButton. Asking for the same
// pedal again sends nothing.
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

// Ends early once the engine wants to quit; a count of zero or less runs nothing.
void GameSession::RunFrames(int frames) {
  for (int i = 0; i < frames && !engine_->quitRequested(); ++i) {
    input_->BeginFrame();
    engine_->Frame(kFrameSeconds);
  }
}

// The half rounds to the nearest frame. 1/60 is not exact in a float, so 5 seconds may divide to
// just under 300, which the cast alone would cut to 299.
void GameSession::RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }

// With no car body, exists stays false and the numbers stay 0. A level that is neither won nor
// failed, or has no YolCiz, reads as "running".
CarState GameSession::Car() {
  CarState s;
  if (SceneObject* body = PlayerBody(*engine_)) {
    s.exists = true;
    s.x = body->position().x;
    s.y = body->position().y;
    if (auto* cc = body->GetComponent<CarController>()) s.speed = cc->speed;
  }
  if (YolCiz* y = FindYolCiz(*engine_)) {
    if (y->outcome == YolCiz::Outcome::Won) s.state = "won";
    if (y->outcome == YolCiz::Outcome::Failed) s.state = "failed";
  }
  return s;
}

}  // namespace yokus
