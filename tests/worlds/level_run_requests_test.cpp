// The worlds' objects reach the run only through LevelRun: a stand-in run records what they
// ask and answers whether the run goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/level_run.h"
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/physics/colliders.h"
#include "platform/store/store.h"
#include "scenes/cargo_objects.h"
#include "scenes/wheel_templates.h"
#include "worlds/esya_sil.h"

namespace yokus {
namespace {

// Being both a Component and a LevelRun, it can sit on a scene object and still be the run that
// FindLevelRun returns. The requests that a test looks at are counted; the cargo and drop queries
// answer 0.
struct FakeRun : Component, LevelRun {
  bool goesOn = true;  // the answer to a lost life
  int livesLost = 0, livesGained = 0, goodsLost = 0, wins = 0, fails = 0;
  // The comma counts the loss first and then returns goesOn, so the loss that ends the run is
  // counted too.
  bool LoseLife() override { return ++livesLost, goesOn; }
  void GainLife() override { ++livesGained; }
  void AddPoint() override {}
  void RefreshHud() override {}
  void ShowPlusOne(Vec3) override {}
  void ShowStars() override {}
  int GoodsToLoad() const override { return 0; }
  int GoodsType() const override { return 0; }
  void GoodLoaded() override {}
  void LoseCargo() override { ++goodsLost; }
  int DropsCounted() const override { return 0; }
  void CountDrop() override {}
  void Win() override { ++wins; }
  void Fail(FailCause) override { ++fails; }
};

// One drop and what it must leave behind after a second: the exact number of lives taken and
// given, and whether an object with the item's name still exists.
struct RequestCase {
  const char* what;
  int world;
  const char* item;  // dropped onto the driver's head
  bool goesOn;
  int livesLost, livesGained;
  bool itemStays;
};

TEST(LevelRunRequests, WhatLandsOnTheHeadAsksTheRunForALifeAndNothingElse) {
  const RequestCase cases[] = {
      {"a box in the falling-goods world", 5, "Dusenler/kutu", true, 1, 0, false},
      {"the box that ends the run", 5, "Dusenler/kutu", false, 1, 0, false},
      {"a heart in the falling-goods world", 5, "Dusenler/can5level", true, 0, 1, true},
      {"a wheel in the arena", 4, "Prefabs/teker4", true, 1, 0, false},
      {"the arena's last wheel stays where it hit", 4, "Prefabs/teker4", false, 1, 0, true},
  };
  // A new engine for each case keeps the counts, stored world and leftover items of one case out
  // of the next.
  for (const RequestCase& c : cases) {
    Engine e;
    e.set_resources(std::make_unique<Resources>(std::string(YOKUS_BINARY_DIR) + "/assets"));
    e.store()->SetInt(keys::hangidunya, c.world);
    RegisterCargoTemplates(e);
    RegisterWheelGameTemplates(e);
    auto* run = e.CreateObject(kYolCiz)->AddComponent<FakeRun>();
    run->goesOn = c.goesOn;
    SceneObject* head = e.CreateObject("Kafa");
    head->set_position({10, 5, 0});
    head->AddComponent<BoxCollider2D>(Vec2{1, 0.4f});
    // The item starts at the head's x and two units above it, so its fall ends on the head.
    SceneObject* item = e.Instantiate(c.item, {10, 7, 0});
    ASSERT_TRUE(item) << c.what;
    if (c.world == 5) item->AddComponent<EsyaSil>();  // as the dropper makes it an item
    // Copied now because the item may be destroyed during the run, after which its pointer must
    // not be read.
    std::string name = item->name();
    e.RunFrames(60, 1.0f / 60);
    EXPECT_EQ(FindLevelRun(e), run) << c.what;
    EXPECT_EQ(run->livesLost, c.livesLost) << c.what;
    EXPECT_EQ(run->livesGained, c.livesGained) << c.what;
    // None of these counters can go below zero, so a sum of 0 proves that each is 0.
    EXPECT_EQ(run->wins + run->fails + run->goodsLost, 0) << c.what << ": the run decides its own end";
    EXPECT_EQ(e.FindAllNamed(name).size(), c.itemStays ? 1u : 0u) << c.what;
  }
}

}  // namespace
}  // namespace yokus
