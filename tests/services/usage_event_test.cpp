/*
 * Checks the name, levelismi and hangilevel that UsageEventFor derives from a scene name and the
 * stored world and level. A table drives the first test: each row fills a fresh in-memory store,
 * so no key leaks into the next row, and asks for one event. The second test stores levels for two
 * worlds at once to show which one is read.
 */
#include "services/usage_event.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/store_keys.h"
#include "platform/store/store.h"

namespace yokus {
namespace {

struct Case {
  const char* scene;
  std::optional<int> world;  // hangidunya; unset: the key is absent
  std::optional<int> level;  // hangilevel of that world; unset: absent
  // The expected event starts here. Rows whose levelismi is "bos" expect hangilevel 1 even when
  // another level is stored, as with ilkmenu, world 3, level 7.
  const char* name;
  const char* levelismi;
  int hangilevel;
};

TEST(UsageEvent, NameAndValuesBySceneAndWorld) {
  const Case cases[] = {
      {"ilkmenu", -1, std::nullopt, "Giriş Sayfası", "bos", 1},
      {"ilkmenu", 3, 7, "Giriş Sayfası", "bos", 1},  // the menus never name a world
      {"DunyaSec", -1, std::nullopt, "Level Seçme Ekranı", "bos", 1},
      {"Level0", 0, 12, "OyunEkranı", "Kırsal", 12},
      {"Level0", 1, 24, "OyunEkranı", "Engeller", 24},
      {"Level0", 3, 7, "OyunEkranı", "Kargo", 7},
      {"Level0", 4, 1, "OyunEkranı", "Kafanı KOru", 1},
      {"Level0", 5, 1, "OyunEkranı", "Teker Yağmuru", 1},
      {"Level0", 6, 1, "OyunEkranı", "Düşüş", 1},
      {"Level0", std::nullopt, 5, "OyunEkranı", "Kırsal", 5},  // no world stored reads as world 0
      {"Level0", 3, std::nullopt, "OyunEkranı", "Kargo", 0},   // no level stored reads as 0
      {"Level0", 2, 4, "bos", "bos", 1},
      {"Level0", -1, 4, "bos", "bos", 1},
      {"Level0", -1000, 4, "bos", "bos", 1},
      {"Yukleniyor", 3, 7, "bos", "bos", 1},
      {"LevelOlusturucu", -1000, std::nullopt, "bos", "bos", 1},
  };
  for (const Case& c : cases) {
    auto store = Store::InMemory();
    if (c.world) store->SetInt(keys::hangidunya, *c.world);
    // With no world the level is stored under world 0's key, which is where the lookup falls back
    // to; that row stores 5 and expects 5.
    if (c.level) store->SetInt(keys::Formed(keys::hangilevel, c.world.value_or(0)), *c.level);
    UsageEvent event = UsageEventFor(c.scene, *store);
    SCOPED_TRACE(std::string(c.scene) + " world " + (c.world ? std::to_string(*c.world) : "unset"));
    EXPECT_EQ(event.name, c.name);
    EXPECT_EQ(event.levelismi, c.levelismi);
    EXPECT_EQ(event.hangilevel, c.hangilevel);
  }
}

TEST(UsageEvent, TheLevelIsReadFromTheWorldPlayed) {
  auto store = Store::InMemory();
  store->SetInt(keys::hangidunya, 1);
  // A decoy: a lookup that ignored the chosen world 1 could return this 9 instead of 3.
  store->SetInt("hangilevel0", 9);
  store->SetInt("hangilevel1", 3);
  EXPECT_EQ(UsageEventFor("Level0", *store).hangilevel, 3);
}

}  // namespace
}  // namespace yokus
