/*
 * Checks which analytics event a scene sends when it starts. The fixture registers scenes with the
 * services of the menus, the game screen and the loading screen, then loads them in a real Engine
 * while a RecordingAnalytics keeps the events. World and level are read from the engine's store,
 * so a test sets them before LoadScene.
 */
#include "services/analystic.h"

#include <gtest/gtest.h>

#include "fake_services.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "scenes/online_services.h"

namespace yokus {
namespace {

using Event = testing::RecordingAnalytics::Event;

// Both helpers also check the shape of an event: a missing key or a value of the other type throws
// and fails the test.
std::string Text(const Event& e, const char* key) { return std::get<std::string>(e.values.at(key)); }
long long Number(const Event& e, const char* key) { return std::get<long long>(e.values.at(key)); }

class AnalysticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.set_service<Analytics>(&analytics);
    engine.RegisterScene("ilkmenu", [](Engine& e) { AddMenuServices(e); });
    engine.RegisterScene("DunyaSec", [](Engine& e) { AddMenuServices(e); });
    engine.RegisterScene("Level0", [](Engine& e) { AddGameplayServices(e); });
    engine.RegisterScene("Yukleniyor", [](Engine& e) { AddAnalytics(e); });
  }
  // Declared before the engine, so it is destroyed after the engine that holds a pointer to it.
  testing::RecordingAnalytics analytics;
  Engine engine;
};

TEST_F(AnalysticTest, EverySceneStartSendsExactlyOneEventWithBothValues) {
  engine.LoadScene("ilkmenu");
  // Further frames must not send the event again.
  engine.RunFrames(3, 1 / 60.f);
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "Giriş Sayfası");
  EXPECT_EQ(analytics.events[0].values.size(), 2u);
  EXPECT_EQ(Text(analytics.events[0], "levelismi"), "bos");
  EXPECT_EQ(Number(analytics.events[0], "hangilevel"), 1);

  engine.LoadScene("DunyaSec");
  engine.LoadScene("Yukleniyor");
  engine.store()->SetInt(keys::hangidunya, 3);
  // The level is kept under "hangilevel" followed by the world's number, so world 3 is at level 7.
  engine.store()->SetInt("hangilevel3", 7);
  engine.LoadScene("Level0");
  engine.ReloadActiveScene();  // a retry starts the scene again
  ASSERT_EQ(analytics.events.size(), 5u);
  EXPECT_EQ(analytics.events[1].name, "Level Seçme Ekranı");
  EXPECT_EQ(analytics.events[2].name, "bos");
  for (int i : {3, 4}) {
    EXPECT_EQ(analytics.events[i].name, "OyunEkranı");
    EXPECT_EQ(Text(analytics.events[i], "levelismi"), "Kargo");
    EXPECT_EQ(Number(analytics.events[i], "hangilevel"), 7);
  }
}

TEST_F(AnalysticTest, TheGameScreenOfTheRampWorldSendsTheEmptyEvent) {
  engine.store()->SetInt(keys::hangidunya, 2);
  // The stored level 4 must not show up: this world sends "bos" with level 1.
  engine.store()->SetInt("hangilevel2", 4);
  engine.LoadScene("Level0");
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "bos");
  EXPECT_EQ(Text(analytics.events[0], "levelismi"), "bos");
  EXPECT_EQ(Number(analytics.events[0], "hangilevel"), 1);
}

TEST_F(AnalysticTest, WithoutAServiceNothingIsSent) {
  // Takes back the service set in SetUp. The recorder itself lives on, so its empty list shows
  // that nothing reached it.
  engine.set_service<Analytics>(nullptr);
  engine.LoadScene("ilkmenu");
  engine.RunFrames(2, 1 / 60.f);
  EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
}  // namespace yokus
