// The play controller's endless roads: the next piece of the pattern road (worlds 3 and 5) and
// the next row of platforms (world 6), built from the pure generators onto scene objects.
#include "game/store_keys.h"
#include "level/endless_patterns.h"
#include "level/platform_row.h"
#include "level/road_profile.h"
#include "level/surface_mesh.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"

namespace yokus {

namespace {

constexpr float kPatternUnderDepth = 50.0f;
constexpr float kPatternPhysicsLift = 1.25f;
constexpr int kCargoWorld = 3;

}  // namespace

float YolCiz::SonsuzYolFormul(float x, const std::array<std::string, 15>& desen, const std::array<int, 15>& mesafe) {
  EndlessRoadState state{arabakonumx, yolpozisyonsonx, yolpozisyonsony, birkezbirlestir};
  const float y = yokus::SonsuzYolFormul(x, desen, mesafe, state);
  yolpozisyonsony = state.yolpozisyonsony;
  birkezbirlestir = state.birkezbirlestir;
  return y;
}

void YolCiz::SonsuzYolParcaOlustur(const std::array<std::string, 15>& desen, const std::array<int, 15>& mesafe) {
  EndlessRoadState state{arabakonumx, yolpozisyonsonx, yolpozisyonsony, birkezbirlestir};
  // All 52 points go to the builders: they are 2 units apart, and the finish flag of the
  // cargo world looks for one exact x among them.
  const std::vector<Vec3> points = GenerateEndlessPiece(desen, mesafe, state);
  yolpozisyonsonx = state.yolpozisyonsonx;
  yolpozisyonsony = state.yolpozisyonsony;
  birkezbirlestir = state.birkezbirlestir;

  engine().CreateObject(BlockObjectName(saygenelparca));
  ZeminCiz(points, false);
  ZeminAltiCiz(points, false, kPatternUnderDepth);
  ZeminFizikCiz(points, false, kPatternPhysicsLift, std::string(kRoadPhysicsPieceName));
  if (store().GetInt(keys::hangidunya, 0) == kCargoWorld) CheckPointOlustur(points);
}

EndlessRoadState YolCiz::endlessRoad() const {
  return {arabakonumx, yolpozisyonsonx, yolpozisyonsony, birkezbirlestir};
}

PlatformRowState YolCiz::platformRow() const {
  return {static_cast<int>(sonlevel6x), static_cast<int>(sonlevel6y), level6parcasayisi, oncekikututipi};
}

void YolCiz::StartPlatformRow(const PlatformRowState& row) {
  sonlevel6x = static_cast<float>(row.sonlevel6x);
  sonlevel6y = static_cast<float>(row.sonlevel6y);
  level6parcasayisi = row.level6parcasayisi;
  oncekikututipi = row.oncekikututipi;
  Level6SonsuzYol();
}

void YolCiz::Level6SonsuzYol() {
  PlatformRowState state{static_cast<int>(sonlevel6x), static_cast<int>(sonlevel6y), level6parcasayisi, oncekikututipi};
  Random& random = engine().random();
  const std::vector<PlannedPlatform> row =
      NextPlatformRow(state, [&random](int a, int b) { return random.Range(a, b); });
  sonlevel6x = static_cast<float>(state.sonlevel6x);
  sonlevel6y = static_cast<float>(state.sonlevel6y);
  level6parcasayisi = state.level6parcasayisi;
  oncekikututipi = state.oncekikututipi;
  // The name number is never -1 here, so every platform removes itself behind the car.
  for (const PlannedPlatform& p : row) {
    LogDiagnostic("level6parcasayisi=" + std::to_string(p.kutuname));
    KutuOlustur(p.kututipi, p.kutukonumu, p.kutuname);
  }
}

}  // namespace yokus
