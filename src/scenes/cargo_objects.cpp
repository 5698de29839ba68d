#include "scenes/cargo_objects.h"

#include <algorithm>
#include <string>

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "scenes/ui_builders.h"
#include "worlds/esya_sil.h"
#include "worlds/level5_parca_dus.h"
#include "worlds/malzeme_point.h"
#include "worlds/patlama_sil.h"

namespace yokus {

namespace {

enum class Shape { Box, Circle };

constexpr float kGoodsFriction = 1.5f;
// The fruit pictures leave room around the fruit; a crate fills its picture.
constexpr float kFruitPicture = 1.4f;
constexpr float kFullPicture = 1.0f;

// One kind of falling thing: its picture and how much larger than the collider it is drawn,
// its collider (a box of `size`, or a circle of diameter `size.x`), how heavy and how grippy.
struct Item {
  std::string_view path;
  const char* name;
  const char* picture;
  float pictureScale;
  Shape shape;
  Vec2 size;
  float mass;
  float friction;
};

// The goods, in the order of the goods types. All of them ride as boxes, round fruit too: a
// heap of balls rolls off at the first push, a heap of boxes holds on a careful drive. Very
// grippy, so that a careful climb does not slide them out of the trailer, and light, so that a
// full load leaves the car enough grip for the steep climbs.
constexpr Item kGoods[] = {
    {kMalzemeSablonlari[0], "kutu", "kutu", kFullPicture, Shape::Box, {0.5f, 0.5f}, 0.6f, kGoodsFriction},
    {kMalzemeSablonlari[1], "kutu1", "kutu", kFullPicture, Shape::Box, {0.9f, 0.9f}, 2.0f, kGoodsFriction},
    {kMalzemeSablonlari[2], "kabak", "Meyveler/kabak", kFruitPicture, Shape::Box, {0.44f, 0.4f}, 0.6f, kGoodsFriction},
    {kMalzemeSablonlari[3],
     "karpuz",
     "Meyveler/karpuz",
     kFruitPicture,
     Shape::Box,
     {0.5f, 0.42f},
     0.8f,
     kGoodsFriction},
    {kMalzemeSablonlari[4], "kabak1", "Meyveler/kabak1", kFruitPicture, Shape::Box, {0.4f, 0.4f}, 0.5f, kGoodsFriction},
    {kMalzemeSablonlari[5],
     "kabak2",
     "Meyveler/kabak2",
     kFruitPicture,
     Shape::Box,
     {0.36f, 0.4f},
     0.5f,
     kGoodsFriction},
    {kMalzemeSablonlari[6], "armut", "Meyveler/armut", kFruitPicture, Shape::Box, {0.3f, 0.34f}, 0.35f, kGoodsFriction},
    {kMalzemeSablonlari[7], "kivi", "Meyveler/kivi", kFruitPicture, Shape::Box, {0.26f, 0.24f}, 0.25f, kGoodsFriction},
    {kMalzemeSablonlari[8],
     "portakal",
     "Meyveler/portakal",
     kFruitPicture,
     Shape::Box,
     {0.28f, 0.28f},
     0.3f,
     kGoodsFriction},
};
static_assert(std::size(kGoods) == kMalzemeSablonlari.size());

// What rains down in world 5: mostly wheels, now and then a crate, a melon or a heart.
constexpr Item kFallingObjects[] = {
    {"Dusenler/teker", "teker", "SabitArabalar/wheel", kFullPicture, Shape::Circle, {1.1f, 1.1f}, 8, 0.9f},
    {"Dusenler/tekerbuyuk", "tekerbuyuk", "Car/wheel", kFullPicture, Shape::Circle, {1.6f, 1.6f}, 14, 0.9f},
    {"Dusenler/kutu", "kutubuyuk", "kutu", kFullPicture, Shape::Box, {1.2f, 1.2f}, 6, 0.7f},
    {"Dusenler/karpuz", "karpuzbuyuk", "Meyveler/karpuz", kFruitPicture, Shape::Circle, {1.0f, 1.0f}, 5, 0.9f},
    {"Dusenler/can5level", "can5level", "Ui/heart", 1.15f, Shape::Circle, {0.9f, 0.9f}, 1, 0.5f},
};
// Drawn by index: a life item is one drop in eight.
constexpr int kWorld5Draw[] = {0, 0, 0, 1, 1, 2, 3, 4};

// Goods sit behind the trailer's front boards; falling objects in front of the road.
constexpr int kGoodsOrder = 11;
constexpr int kFallingOrder = 14;

SceneObject* BuildItem(Engine& e, const Item& item, int order, const char* sound) {
  SceneObject* o = e.CreateObject(item.name);
  auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite(item.picture));
  sr->sortingOrder = order;
  // Square pictures: drawn over the larger side of the collider.
  float side = std::max(item.size.x, item.size.y) * item.pictureScale;
  sr->drawSize = {side, side};
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->set_mass(item.mass);
  Collider* c = item.shape == Shape::Circle ? static_cast<Collider*>(o->AddComponent<CircleCollider2D>(item.size.x / 2))
                                            : o->AddComponent<BoxCollider2D>(item.size);
  c->set_sharedMaterial({item.friction, 0});
  if (sound) o->AddComponent<EsyaSil>()->sound = sound;
  return o;
}

// Goods leave the loading point with a little sideways toss, so they spread over the
// trailer floor instead of stacking into a tower.
constexpr float kTossSpeed = 1.0f;

SceneObject* BuildGoods(Engine& e, const Item& item) {
  SceneObject* o = BuildItem(e, item, kGoodsOrder, "Muzik/tabelacarpma");
  o->GetComponent<Rigidbody2D>()->set_velocity({e.random().Range(-kTossSpeed, kTossSpeed), 0});
  return o;
}

constexpr const char* kBurstTemplate = "Prefabs/TekerPatlama";

SceneObject* BuildBurst(Engine& e) {
  SceneObject* o = e.CreateObject("TekerPatlama");
  // Long enough for the last sparks of the burst to fade.
  o->AddComponent<ParticleEffect>("burst", 1.0f);
  o->AddComponent<PatlamaSil>();
  return o;
}

}  // namespace

