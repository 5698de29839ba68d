// Objects of the falling-goods world: head hits cost lives, hearts give them, the car body
// bursts an object on its second knock; the dropper paces its drops.
#include <gtest/gtest.h>

#include "worlds/esya_sil.h"
#include "worlds/item_scene.h"
#include "worlds/level5_parca_dus.h"
#include "worlds/teker_oyunu.h"

namespace yokus {
namespace {

using testing::ItemScene;

// Drops a world-5 object as the dropper does: a copy with the item behaviour added.
SceneObject* Drop(ItemScene& s, const char* path, Vec2 at) {
  // A copy's name need not match its path: "Dusenler/kutu" is counted as "kutubuyuk(Clone)". The
  // behaviour is added without looking for one already there.
  SceneObject* o = s.engine.Instantiate(path, {at.x, at.y, 0});
  o->AddComponent<EsyaSil>()->sound = "Muzik/tekerartibir";
  return o;
}

// Lifts a resting object clear of what it lies on, so that it lands on it again.
void DropAgain(ItemScene& s, SceneObject* o, Vec2 at) {
  // Moving the object away ends the old contact, so that the next landing counts as a new one. Its
  // speed is cleared to make it fall from rest, and the second that follows is long enough for the
  // landing.
  o->set_position({at.x, at.y, 0});
  o->GetComponent<Rigidbody2D>()->set_velocity({0, 0});
  s.Run(1);
}

TEST(FallingObjects, AHeartOnTheHeadGivesALifeEachTimeItLandsThere) {
  ItemScene s(5);
  s.CarPart("Kafa", {10, 5});
  SceneObject* heart = Drop(s, "Dusenler/can5level", {10, 7});
  s.Run(1);
  // A run here starts with one life, so the first landing makes two.
  EXPECT_EQ(s.y->lives(), 2);
  EXPECT_EQ(s.Count("can5level(Clone)"), 1u) << "the heart stays";
  DropAgain(s, heart, {10, 7});
  EXPECT_EQ(s.y->lives(), 3);
  EXPECT_FALSE(s.DizzyStars());
}

TEST(FallingObjects, AHeadHitCostsALifeAndTheLastOneEndsTheRun) {
  ItemScene s(5);
  // Raises the lives to two, so that the first hit can be survived and the second brings them to 0
  // and fails the run.
  s.y->GainLife();
  s.CarPart("Kafa", {10, 5});
  Drop(s, "Dusenler/kutu", {10, 7});
  s.Run(1);
  EXPECT_EQ(s.y->lives(), 1);
  EXPECT_EQ(s.Count("kutubuyuk(Clone)"), 0u) << "what hit the head is gone";
  EXPECT_TRUE(s.DizzyStars());
  EXPECT_EQ(s.y->outcome(), YolCiz::Outcome::Running);
  Drop(s, "Dusenler/teker", {10, 7});
  s.Run(1);
  EXPECT_EQ(s.y->lives(), 0);
  EXPECT_EQ(s.y->outcome(), YolCiz::Outcome::Failed);
}

TEST(FallingObjects, AGrazeOfTheCarBodyLeavesItTheSecondKnockBurstsIt) {
  ItemScene s(5);
  s.CarPart("Collider", {10, 5});
  SceneObject* wheel = Drop(s, "Dusenler/teker", {10, 7});
  s.Run(1);
  ASSERT_EQ(s.Count("teker(Clone)"), 1u);
  // silmesay counts the knocks on the car body. The first one changes nothing else.
  EXPECT_EQ(wheel->GetComponent<EsyaSil>()->silmesay, 1);
  wheel->set_position({10, 7, 0});
  wheel->GetComponent<Rigidbody2D>()->set_velocity({0, 0});
  // It falls about a unit and a half: the second knock comes within half a second.
  float knockedAt = -1;
  // Stepping by single frames finds the second knock to within a frame, which the checks of the
  // 0.3 s delay below depend on. knockedAt stays -1 if no knock comes in 60 frames.
  for (int frame = 0; frame < 60 && knockedAt < 0; ++frame) {
    s.Run(1.0f / 60);
    if (wheel->GetComponent<EsyaSil>()->silmesay == 2) knockedAt = frame;
  }
  ASSERT_GE(knockedAt, 0);
  s.Run(0.2f);
  EXPECT_EQ(s.Count("teker(Clone)"), 1u) << "the burst waits 0.3 s";
  EXPECT_EQ(s.Count("TekerPatlama(Clone)"), 0u);
  // 12 frames and now 9 more make 0.35 s since the knock, just past the delay.
  s.Run(0.15f);
  EXPECT_EQ(s.Count("teker(Clone)"), 0u);
  EXPECT_EQ(s.Count("TekerPatlama(Clone)"), 1u);
  s.Run(1.5f);
  EXPECT_EQ(s.Count("TekerPatlama(Clone)"), 0u) << "the burst removes itself once played";
  // Knocks on the body cost no life; the head is what counts.
  EXPECT_EQ(s.y->lives(), 1);
}

// Three landings, one more than a wheel survives. The second is followed by well over 0.3 s, so a
// delayed burst would have shown by the end.
TEST(FallingObjects, HeartsIgnoreTheCarBody) {
  ItemScene s(5);
  s.CarPart("Collider", {10, 5});
  SceneObject* heart = Drop(s, "Dusenler/can5level", {10, 7});
  s.Run(1);
  DropAgain(s, heart, {10, 7});
  DropAgain(s, heart, {10, 7});
  EXPECT_EQ(s.Count("can5level(Clone)"), 1u);
  EXPECT_EQ(s.y->lives(), 1);
}

TEST(FallingObjects, TheRoadDoesNothingToThemInWorldFive) {
  ItemScene s(5);
  // All five goods are needed, so one wrongly counted as lost would fail the run. In the cargo
  // world the same landing removes the good.
  s.y->LoadCargo(5, 0, 5);
  Drop(s, "Dusenler/karpuz", {10, 3});
  s.Run(1.5f);
  EXPECT_EQ(s.Count("karpuzbuyuk(Clone)"), 1u);
  EXPECT_EQ(s.y->goodsOnBoard(), 5);
  EXPECT_EQ(s.y->outcome(), YolCiz::Outcome::Running);
}

// `drops` is the number of copies made during the run, while countedAfter includes countedBefore.
// The two part ways from 200 on: three drops, and the count still 200.
struct DropperCase {
  int countedBefore;
  float seconds;
  int drops;
  int countedAfter;
};

TEST(Level5ParcaDus, AskedEveryFrameItDropsOncePerInterval) {
  // 2 s waits at the start; 0.4 s from 70 on; 2 s again from 150; 0.4 s and no more
  // counting from 200.
  const DropperCase cases[] = {{0, 3.0f, 2, 2}, {70, 1.0f, 3, 73}, {150, 3.0f, 2, 152}, {200, 1.0f, 3, 200}};
  // The first call drops at once and later ones wait out the interval. From 70, one second has
  // drops at about 0, 0.4 and 0.8 s, giving 3 and a count of 73; from 0, three seconds have drops
  // at about 0 and 2 s.
  for (const DropperCase& c : cases) {
    ItemScene s(5);
    for (int i = 0; i < c.countedBefore; ++i) s.y->CountDrop();
    SceneObject* holder = s.engine.CreateObject("_Level5ParcaDus");
    holder->set_position({20, 40, 0});
    auto* dropper = holder->AddComponent<Level5ParcaDus>();
    // A single entry leaves no choice of what falls, so counting one name finds all the drops.
    dropper->malzemeler = {"Dusenler/teker"};
    for (int frame = 0; frame < c.seconds * 60; ++frame) {
      dropper->Olustur();
      s.Run(1.0f / 60);
    }
    EXPECT_EQ(s.Count("teker(Clone)"), static_cast<size_t>(c.drops)) << c.countedBefore;
    EXPECT_EQ(s.y->DropsCounted(), c.countedAfter) << c.countedBefore;
    // dnesne trails the count by one, as it holds the number counted before the latest drop: 1
    // after two drops from zero. At 200 the count stands still and this relation ends.
    if (c.countedBefore < 200) {
      EXPECT_EQ(dropper->dnesne, c.countedAfter - 1) << c.countedBefore;
    }
    for (SceneObject* o : s.engine.FindAllNamed("teker(Clone)")) {
      auto* item = o->GetComponent<EsyaSil>();
      ASSERT_NE(item, nullptr) << "the dropper makes each drop an item";
      EXPECT_EQ(item->sound, "Muzik/tekerartibir");
    }
  }
}

// The dropper switches off the wheel's own TekerSil and adds an EsyaSil, so the copy follows this
// world's rules even if its template was built for the arena.
TEST(Level5ParcaDus, AnArenaWheelDroppedHereDoesNotScore) {
  ItemScene s(5);
  s.engine.RegisterTemplate("Test/arenawheel", [](Engine& e) {
    SceneObject* o = e.CreateObject("teker1");
    o->AddComponent<TekerSil>();
    return o;
  });
  auto* dropper = s.engine.CreateObject("_Level5ParcaDus")->AddComponent<Level5ParcaDus>();
  dropper->malzemeler = {"Test/arenawheel"};
  dropper->Olustur();
  SceneObject* wheel = s.engine.FindAllNamed("teker1(Clone)").at(0);
  EXPECT_FALSE(wheel->GetComponent<TekerSil>()->enabled());
  EXPECT_NE(wheel->GetComponent<EsyaSil>(), nullptr);
}

// An item that brings its own EsyaSil keeps it, sound included. A second one would handle each
// contact twice.
TEST(Level5ParcaDus, DropsAtItsOwnPlaceAndKeepsAnItemItAlreadyHas) {
  ItemScene s(5);
  s.engine.RegisterTemplate("Test/own", [](Engine& e) {
    SceneObject* o = e.CreateObject("own");
    o->AddComponent<EsyaSil>()->sound = "Muzik/alma";
    return o;
  });
  SceneObject* holder = s.engine.CreateObject("_Level5ParcaDus");
  holder->set_position({20, 40, 0});
  auto* dropper = holder->AddComponent<Level5ParcaDus>();
  dropper->malzemeler = {"Test/own"};
  dropper->Olustur();
  ASSERT_EQ(s.Count("own(Clone)"), 1u);
  SceneObject* own = s.engine.FindAllNamed("own(Clone)")[0];
  EXPECT_EQ(own->position(), (Vec3{20, 40, 0}));
  ASSERT_EQ(own->GetComponents<EsyaSil>().size(), 1u);
  EXPECT_EQ(own->GetComponent<EsyaSil>()->sound, "Muzik/alma");
  // Set as soon as the drop is made, which is why Olustur can be called on each frame without a
  // drop every time.
  EXPECT_TRUE(dropper->bekle);
}

}  // namespace
}  // namespace yokus
