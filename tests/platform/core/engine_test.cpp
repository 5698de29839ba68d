/*
 * Exercises the engine's rules for callbacks, object lifetime, transforms, templates, scenes and
 * random numbers. Many tests attach a Recorder, which appends each callback to a log owned by the
 * test, then drive the engine with Frame or RunFrames and compare the log. Destroying objects or
 * loading scenes from inside a callback waits for the frame to finish, while the same calls
 * between frames have taken effect when they return; several tests depend on that difference.
 */
#include "platform/core/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yokus {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes id and callback name to a log it does not own, so the order of entries shows the order of
// calls, also between components sharing a log.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string id;
  Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Awake() override { log->push_back(id + ".Awake"); }
  void OnEnable() override { log->push_back(id + ".OnEnable"); }
  void OnDisable() override { log->push_back(id + ".OnDisable"); }
  void Start() override { log->push_back(id + ".Start"); }
  void FixedUpdate() override { log->push_back(id + ".FixedUpdate"); }
  void Update() override { log->push_back(id + ".Update"); }
  void LateUpdate() override { log->push_back(id + ".LateUpdate"); }
  void OnDestroy() override { log->push_back(id + ".OnDestroy"); }
};

TEST(EngineFrame, CallbacksRunInFrameOrder) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  auto* o = engine.CreateObject("A");
  o->AddComponent<Recorder>(&log, "a");
  // Adding a component to an active object wakes and enables it at once; Start waits for the first
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  log.clear();
  engine.Frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(EngineFrame, CatchesUpAtMostAFewFixedSteps) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  engine.CreateObject("A")->AddComponent<Recorder>(&log, "a");
  engine.Frame(1.0f);  // a very slow frame
  long steps = std::count(log.begin(), log.end(), "a.FixedUpdate");
  // One second holds more fixed steps than a frame may run, so the count stops exactly at the
  // configured limit.
  EXPECT_EQ(steps, engine.config().maxStepsPerFrame);
  log.clear();
  engine.Frame(kFrame);
  // The time beyond the limit must be dropped. If it were carried over, this normal frame would
  // again run many steps to catch up.
  EXPECT_LE(std::count(log.begin(), log.end(), "a.FixedUpdate"), 2);
}

TEST(EngineFrame, TimeScaleZeroStopsFixedStepsButNotFrames) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  engine.CreateObject("A")->AddComponent<Recorder>(&log, "a");
  engine.time().timeScale = 0;
  engine.RunFrames(5, kFrame);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 5);
}

// Destroys a parent from inside another component's Update and follows the child, which must get
// its OnDestroy by the end of that frame and no callback afterwards.
TEST(EngineObjects, DestroyIsDeferredAndSilencesTheObject) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  auto* parent = engine.CreateObject("P");
  auto* child = engine.CreateObject("C", parent);
  child->AddComponent<Recorder>(&log, "c");
  struct Killer : Component {
    SceneObject* victim;
    explicit Killer(SceneObject* v) : victim(v) {}
    void Update() override {
      if (victim) engine().Destroy(victim);
      // Cleared so that a later Update does not pass on a pointer to an object already gone.
      victim = nullptr;
    }
  };
  engine.CreateObject("K")->AddComponent<Killer>(parent);
  engine.Frame(kFrame);  // Start; the killer runs after c's Update in creation order
  EXPECT_EQ(engine.FindIncludingInactive("C"), nullptr);
  EXPECT_EQ(engine.FindIncludingInactive("P"), nullptr);
  EXPECT_EQ(log.back(), "c.OnDestroy");
  log.clear();
  engine.Frame(kFrame);
  EXPECT_TRUE(log.empty());
}

TEST(EngineObjects, FindSkipsInactiveButFindIncludingInactiveDoesNot) {
  Engine engine;
  auto* panel = engine.CreateObject("Panel");
  auto* button = engine.CreateObject("Button", panel);
  button->set_tag("Player");
  panel->SetActive(false);
  // The button itself was never switched off; an inactive parent is enough to hide it from Find
  // and FindWithTag.
  EXPECT_EQ(engine.Find("Button"), nullptr);
  EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
  EXPECT_EQ(engine.FindIncludingInactive("Button"), button);
  EXPECT_EQ(panel->FindChild("Button"), button);
  panel->SetActive(true);
  EXPECT_EQ(engine.Find("Button"), button);
  EXPECT_EQ(engine.FindWithTag("Player"), button);
}

// A component added under an inactive parent gets Awake and OnEnable together when the parent is
// first switched on, so code must not count on Awake having run when AddComponent returns.
TEST(EngineObjects, ActivationDeliversEnableAndDisable) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  auto* root = engine.CreateObject("R");
  root->SetActive(false);
  auto* child = engine.CreateObject("C", root);
  child->AddComponent<Recorder>(&log, "c");
  EXPECT_TRUE(log.empty());  // not awake while its parent is off
  root->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  root->SetActive(false);
  EXPECT_EQ(log.back(), "c.OnDisable");
}

