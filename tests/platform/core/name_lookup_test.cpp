// Look-ups by name and tag go through an index kept as objects are created, renamed,
// retagged and destroyed; they must find what a walk over every object in creation order
// would find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace yokus {
namespace {

TEST(NameLookup, FollowsRenamesRetagsAndDestruction) {
  Engine engine;
  auto* first = engine.CreateObject("Body");
  auto* second = engine.CreateObject("Body");
  auto* other = engine.CreateObject("Wheel");
  second->set_tag("Player");
  EXPECT_EQ(engine.Find("Body"), first);
  EXPECT_EQ(engine.FindTagged("Body", "Player"), second);
  EXPECT_EQ(engine.FindWithTag("Player"), second);

  // A renamed object is found by its new name only, in its place by creation order.
  other->set_name("Body");
  EXPECT_EQ(engine.Find("Wheel"), nullptr);
  EXPECT_EQ(engine.FindAllNamed("Body"), (std::vector<SceneObject*>{first, second, other}));
  first->set_name("Old");
  first->set_name("Body");
  EXPECT_EQ(engine.FindAllNamed("Body"), (std::vector<SceneObject*>{first, second, other}));

  // Retagged: the tag moves with it.
  second->set_tag("Untagged");
  other->set_tag("Player");
  EXPECT_EQ(engine.FindTagged("Body", "Player"), other);
  EXPECT_EQ(engine.FindAllWithTag("Player"), (std::vector<SceneObject*>{other}));

  // Destroyed: gone at once, and after the flush the index forgets it.
  engine.Destroy(other);
  EXPECT_EQ(engine.FindTagged("Body", "Player"), nullptr);
  EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
  EXPECT_EQ(engine.FindAllNamed("Body", true), (std::vector<SceneObject*>{first, second}));
  auto* replacement = engine.CreateObject("Body");
  replacement->set_tag("Player");
  EXPECT_EQ(engine.FindTagged("Body", "Player"), replacement);
}

TEST(NameLookup, SkipsInactiveAndDestroyedDuringAFrame) {
  Engine engine;
  auto* a = engine.CreateObject("Target");
  auto* b = engine.CreateObject("Target");
  a->SetActive(false);
  EXPECT_EQ(engine.Find("Target"), b);
  EXPECT_EQ(engine.FindIncludingInactive("Target"), a);
  struct Destroyer : Component {
    SceneObject* victim = nullptr;
    SceneObject* foundAfter = reinterpret_cast<SceneObject*>(1);
    void Update() override {
      engine().Destroy(victim);
      foundAfter = engine().Find("Target");  // destruction is deferred, the look-up is not
    }
  };
  auto* d = engine.CreateObject("D")->AddComponent<Destroyer>();
  d->victim = b;
  engine.Frame(1.0f / 60);
  EXPECT_EQ(d->foundAfter, nullptr);
  EXPECT_EQ(engine.FindIncludingInactive("Target"), a);
}

// Components that leave a per-frame hook alone are taken off that pass; the others keep
// their order, those added later included.
TEST(ComponentPasses, OnlyOverriddenHooksRunInCreationOrder) {
  std::vector<std::string> log;
  struct OnlyUpdate : Component {
    std::vector<std::string>* log;
    std::string id;
    OnlyUpdate(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Update() override { log->push_back(id); }
  };
  struct Silent : Component {};
  Engine engine;
  auto* o = engine.CreateObject("O");
  o->AddComponent<OnlyUpdate>(&log, "a");
  o->AddComponent<Silent>();
  o->AddComponent<OnlyUpdate>(&log, "b");
  engine.Frame(1.0f / 60);
  engine.CreateObject("P")->AddComponent<OnlyUpdate>(&log, "c");
  engine.Frame(1.0f / 60);
  o->SetActive(false);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b", "c", "c"}));
}

}  // namespace
}  // namespace yokus
