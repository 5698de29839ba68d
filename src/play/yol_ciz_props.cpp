// The play controller's placed objects: boxes, chains, the bridge, parked cars, the plus-one
// marker and the cargo world's finish flag.
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"
#include "worlds/moving_props.h"

namespace yokus {

namespace {

constexpr int kPropSortingOrder = 10;
constexpr int kChainGroup = -7;  // links and planks of one structure pass through each other
// The links carry no collider, so their mass is the engine's choice: heavy enough that the
// chain holds its 300 kg block without stretching or shaking apart.
constexpr float kChainLinkMass = 30;

// Both pointers are borrowed from the scene; the picture is kept so that FitBox can size a
// collider from its sprite.
struct PropPart {
  SceneObject* object;
  SpriteRenderer* picture;
};

// PropName("zincir_", 12) gives "zincir_12". All links of one chain share that name, so it does
// not identify a single link.
std::string PropName(const char* prefix, int kutuname) { return std::string(prefix) + std::to_string(kutuname); }

// A named object with its picture at world scale `scale`, optionally under `parent`.
PropPart MakePart(Engine& e, const std::string& name, const char* picture, float scale, Vec3 at, SceneObject* parent,
                  bool tagged, int sortingOrder = kPropSortingOrder) {
  SceneObject* o = e.CreateObject(name);
  if (tagged) o->set_tag("EditorOnly");
  o->set_localScale({scale, scale, 0});
  auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite(picture));
  sr->sortingOrder = sortingOrder;
  o->set_position(at);
  // Parenting comes last, after scale and position are set, so that those values are world values
  // and not relative to the parent.
  if (parent) o->SetParent(parent, true);
  return {o, sr};
}

// Without a loaded sprite the collider falls back to 1 by 1, so the prop can still be hit.
BoxCollider2D* FitBox(PropPart part) {
  Vec2 size = part.picture->sprite ? part.picture->sprite->size() : Vec2{1, 1};
  return part.object->AddComponent<BoxCollider2D>(size);
}

// A mass of 0 means "not given" and leaves the body's default mass in place.
Rigidbody2D* Body(SceneObject* o, BodyType type, float mass = 0) {
  auto* rb = o->AddComponent<Rigidbody2D>(type);
  if (mass > 0) rb->set_mass(mass);
  return rb;
}

// Joins `o` to the part before it, whose body must already exist. Automatic anchoring is switched
// off first, because it would replace the connected anchor given here.
HingeJoint2D* Hinge(SceneObject* o, Rigidbody2D* previous, Vec2 anchor, Vec2 connectedAnchor) {
  auto* h = o->AddComponent<HingeJoint2D>();
  h->autoConfigureConnectedAnchor = false;
  h->set_anchor(anchor);
  h->set_connectedAnchor(connectedAnchor);
  h->set_connectedBody(previous);
  return h;
}

// The number -1 marks a prop that stays for the whole level; other numbers get the component that
// removes it.
void Marker(SceneObject* o, int kutuname) {
  if (kutuname != -1) o->AddComponent<SabitKutulariSil>();
}

}  // namespace

