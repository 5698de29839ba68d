#include "scenes/car_templates.h"

#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "vehicle/car_controller.h"
#include "vehicle/ground_contact.h"
#include "worlds/finish_zones.h"
#include "worlds/malzeme_point.h"

namespace yokus {

namespace {

SpriteRenderer* Picture(Engine& e, SceneObject* o, const char* path, int order, Vec2 size = {}) {
  auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite(path));
  sr->sortingOrder = order;
  sr->drawSize = size;
  return sr;
}

SceneObject* Wheel(Engine& e, SceneObject* root, const char* name, Vec2 at, const CarTuning& t, const char* picture,
                   int group = 0) {
  SceneObject* w = e.CreateObject(name, root);
  w->set_localPosition({at.x, at.y, 0});
  Picture(e, w, picture, 13, {t.wheelRadius * 2, t.wheelRadius * 2});
  auto* rb = w->AddComponent<Rigidbody2D>();
  auto* tyre = w->AddComponent<CircleCollider2D>(t.wheelRadius);
  tyre->set_sharedMaterial({t.wheelFriction, 0});
  tyre->collisionGroup = group;
  rb->set_mass(t.wheelMass);
  return w;
}

WheelJoint2D* Suspend(SceneObject* body, SceneObject* wheel, Vec2 anchor, const CarTuning& t) {
  auto* j = body->AddComponent<WheelJoint2D>();
  j->set_anchor(anchor);
  j->set_connectedAnchor({0, 0});
  j->suspensionFrequency = t.suspensionFrequency;
  j->suspensionDamping = t.suspensionDamping;
  j->suspensionAngle = 90;
  j->set_connectedBody(wheel->GetComponent<Rigidbody2D>());
  return j;
}

// The arch over the trailer's tyre: its top 0.3 above the floor, so the tyre stays under it
// however far the springs give.
constexpr float kTrailerArchRadius = 0.62f;

SceneObject* BuildCar(Engine& e, const CarTuning& t, bool cargo) {
  SceneObject* root = e.CreateObject(cargo ? kCargoCarTemplate : kCarTemplate);
  SceneObject* body = e.CreateObject("Body", root);
  body->set_tag("Player");
  body->set_localPosition({0, -t.dropBelowStart, 0});
  Picture(e, body, "Car/body", 12, {4.2f, 1.8f});
  auto* rb = body->AddComponent<Rigidbody2D>();
  rb->set_mass(t.bodyMass);

  SceneObject* hull = e.CreateObject("Collider", body);
  hull->AddComponent<BoxCollider2D>(Vec2{t.bodyWidth, t.bodyHeight}, Vec2{0, -0.25f})->collisionGroup = kPlayerCarGroup;
  SceneObject* torso = e.CreateObject("Vucut", body);
  torso->set_localPosition({-0.25f, 0.55f, 0});
  Picture(e, torso, "Car/driver_torso", 11, {0.6f, 0.9f});
  torso->AddComponent<BoxCollider2D>(Vec2{0.45f, 0.7f})->collisionGroup = kPlayerCarGroup;
  SceneObject* head = e.CreateObject("Kafa", body);
  head->set_localPosition({-0.15f, 1.25f, 0});
  Picture(e, head, "Car/driver_head", 14, {0.7f, 0.7f});
  head->AddComponent<CircleCollider2D>(t.headRadius)->collisionGroup = kPlayerCarGroup;
  head->AddComponent<KafaLevelFailed>();
  SceneObject* com = e.CreateObject("CenterOfMass", body);
  com->set_localPosition({t.centreOfMassX, t.centreOfMassY, 0});
  SceneObject* smoke = e.CreateObject("Duman", body);
  smoke->set_localPosition({1.6f, 0.2f, 0});
  auto* puff = smoke->AddComponent<ParticleEffect>("smoke", 1.0f);
  puff->loop = true;
  smoke->SetActive(false);

  // Stars circle the driver's head after a knock that does not end the level.
  SceneObject* stars = e.CreateObject("DonenYildizlar", body);
  stars->set_localPosition({-0.15f, 1.55f, 0});
  auto* circling = stars->AddComponent<ParticleEffect>("stars", 3.0f);
  circling->loop = true;
  stars->AddComponent<SoundSource>()->clip = "Muzik/kafacarpmasi";
  stars->SetActive(false);

  auto* engineSound = body->AddComponent<SoundSource>();
  engineSound->clip = "Muzik/motor";
  engineSound->loop = true;
  // The sound switch silences the engine too.
  engineSound->set_mute(e.store()->GetString(keys::uyeses, "") == keys::kapali);

  float wy = t.wheelY - t.dropBelowStart;
  SceneObject* rear = Wheel(e, root, "Drive_Wheel", {t.rearWheelX, wy}, t, "Car/wheel", kPlayerCarGroup);
  SceneObject* front = Wheel(e, root, "Wheel_1", {t.frontWheelX, wy}, t, "Car/wheel", kPlayerCarGroup);
  Suspend(body, rear, {t.rearWheelX, t.wheelY}, t);
  Suspend(body, front, {t.frontWheelX, t.wheelY}, t);

  auto* cc = body->AddComponent<CarController>();
  cc->centerOfMass = com;
  // Keys and gamepads reach the car through the pedals, as a finger does.
  cc->isMobile = true;
  for (SceneObject* w : {rear, front}) w->AddComponent<AracZeminKontrol>()->carController = cc;
  engineSound->Play();

  if (cargo) {
    // The trailer, in world units (Box2D's metres) and kg: its middle 4.3 behind the body's.
    SceneObject* trailer = e.CreateObject("Trailer", root);
    trailer->set_localPosition({-4.3f, -t.dropBelowStart, 0});
    // The picture draws its box and wheel arch 0.37 left of its middle: shift it over the axle.
    SceneObject* look = e.CreateObject("TrailerResim", trailer);
    look->set_localPosition({0.37f, 0, 0});
    Picture(e, look, "Car/trailer", 12, {3.3f, 1.2f});
    auto* trb = trailer->AddComponent<Rigidbody2D>();
    trb->set_mass(10);  // kg, empty; the goods add their own
    // Floor and two walls of the open box the goods ride in, where the picture has them. The
    // walls reach half a unit above the drawn boards, so a heaped load rides along. Each box:
    // its size, then its middle from the trailer's.
    trailer->AddComponent<BoxCollider2D>(Vec2{2.3f, 0.2f}, Vec2{0, -0.4f});
    trailer->AddComponent<BoxCollider2D>(Vec2{0.12f, 1.3f}, Vec2{-1.1f, 0.25f});
    trailer->AddComponent<BoxCollider2D>(Vec2{0.12f, 1.3f}, Vec2{1.1f, 0.25f});
    // The tyre's top rises above the floor, as the picture's wheel arch shows: the arch
    // covers it, or the spinning tyre would fling out the goods that slide onto it and brake
    // the trailer under those that rest on it. Round, so the goods slide off it to either side.
    trailer->AddComponent<CircleCollider2D>(kTrailerArchRadius, Vec2{0, -kTrailerArchRadius});
    // One tyre like the car's, its axle 0.1 lower than theirs, sprung as theirs are.
    SceneObject* tw = Wheel(e, root, "TrailerWheel", {-4.3f, wy - 0.1f}, t, "Car/wheel");
    auto* axle = trailer->AddComponent<WheelJoint2D>();
    axle->set_anchor({0, t.wheelY - 0.1f});
    axle->suspensionFrequency = t.suspensionFrequency;
    axle->suspensionDamping = t.suspensionDamping;
    axle->set_connectedBody(tw->GetComponent<Rigidbody2D>());
    // The hitch: a free hinge 0.3 low, 1.85 ahead of the trailer's middle and 2.45 behind the body's.
    auto* hitch = trailer->AddComponent<HingeJoint2D>();
    hitch->set_anchor({1.85f, -0.3f});
    hitch->set_connectedAnchor({-2.45f, -0.3f});
    hitch->set_connectedBody(rb);
    SceneObject* point = e.CreateObject("MalzemePoint", trailer);
    point->set_localPosition({0, 1.6f, 0});  // the goods drop from 1.6 above the trailer's middle
    point->AddComponent<MalzemePoint>();
  }
  auto* loader = root->AddComponent<UpgradeLoader>();
  loader->carID = 1;
  loader->carController = cc;
  return root;
}

SceneObject* BuildParkedCar(Engine& e, bool fixed) {
  SceneObject* root = e.CreateObject(fixed ? "Car1Sabit" : "Car1");
  root->AddComponent<Dunya3Gecici>();
  SceneObject* body = e.CreateObject("Body", root);
  Picture(e, body, fixed ? "SabitArabalar/Car1Sabit" : "SabitArabalar/Car1", 11, {4.2f, 1.8f});
  auto* rb = body->AddComponent<Rigidbody2D>();
  rb->set_mass(fixed ? 60 : 30);
  body->AddComponent<BoxCollider2D>(Vec2{4.0f, 1.3f}, Vec2{0, -0.1f});
  CarTuning t;
  for (float x : {-1.4f, 1.4f}) {
    SceneObject* w = Wheel(e, root, x < 0 ? "ArkaTeker" : "OnTeker", {x, -0.75f}, t, "SabitArabalar/wheel");
    auto* j = Suspend(body, w, {x, -0.75f}, t);
    // A parked car has its hand brake on unless it is the loose one.
    if (fixed) j->set_motor({0, 10000});
  }
  return root;
}

}  // namespace

void RegisterCarTemplates(Engine& engine, const CarTuning& tuning) {
  engine.RegisterTemplate(kCarTemplate, [tuning](Engine& e) { return BuildCar(e, tuning, false); });
  engine.RegisterTemplate(kCargoCarTemplate, [tuning](Engine& e) { return BuildCar(e, tuning, true); });
  engine.RegisterTemplate("SabitArabalar/Car1", [](Engine& e) { return BuildParkedCar(e, false); });
  engine.RegisterTemplate("SabitArabalar/Car1Sabit", [](Engine& e) { return BuildParkedCar(e, true); });
}

}  // namespace yokus
