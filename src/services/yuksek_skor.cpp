#include "services/yuksek_skor.h"

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/game_service.h"
#include "platform/store/store.h"
#include "services/gpgs_ids.h"

namespace yokus {

namespace {

void SignIn(GameService& service) {
  if (service.IsAuthenticated()) return;
  service.Authenticate([](bool success) {
    if (!success) Log(YuksekSkor::kLoginFailed);
  });
}

}  // namespace

void ActivateAndSignIn(GameService& service) {
  service.Activate();
  SignIn(service);
}

GameService* YuksekSkor::client() const { return engine().service<GameService>(); }

void YuksekSkor::Awake() {
  // The client is set up once, by the main menu; it stays active for the rest of the run.
  if (engine().activeSceneName() != kSceneMainMenu) return;
  if (GameService* service = client()) ActivateAndSignIn(*service);
}

void YuksekSkor::baglan() {
  if (GameService* service = client()) SignIn(*service);
}

void YuksekSkor::skoryolla(long long skor, std::string_view skorid) {
  // A failed report is not retried: the best stays stored and goes again after the next run.
  if (GameService* service = client()) service->ReportScore(skor, skorid, {});
}

void YuksekSkor::skortablosugoster() {
  if (GameService* service = client()) service->ShowLeaderboards();
}

void YuksekSkor::skortablosugosteralt() {
  std::string_view board = BoardOfWorld(engine().store()->GetInt(keys::hangidunya, 0));
  if (board.empty()) return;
  if (GameService* service = client()) service->ShowLeaderboard(board);
}

void YuksekSkor::Update() {
  // The service's full-screen pages may leave the sound paused or silent behind them.
  if (isPaused) return;
  if (auto* audio = engine().service<AudioSystem>()) {
    audio->SetMasterVolume(1);
    audio->SetPaused(false);
  }
}

}  // namespace yokus
