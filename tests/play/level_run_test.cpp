// The play controller as the level's objects see it: a lost life shows on the HUD, and the
// last one ends the run once, however many hits follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"

namespace yokus {
namespace {

struct LifeCase {
  const char* what;
  int world;
  int lives;
  int hits;
  int livesAfter;
  YolCiz::Outcome outcome;
  FailCause cause;
  int wins;  // counted towards the rating prompt, once per won run
};

TEST(LevelRunTest, LosingTheLastLifeEndsTheRunOnce) {
  const LifeCase cases[] = {
      {"a life to spare", 5, 2, 1, 1, YolCiz::Outcome::Running, FailCause::Unknown, 0},
      {"the last life fails the falling-goods world", 5, 1, 1, 0, YolCiz::Outcome::Failed, FailCause::LivesOut, 0},
      {"hits after the end change nothing", 5, 2, 5, 0, YolCiz::Outcome::Failed, FailCause::LivesOut, 0},
      {"the arena's last life ends it as a completed game", 4, 1, 1, 0, YolCiz::Outcome::Won, FailCause::LivesOut, 1},
      {"the arena ends once", 4, 3, 6, 0, YolCiz::Outcome::Won, FailCause::LivesOut, 1},
  };
  for (const LifeCase& c : cases) {
    Engine e;
    e.store()->SetInt(keys::hangidunya, c.world);
    SceneObject* hud = e.CreateObject("CanTXT");
    hud->AddComponent<UiText>();
    auto* y = e.CreateObject(kYolCiz)->AddComponent<YolCiz>();
    y->set_enabled(false);  // no start-up: the case sets the lives
    for (int i = 1; i < c.lives; ++i) y->GainLife();
    bool goesOn = true;
    int answeredOn = 0;
    for (int i = 0; i < c.hits; ++i) answeredOn += (goesOn = y->LoseLife());
    EXPECT_EQ(answeredOn, std::min(c.hits, c.lives - 1)) << c.what;
    EXPECT_EQ(goesOn, c.outcome == YolCiz::Outcome::Running) << c.what;
    EXPECT_EQ(y->lives(), c.livesAfter) << c.what;
    EXPECT_EQ(hud->GetComponent<UiText>()->text, std::to_string(c.livesAfter)) << c.what;
    EXPECT_EQ(y->outcome(), c.outcome) << c.what;
    EXPECT_EQ(y->failCause(), c.cause) << c.what;
    EXPECT_EQ(e.store()->GetInt(keys::OylamaIcinSay, 0), c.wins) << c.what;
  }
}

}  // namespace
}  // namespace yokus