TEST(EngineObjects, TransformFollowsParentScaleAndRotation) {
  Engine engine;
  auto* parent = engine.CreateObject("P");
  parent->set_position({10, 5, 0});
  parent->set_localScale({3, 3, 1});
  parent->set_rotation(90);
  auto* child = engine.CreateObject("C", parent);
  child->set_localPosition({1, 0, 0});
  Vec3 p = child->position();
  // The local offset (1, 0) is scaled to (3, 0), turned by 90 degrees to (0, 3) and moved by (10,
  // 5) to (10, 8).
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 8, 1e-4);
  // Setting a world position has to undo the parent's move, turn and scale to find the local one;
  // reading it back checks the round trip.
  child->set_position({0, 0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-4);
  EXPECT_NEAR(child->position().y, 0, 1e-4);
  // The child has no turn of its own, so it reports the parent's 90 degrees. A quaternion stores
  // the sine of half the angle, hence 45.
  EXPECT_NEAR(QuaternionZ(child->rotation()), std::sin(45 * kDegToRad), 1e-6);
}

TEST(EngineTemplates, InstantiateNamesTheCopyAndPlacesIt) {
  Engine engine;
  engine.RegisterTemplate("SabitArabalar/Car1", [](Engine& e) {
    auto* root = e.CreateObject("Car1");
    e.CreateObject("Body", root)->set_localPosition({1, 0, 0});
    return root;
  });
  auto* copy = engine.Instantiate("SabitArabalar/Car1", {5, 6, 0});
  ASSERT_NE(copy, nullptr);
  // The copy is named after the root object the builder made, not after the path the template is
  // registered under.
  EXPECT_EQ(copy->name(), "Car1(Clone)");
  // The body sits 1 to the right of its root, so placing the root at x = 5 puts it at 6.
  EXPECT_NEAR(copy->FindChild("Body")->position().x, 6, 1e-5);
  EXPECT_EQ(engine.Instantiate("nothing", {}), nullptr);
}

// The kept object must survive as the very same object, since other code may hold its pointer,
// while the rest of the old scene goes.
TEST(EngineScenes, LoadReplacesObjectsExceptThoseKeptAlive) {
  Engine engine;
  engine.RegisterScene("ilkmenu", [](Engine& e) { e.CreateObject("MenuThing"); });
  engine.RegisterScene("Level0", [](Engine& e) { e.CreateObject("LevelThing"); });
  engine.LoadScene("ilkmenu");
  auto* music = engine.CreateObject("_SesYoneticisi");
  engine.DontDestroyOnLoad(music);
  engine.LoadScene("Level0");
  EXPECT_EQ(engine.activeSceneName(), "Level0");
  EXPECT_EQ(engine.Find("MenuThing"), nullptr);
  EXPECT_NE(engine.Find("LevelThing"), nullptr);
  EXPECT_EQ(engine.Find("_SesYoneticisi"), music);
}

TEST(EngineScenes, LoadDuringAFrameHappensAtItsEnd) {
  Engine engine;
  int builds = 0;
  engine.RegisterScene("Level0", [&](Engine& e) {
    ++builds;
    struct Reloader : Component {
      // Asks for a reload in each Update. The old scene has to stay until the frame ends, because
      // this component is still running inside it.
      void Update() override { engine().ReloadActiveScene(); }
    };
    e.CreateObject("R")->AddComponent<Reloader>();
  });
  engine.LoadScene("Level0");
  engine.Frame(kFrame);
  // One build comes from LoadScene and one from the reload. The rebuilt Reloader gets no Update in
  // this frame, or there would be more.
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine.FindAllNamed("R").size(), 1u);
}

// Two generators with equal seeds must agree on every draw. Both ends of the integer range can
// come up, so Range(1, 3) yields 3 as well.
TEST(EngineRandom, SameSeedSameSequenceAndBoundsIncluded) {
  Random a(7), b(7);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 500; ++i) {
    int x = a.Range(1, 3);
    EXPECT_EQ(x, b.Range(1, 3));
    EXPECT_GE(x, 1);
    EXPECT_LE(x, 3);
    sawLo |= x == 1;
    sawHi |= x == 3;
  }
  EXPECT_TRUE(sawLo && sawHi);
}

}  // namespace
}  // namespace yokus

namespace yokus {
namespace {

// No frame runs between Destroy and the look-ups, so the root and its five children must be gone
// when the call returns.
TEST(EngineObjects, DestroyOutsideAFrameTakesEveryChild) {
  Engine engine;
  auto* root = engine.CreateObject("AnaParca0");
  for (int i = 0; i < 5; ++i) engine.CreateObject("Piece", root);
  engine.Destroy(root);
  EXPECT_TRUE(engine.FindAllNamed("Piece", true).empty());
  EXPECT_EQ(engine.FindIncludingInactive("AnaParca0"), nullptr);
}

}  // namespace
}  // namespace yokus