// Types 4 and 5 build a hanging block, type 6 a bridge, and the rest a single box. In the first
// two, `previous` carries the body that the next part hinges on, so the parts must be made in
// order from the fixed end.
void YolCiz::KutuOlustur(int kututipi, Vec3 kutukonumu, int kutuname) {
  Engine& e = engine();
  float x = kutukonumu.x, y = kutukonumu.y, z = kutukonumu.z;
  if (kututipi == 4 || kututipi == 5) {
    bool swinging = kututipi == 5;
    bool marked = !swinging;
    PropPart anchor = MakePart(e, PropName("SabitParca_", kutuname), "sabit", 3, {x, y + 26, z}, nullptr, true, 0);
    Rigidbody2D* previous = Body(anchor.object, BodyType::Kinematic);
    if (marked) Marker(anchor.object, kutuname);
    for (int k = 0; k < 5; ++k) {
      // The five links start at y + 24, 22, 20, 18 and 16, below the fixed part at y + 26.
      PropPart link =
          MakePart(e, PropName("zincir_", kutuname), "zincir", 3, {x, y + 24 - 2.0f * k, z}, anchor.object, false);
      Rigidbody2D* rb = Body(link.object, BodyType::Dynamic, kChainLinkMass);
      Hinge(link.object, previous, {0, 0.5f}, {0, -0.44f});
      if (marked) Marker(link.object, kutuname);
      previous = rb;
    }
    // The swinging block starts 14 units to the side as a Static body, so gravity does not pull it
    // down at once.
    Vec3 blockAt = swinging ? Vec3{x - 14, y + 6, z} : Vec3{x, y + 6, z};
    PropPart block = MakePart(e, PropName("AltSabit_", kutuname), "beton1", 3, blockAt, anchor.object, true);
    Body(block.object, swinging ? BodyType::Static : BodyType::Dynamic, swinging ? 200 : 300);
    // The collider covers just the slab at the bottom of the picture. At scale 3 its centre lies
    // about 6.03 below the block, which is placed at y + 6, so the slab ends up almost exactly at
    // the requested y.
    block.object->AddComponent<BoxCollider2D>(Vec2{6.2f, 0.6519042f}, Vec2{0, -2.009048f});
    Hinge(block.object, previous, {0, 2.19f}, {0, -0.44f});
    if (swinging) block.object->AddComponent<DinamikYap>();
    if (marked) Marker(block.object, kutuname);
    return;
  }
  if (kututipi == 6) {
    PropPart left = MakePart(e, PropName("SabitParca_", kutuname), "kopru", 1, {x, y, z}, nullptr, true);
    Rigidbody2D* previous = Body(left.object, BodyType::Kinematic, 50);
    Marker(left.object, kutuname);
    for (int k = 0; k <= 10; ++k) {
      // The planks are all created at the same point, and the hinges spread them out. Each has
      // 0.64 between its hinges, 1.92 at scale 3, so eleven reach 21.12 across the 20.66 between
      // the end pivots, which leaves a little slack.
      PropPart plank = MakePart(e, PropName("zincir_", kutuname), "kopru", 3, {x, y, z}, left.object, false);
      Rigidbody2D* rb = Body(plank.object, BodyType::Dynamic, 50);
      FitBox(plank)->collisionGroup = kChainGroup;
      // The first plank hangs on the inner side of the left end; the later ones join the free side
      // of the plank before.
      Hinge(plank.object, previous, {0.32f, 0}, {k == 0 ? 0.32f : -0.32f, 0});
      Marker(plank.object, kutuname);
      previous = rb;
    }
    // Both ends are Kinematic, so the weight on the planks cannot pull them down.
    PropPart right = MakePart(e, PropName("AltSabit_", kutuname), "kopru", 1, {x + 21.3f, y, z}, left.object, true);
    Body(right.object, BodyType::Kinematic, 50);
    Hinge(right.object, previous, {-0.32f, 0}, {-0.32f, 0});
    Marker(right.object, kutuname);
    return;
  }
  // Single boxes.
  const char* picture = "betonsabit";
  // Types not named in the switch keep this scale and the "betonsabit" picture.
  float scale = 3;
  switch (kututipi) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8: picture = "beton"; break;
    case 11:
      picture = "kutu";
      scale = 6.38f;
      break;
    case 12: picture = "kutu"; break;
    default: break;
  }
  PropPart box = MakePart(e, PropName("TestKutu_", kutuname), picture, scale, kutukonumu, nullptr, true);
  // Types 7, 8, 11 and 12 get a Dynamic body and can be pushed; the other single boxes get no body
  // here.
  if (kututipi == 7 || kututipi == 8) Body(box.object, BodyType::Dynamic, 50);
  if (kututipi == 7 || kututipi == 9) box.object->set_rotation(box.object->rotation() + 90);
  if (kututipi == 1) box.object->AddComponent<YukariAsagiHareket>();
  if (kututipi == 2) box.object->AddComponent<Dondur>();
  if (kututipi == 3) box.object->AddComponent<SagSolHareket>();
  // Of the single boxes, these two types can be given the remover; the others are left without it.
  if (kututipi == 2 || kututipi == 10) Marker(box.object, kutuname);
  FitBox(box);
  if (kututipi == 11 || kututipi == 12) Body(box.object, BodyType::Dynamic, 50);
}

// Types other than 1 and 2 create nothing. Without the holder object the car stays at the top of
// the scene.
void YolCiz::ArabaOlustur(int kututipi, Vec3 kutukonumu) {
  const char* path = kututipi == 1 ? "SabitArabalar/Car1" : kututipi == 2 ? "SabitArabalar/Car1Sabit" : nullptr;
  if (!path) return;
  SceneObject* car = engine().Instantiate(path, kutukonumu);
  if (!car) return;
  if (SceneObject* holder = engine().FindIncludingInactive(kDunya3Gecici)) car->SetParent(holder, true);
}

void YolCiz::ArtiBirOlustur(Vec3 konum) {
  // The sound depends on the setting, while the marker appears either way.
  if (source && store().GetString(keys::uyeses, "") == keys::acik) source->PlayOneShot(artibirclip);
  engine().Instantiate(_artibir, konum);
}

// Called for each new road piece in the cargo world; a piece without the finish point leaves the
// flag where it was. With a length of 500 the point is x = 556, and the flag stands 6 above the
// road there.
void YolCiz::CheckPointOlustur(const std::vector<Vec3>& gelen) {
  for (const Vec3& p : gelen)
    if (p.x == _yoluzunlugu + 56)
      if (SceneObject* flag = engine().FindIncludingInactive(kBitis1)) flag->set_position({p.x, p.y + 6, p.z});
}

}  // namespace yokus
