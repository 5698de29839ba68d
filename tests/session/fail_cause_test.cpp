// The failure panel's cause line: each way of failing a level, through the real car and
// monitors, names its cause in the panel's language.
#include "game/fail_cause.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/store_keys.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

// Stores the language before the level opens, so that code which reads it while building the level
// already finds it. StartLevel leaves no room for that step.
std::unique_ptr<GameSession> StartIn(const char* language, int world) {
  auto s = std::make_unique<GameSession>(testing::HeadlessConfig());
  s->store().SetString(keys::Ayarlar_Dil, language);
  s->OpenLevel(world, 1);
  return s;
}

// The body's parent, whose children are the body and the wheels. The helpers below move these
// children one by one and leave the root where it is.
SceneObject& CarRoot(GameSession& s) { return *PlayerBody(s.engine())->parent(); }

// Moves every part of the car by `by`.
void Shift(GameSession& s, Vec2 by) {
  for (SceneObject* part : CarRoot(s).children()) {
    Vec3 p = part->position();
    part->set_position({p.x + by.x, p.y + by.y, p.z});
  }
}

// Turns the whole car upside down about its body, `lift` units higher.
void TurnOver(GameSession& s, float lift) {
  // Read once before the loop, because the body is itself one of the parts and moves by `lift`
  // during it.
  Vec3 c = PlayerBody(s.engine())->position();
  for (SceneObject* part : CarRoot(s).children()) {
    Vec3 p = part->position();
    // Mirrors each part through the body's centre, which equals a half turn. With the body at (10,
    // 5) and lift 1.5, a wheel at (11, 4.5) goes to (9, 7), above the body; adding 180 to its own
    // rotation completes the turn.
    part->set_position({2 * c.x - p.x, 2 * c.y - p.y + lift, p.z});
    part->set_rotation(part->rotation() + 180);
  }
}

// Returns the cause text of the given panel. A hidden panel or a missing line gives a text in
// brackets instead, so a failed comparison tells which of the two went wrong.
std::string CauseLine(GameSession& s, const char* panel) {
  SceneObject* shade = s.engine().FindIncludingInactive(panel);
  if (!shade || !shade->activeInHierarchy()) return "(" + std::string(panel) + " not shown)";
  SceneObject* line = shade->FindDescendant("NedenText");
  return line ? line->GetComponent<UiText>()->text : "(no NedenText)";
}

struct Case {
  const char* name;
  int world;
  // Brings the failure about in a level that has run for one second. Most rows only disturb the
  // car or hold a pedal and leave it to the game to find the cause.
  std::function<void(GameSession&)> fail;
  FailCause cause;
  const char* panel;
  const char* turkish;
};

const Case kCases[] = {
    {"head on the road", 0, [](GameSession& s) { TurnOver(s, 1.5f); }, FailCause::HeadHit, "LevelFailed",
     "Sürücü başını çarptı."},
    {"front wheel under the road", 0,
     [](GameSession& s) {
       // Only this wheel is pushed down; the body stays on the road, so the cause can't be taken
       // for a fall.
       SceneObject* wheel = s.engine().Find("Wheel_1");
       Vec3 p = wheel->position();
       wheel->set_position({p.x, p.y - 4, p.z});
     },
     FailCause::WheelOff, "LevelFailed", "Bir teker koptu."},
    {"driven off the end of the world", 0,
     [](GameSession& s) {
       // Far past the end of the road the whole car falls freely, and the growing drop is what
       // sets this case apart from the next one that is shifted equally far.
       Shift(s, {5000, 0});
     },
     FailCause::Fell, "LevelFailed", "Araç yoldan düştü."},
    {"held still over nothing", 1,
     [](GameSession& s) {
       Shift(s, {5000, 0});
       // A static body is not moved by gravity. The car has no road under it but loses no height
       // either, which makes the cause Stuck rather than Fell.
       PlayerBody(s.engine())->GetComponent<Rigidbody2D>()->set_bodyType(BodyType::Static);
     },
     FailCause::Stuck, "LevelFailed", "Araç takılıp kaldı, altında yol yok."},
    {"cargo driven off without filling", 3, [](GameSession& s) { s.HoldPedals(Pedal::Gas); }, FailCause::NeverLoaded,
     "LevelFailed", "Konteyner hiç doldurulmadı."},
    {"the arena's last life", 4, [](GameSession& s) { FindYolCiz(s.engine())->levelbittigetir(); }, FailCause::LivesOut,
     "LevelSonsuz", "Canların bitti."},
};

TEST(FailCauseLine, EachWayOfFailingNamesItsCause) {
  for (const Case& c : kCases) {
    auto s = StartIn("Turkish", c.world);
    s->RunSeconds(1);
    c.fail(*s);
    YolCiz* y = FindYolCiz(s->engine());
    // Polls for up to 12 seconds, since the causes take different times: the watchdog waits about
    // three seconds without ground, and the unfilled cargo car must first drive off. The half
    // second after it gives the panel time to appear.
    for (int i = 0; i < 120 && !y->stopped(); ++i) s->RunSeconds(0.1f);
    s->RunSeconds(0.5f);
    EXPECT_EQ(y->failCause(), c.cause) << c.name;
    EXPECT_EQ(CauseLine(*s, c.panel), c.turkish) << c.name;
  }
}

TEST(FailCauseLine, SpeaksThePlayersLanguage) {
  auto s = StartIn("English", 0);
  s->RunSeconds(1);
  // The same accident as the table's first row, so the language is the only difference in the
  // expected line.
  TurnOver(*s, 1.5f);
  s->RunSeconds(3);
  EXPECT_EQ(CauseLine(*s, "LevelFailed"), "The driver's head hit something hard.");
}

TEST(FailCauseLine, TheFirstCauseToldStays) {
  auto s = StartIn("Turkish", 0);
  s->RunSeconds(1);
  YolCiz* y = FindYolCiz(s->engine());
  y->levelfailedgetir(FailCause::HeadHit);
  // Comes with no frame in between, so the cause must be fixed by the first call itself and not
  // when the panel is drawn.
  y->levelfailedgetir(FailCause::Fell);
  s->RunSeconds(0.5f);
  EXPECT_EQ(CauseLine(*s, "LevelFailed"), "Sürücü başını çarptı.");
}

TEST(GroundWatchdogCause, TellsALostWheelAStandingCarAndAFallingOne) {
  // A lost wheel decides the cause whatever the second value is, 0 or 30. Without one, 0.2 counts
  // as standing and 12 as falling; the exact limit between them is left open here.
  EXPECT_EQ(GroundWatchdogCause(true, 0), FailCause::WheelOff);
  EXPECT_EQ(GroundWatchdogCause(true, 30), FailCause::WheelOff);
  EXPECT_EQ(GroundWatchdogCause(false, 0.2f), FailCause::Stuck);
  EXPECT_EQ(GroundWatchdogCause(false, 12), FailCause::Fell);
}

}  // namespace
}  // namespace yokus