void RegisterCargoTemplates(Engine& engine) {
  for (const Item& item : kGoods)
    engine.RegisterTemplate(std::string(item.path), [&item](Engine& e) { return BuildGoods(e, item); });
  // The dropper gives these their item behaviour when it drops them.
  for (const Item& item : kFallingObjects)
    engine.RegisterTemplate(std::string(item.path),
                            [&item](Engine& e) { return BuildItem(e, item, kFallingOrder, nullptr); });
  if (!engine.HasTemplate(kBurstTemplate)) engine.RegisterTemplate(kBurstTemplate, BuildBurst);
}

void AddCargoObjects(Engine& e, PlaySceneObjects& objects) {
  RegisterCargoTemplates(e);

  // The fill button stays hidden until the start-up shows it in the cargo world. It finds
  // the car's loading point when pressed: the car is created after the scene.
  SceneObject* hud = e.FindIncludingInactive("HUD");
  UiButton* fill = MakeButton(e, kFillTrailer, hud, anchor::Bottom, {0, 250}, {460, 96}, "Ui/button", [&e] {
    if (MalzemePoint* point = FindMalzemePoint(e)) point->Basla();
  });
  // Its caption goes with it, so the hint disappears once the trailer is being filled.
  if (SceneObject* caption = e.FindIncludingInactive("TrailerText")) {
    caption->SetParent(&fill->gameObject(), false);
    if (auto* rect = caption->GetComponent<UiRect>()) {
      rect->anchor = anchor::Center;
      rect->offset = {0, 4};
      rect->size = {440, 60};
    }
  }
  fill->gameObject().SetActive(false);
  objects.kargodoldur = &fill->gameObject();

  SceneObject* dropper = e.CreateObject(kLevel5ParcaDus);
  auto* parts = dropper->AddComponent<Level5ParcaDus>();
  for (int i : kWorld5Draw) parts->malzemeler.emplace_back(kFallingObjects[i].path);
}

}  // namespace yokus
