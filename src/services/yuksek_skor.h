#pragma once
// The leaderboard component on "_LeaderBoard": signs the player in when the main menu
// opens, posts best scores for the score panel, opens the service's board screens, and
// brings the game's sound back after those screens.
#include <string_view>

#include "game/score_posting.h"

namespace yokus {

class GameService;

// What opening the main menu does to the game service: activates it and signs the player
// in unless signed in already. A level started straight from the command line does it too.
void ActivateAndSignIn(GameService& service);

class YuksekSkor : public ScorePoster {
 public:
  // The application is in the background or has lost focus.
  bool isPaused = false;

  // Signs in unless already signed in.
  void baglan();
  // Reports `skor` to the board `skorid`; the result is not used.
  void skoryolla(long long skor, std::string_view skorid) override;
  // The service's screen of every board.
  void skortablosugoster();
  // The board of the world being played (4, 5 or 6); nothing for other worlds.
  void skortablosugosteralt();

  static constexpr std::string_view kLoginFailed = "Login failed for some reason";

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override { isPaused = paused; }
  void OnApplicationFocus(bool focused) override { isPaused = !focused; }

 private:
  GameService* client() const;
};

}  // namespace yokus
